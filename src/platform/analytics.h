/// The analytics service. It queues and sends by itself and reports nothing back.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A value-initialised severity is `Undefined`, while a new `ErrorEvent` starts out as `Error`.
enum class Severity { Undefined, Debug, Info, Warning, Error, Critical };
// Numbered from 1, so a zeroed value is neither of the two.
enum class ResourceFlow { Source = 1, Sink = 2 };

struct DesignEvent {
  std::string name;
  // Empty means that the event carries no number, which differs from a value of 0.
  std::optional<float> value;
};

struct ErrorEvent {
  Severity severity = Severity::Error;
  std::string text;
  std::map<std::string, std::string> fields;
};

struct ResourceEvent {
  ResourceFlow flow = ResourceFlow::Source;
  std::string currency;
  float amount = 0;
  std::string item_type;
  std::string item_id;
};

struct BusinessEvent {
  std::string currency;
  int amount = 0;
  std::string item_type;
  std::string item_id;
  std::string cart_type;
};

struct Dimension {
  /// 1 to 3.
  int number = 1;
  std::vector<std::string> allowed;
  std::string value;
};

// Events come by reference and may be temporaries, so an implementation that queues them must keep
// copies.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void Initialize() = 0;
  virtual void Design(const DesignEvent& event) = 0;
  virtual void Error(const ErrorEvent& event) = 0;
  virtual void Resource(const ResourceEvent& event) = 0;
  virtual void Business(const BusinessEvent& event) = 0;
  virtual void SetDimension(const Dimension& dimension) = 0;
};

}  // namespace platform
