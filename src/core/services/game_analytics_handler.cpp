/*
 * Sends events, errors, business events, resource changes and dimensions to the device's analytics
 * service. The static senders all go through `Send`, which drops the data when there is no device.
 * Events from `SendEvent` may go out twice, the second time marked with the active A/B test. While
 * the component is enabled, a log hook also turns error lines of the log into error events.
 */
#include "core/services/game_analytics_handler.h"

#include "core/config/build_settings.h"
#include "core/upward.h"
#include "engine/base/log.h"
#include "platform/device.h"

namespace core {
namespace {

using platform::Analytics;

constexpr int kStoreDimension = 1;
constexpr int kTestDimension = 2;
constexpr int kBuyerDimension = 3;

// `Event` is deduced from the operation alone; `type_identity_t` keeps the second parameter out of
// the deduction, which lets callers pass a braced list.
template <class Event>
void Send(void (Analytics::*operation)(const Event&), const std::type_identity_t<Event>& event) {
  if (platform::Device* device = platform::FindDevice()) ((*device->analytics).*operation)(event);
}

void SendWithTestCopy(const std::string& name, std::optional<float> value) {
  Send(&Analytics::Design, {name, value});
  const std::string test = Use<ActiveTestSource>().ActiveTest();
  // With a test named `B`, `Ads:Click:DoubleCoin` is followed by `B:Ads:Click:DoubleCoin`.
  if (!test.empty()) Send(&Analytics::Design, {test + ":" + name, value});
}

// The log keeps no stack traces, so that part of the text stays empty.
void LogCallback(engine::LogLevel level, std::string_view condition) {
  // Lower levels must stay out: the senders below write info and warning lines about what they
  // send, and a `SendFailure` would otherwise be reported twice.
  if (level != engine::LogLevel::Error) return;
  GameAnalyticsHandler::SendError(Severity::Error, fmt::format("{}  stackTrace:", condition));
}

}  // namespace

void GameAnalyticsHandler::Start() {
  platform::CurrentDevice().analytics->Initialize();
  SetimensionApkName();
  DebugMode = true;
  // The flag is static, so it would otherwise outlive this component.
  AtEnd([] { DebugMode = false; });
}

void GameAnalyticsHandler::OnEnable() { log_hook_ = std::make_shared<engine::LogHook>(LogCallback); }

void GameAnalyticsHandler::SendEvent(const std::string& evName) {
  if (DebugMode) engine::LogInfo("SendGAEvent: {}", evName);
  SendWithTestCopy(evName, std::nullopt);
}

void GameAnalyticsHandler::SendEvent(const std::string& evName, float value) {
  if (DebugMode) engine::LogInfo("SendGAEvent: {}({})", evName, value);
  SendWithTestCopy(evName, value);
}

void GameAnalyticsHandler::SendDirectEvent(const std::string& evName, std::optional<float> value) {
  Send(&Analytics::Design, {evName, value});
}

void GameAnalyticsHandler::SendError(Severity severity, const std::string& logtxt) {
  Send(&Analytics::Error, {severity, logtxt});
}

void GameAnalyticsHandler::SendError(Severity severity, const std::string& logtxt, const std::string& error) {
  engine::LogInfo("SendError {}  {}", logtxt, error);
  Send(&Analytics::Error, {severity, logtxt, {{"error", error}}});
}

void GameAnalyticsHandler::SendFailure(std::string_view message, std::string_view where) {
  engine::LogWarning("{}: {}", where, message);
  SendError(Severity::Error, fmt::format("Message:{}  Stack:{}", message, where));
}

void GameAnalyticsHandler::SendResource(const platform::ResourceEvent& event) {
  Send(&Analytics::Resource, event);
}

void GameAnalyticsHandler::SendBusinessEvent(const std::string& currency, int amount,
                                             const std::string& itemType, const std::string& itemId,
                                             const std::string& cartType) {
  Send(&Analytics::Business, {currency, amount, itemType, itemId, cartType});
}

void GameAnalyticsHandler::SetimensionApkName() {
  platform::Dimension store{kStoreDimension, {}, engine::EnumName(Settings().ApkName)};
  // The allowed values are taken from the members of `ApkType`, so a new member needs no change
  // here.
  for (const auto& member : engine::kEnumMembers<ApkType>) store.allowed.emplace_back(member.name);
  Send(&Analytics::SetDimension, store);
}

void GameAnalyticsHandler::SetDemensionTestName(const std::string& testName) {
  // The name is passed both as the one allowed value and as the value to set.
  Send(&Analytics::SetDimension, {kTestDimension, {testName}, testName});
}

void GameAnalyticsHandler::SetDemensionBuyer(bool isBuyer) {
  Send(&Analytics::SetDimension, {kBuyerDimension, {"True", "False"}, isBuyer ? "True" : "False"});
}

}  // namespace core
