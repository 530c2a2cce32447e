/// The doorway to the analytics service. No name, text or field may hold a password or a token.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/json/enum_names.h"
#include "engine/scene/component.h"
#include "platform/analytics.h"

namespace engine {
class LogHook;
}

namespace core {

using platform::Severity;

/// In a world without a device every operation does nothing.
class GameAnalyticsHandler : public engine::Component {
 public:
  static inline bool DebugMode = false;

  /// Sent a second time under the name of the user's A/B test, if there is one.
  static void SendEvent(const std::string& evName);
  static void SendEvent(const std::string& evName, float value);
  /// Straight to the service: no log line and no A/B copy.
  static void SendDirectEvent(const std::string& evName, std::optional<float> value = std::nullopt);

  static void SendError(Severity severity, const std::string& logtxt);
  static void SendError(Severity severity, const std::string& logtxt, const std::string& error);
  /// Reports an unexpected failure; `where` takes the place of a stack trace.
  static void SendFailure(std::string_view message, std::string_view where);

  /// `items` is one item, with a described enumeration `type` and an `amount`, or a list of them.
  template <class Items>
  static void SourceChange(const Items& items, const std::string& itemType, const std::string& itemId) {
    SendItems(platform::ResourceFlow::Source, items, itemType, itemId);
  }
  template <class Item>
  static void SinkChange(const Item& item, const std::string& itemType, const std::string& itemId) {
    SendItems(platform::ResourceFlow::Sink, item, itemType, itemId);
  }
  template <class Items>
  static void SyncChange(const Items& items, const std::string& itemType, const std::string& itemId) {
    for (const auto& item : items) SinkChange(item, itemType, itemId);
  }
  static void SendBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                const std::string& itemId, const std::string& cartType);

  static void SetimensionApkName();
  static void SetDemensionTestName(const std::string& testName);
  static void SetDemensionBuyer(bool isBuyer);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { log_hook_.reset(); }

 private:
  template <class Items>
  static void SendItems(platform::ResourceFlow flow, const Items& items, const std::string& type,
                        const std::string& id) {
    if constexpr (requires { items.begin(); }) {
      for (const auto& item : items) SendItems(flow, item, type, id);
    } else {
      SendResource({flow, engine::EnumName(items.type), static_cast<float>(items.amount), type, id});
    }
  }
  static void SendResource(const platform::ResourceEvent& event);

  std::shared_ptr<engine::LogHook> log_hook_;
};

}  // namespace core
