#include "shell/startup/update_popup_ui.h"

#include <charconv>

#include "core/http/new_folder.h"
#include "core/services/game_analytics_handler.h"
#include "core/util/extention.h"
#include "engine/json/value.h"
#include "platform/device.h"
#include "platform/system.h"
#include "shell/startup/startup_links.h"

namespace screens {

namespace {

// Only what a version text can be, so that no setting of the machine changes how it reads.
std::string Number(float value) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return {text.data(), end};
}

}  // namespace

std::optional<float> ReadVersion(const std::string& text) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, fault] = std::from_chars(text.data(), end, value);
  if (fault != std::errc() || stop != end) return std::nullopt;
  return value;
}

bool UpdatePopupUI::IsVersionOk() {
  const core::ConfigClass& config = core::NewFolder::Instance->RemoteConfig;
  const std::string cached = config.GetKeyString("version");
  version = cached.empty() ? std::optional(VersionResponse{}) : config.TryGetKey<VersionResponse>("version");
  const std::string app_version = platform::CurrentDevice().info->AppVersion();
  const std::optional<float> current = ReadVersion(app_version);
  if (!current) {
    // A build whose version cannot be compared is let through, as a failure to read the record is.
    core::GameAnalyticsHandler::SendFailure("The application's version is no number: " + app_version,
                                            "UpdatePopupUI::IsVersionOk");
    return true;
  }
  applicationCurrentVersion = *current;
  if (!version) return true;
  if (applicationCurrentVersion < version->minVersion) {
    ShowPopup(false);
    return false;
  }
  if (applicationCurrentVersion < version->lastVersion) ShowPopup(true);
  return true;
}

void UpdatePopupUI::ShowPopup(bool isClose) {
  using core::Extention::SetLocalizedStringOrText;
  const VersionResponse shown = version.value_or(VersionResponse{});
  // The version as the application names it, as the settings show it: 1.10 is compared as 1.1 but read 1.10.
  SetLocalizedStringOrText(CurrentVersion, "UiTable", "CurrentVersion",
                           {platform::CurrentDevice().info->AppVersion()});
  SetLocalizedStringOrText(LastVersion, "UiTable", "LastVersion", {Number(shown.lastVersion)});
  ChangeLog->SetText(shown.changeLog);
  if (!isClose) {
    CloseButton->SetActive(false);
    SetLocalizedStringOrText(Description, "UiTable", "YouShouldUpdate");
  } else if (shown.lastVersion > applicationCurrentVersion) {
    CloseButton->SetActive(true);
    SetLocalizedStringOrText(Description, "UiTable", "NewVersionPublish");
  }
  SetActive(true);
}

void UpdatePopupUI::Click() { core::Use<StoreLinks>().OpenStorePage(); }

}  // namespace screens
