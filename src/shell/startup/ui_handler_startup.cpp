#include "core/config/live_options.h"
#include "core/http/new_folder.h"
#include "core/services/unix_time_ctrl.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/msg_box.h"
#include "shell/startup/splash_menu.h"

namespace screens {

void UiHandler::Start() {
  Publish(Instance);
  ChangeMenu(MenuNameEnum::Splash);
}

void UiHandler::GetInitialConfig(engine::Action done) {
  core::NewFolder::Instance->RemoteConfig.GetInitialConfig(
      Guard([this, done](const core::HttpResponse<>& answer) {
        if (answer.StatusCode == core::kOk && SetTimeData()) {
          model::Meta().LoadRemoteConfig();
          GetProfile();
        }
        engine::Call(done);
      }));
}

bool UiHandler::SetTimeData() {
  const auto record = core::NewFolder::Instance->RemoteConfig.TryGetKey<core::TimeDataResponse>("time_data");
  if (!record) return false;
  core::UnixTimeCtrl::ins->init(*record);
  return true;
}

void UiHandler::GetProfile() {
  model::ProfileHandler::Instance->GetProfile(Guard([this](const auto& answer) {
    if (answer.StatusCode != core::kOk) return;
    EarlyLaunch();
    ChangeMenu(MenuNameEnum::Home);
  }));
}

void UiHandler::EarlyLaunch() { SplashMenu->Deactive(); }

void UiHandler::SplashDeactive() {}

void UiHandler::BanUser(const std::string& /*username*/) { ShowMessage({.description = "YouAreBanned"}); }

}  // namespace screens
