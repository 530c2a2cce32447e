/// The two halves of the record codec that do not depend on a record's type.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/value.h"

namespace engine::json {

class Reader;
class Writer;

/// What a JSON null does to a record's member.
enum class Nulls {
  KeepDefault,
  /// Empties a text, list, map, record, optional or pointer; for a number or a flag it is a fault.
  Clear,
};

struct Options {
  Nulls nulls = Nulls::KeepDefault;
  /// Skips every faulty value, as if each record had an error hook.
  bool skip_faults = false;
  /// Makes a member that the record does not declare a fault, for files that people edit.
  bool refuse_unknown = false;
};

/// One member of a record.
struct Field {
  std::string_view key;
  void (*read)(Reader&, const Value&, void* record);
  void (*write)(Writer&, std::string_view key, const void* record);
};

class Reader {
 public:
  using ErrorHook = void (*)(void* record, std::string_view member);

  explicit Reader(Options options) : options_(options) {}

  const Options& options() const { return options_; }
  /// Whether a fault here would be skipped rather than end the reading.
  bool Tolerant() const { return options_.skip_faults || hook_; }

  void ReadRecord(const Value& value, std::span<const Field> fields, void* record, ErrorHook hook);
  /// Each of these skips a faulty entry when the reader is tolerant.
  void ForEachItem(const Value& array, const std::function<void(const Value&)>& read);
  void ForEachMember(const Value& object, const std::function<void(const std::string&, const Value&)>& read);

 private:
  void Attempt(std::string_view place, const std::function<void()>& read);

  Options options_;
  /// Tells the nearest record that has an error hook about a fault in the member it is reading.
  std::function<void()> hook_;
};

/// Builds compact JSON text, putting the commas in.
class Writer {
 public:
  void BeginObject();
  void EndObject() { text_ += '}'; }
  void BeginArray();
  void EndArray() { text_ += ']'; }
  void Key(std::string_view key);

  void Null() { Raw("null"); }
  void String(std::string_view text) { Raw(Quote(text)); }
  void Number(float number);
  void Number(double number);
  void Raw(std::string_view json);
  void WriteRecord(std::span<const Field> fields, const void* record);

  /// A key and its value, or nothing when the value is absent.
  template <class T>
  void Member(std::string_view key, const T& value);

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace engine::json
