/// Opens the home hub for a signed-in account, through the start-up when the game has one, and otherwise
/// as the start-up would: configuration, profile, then `ChangeMenu(Home)`.
#pragma once

#include "core/config/live_options.h"
#include "core/http/new_folder.h"
#include "core/services/unix_time_ctrl.h"
#include "match/manager/match_handler.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "tools/drive/driver.h"

namespace drive {

// Both paths end by awaiting HomeMenu, so a caller can tap the home as soon as this returns.
inline void EnterHome(Driver& game, const server::AccountState& state = server::AccountState::Veteran()) {
  game.SignIn(state);
  game.PatchConfig("UIData",
                   R"({"promotionBanner": false, "offerOnStart": false, "socialMediaAutoShow": []})");
  game.Launch();
  // Looked at once, right after the launch: with a splash on screen the game's own start-up does
  // the steps below, and they are skipped here.
  if (game.Shows("SplashMenu")) {
    game.AwaitGone("SplashMenu");
    return void(game.Await("HomeMenu"));
  }
  // The callback writes to this local by reference, so the wait below also keeps it in scope until
  // the answer has come.
  bool configured = false;
  core::NewFolder::Instance->RemoteConfig.GetInitialConfig(
      [&](const core::HttpResponse<>&) { configured = true; });
  game.RunUntil([&] { return configured; }, "the configuration");
  // The clock and the live options are read from keys of the fetched configuration, hence after
  // the wait.
  core::UnixTimeCtrl::ins->init(
      core::NewFolder::Instance->RemoteConfig.GetKey<core::TimeDataResponse>("time_data"));
  core::LiveOptions::Instance->UIData =
      core::NewFolder::Instance->RemoteConfig.GetKey<core::UIDataClass>("UIData");
  core::LiveOptions::Instance->AdsOption =
      core::NewFolder::Instance->RemoteConfig.GetKey<core::AdsOptionClass>("AdsOption");
  model::Meta().GetLeagueData();
  bool loaded = false;
  model::ProfileHandler::Instance->GetProfile([&](const auto&) { loaded = true; });
  game.RunUntil([&] { return loaded; }, "the profile");
  match::MatchHandler::Instance->init();
  // Home opens last, when the profile has loaded and the options are in place.
  screens::UiHandler::Instance->ChangeMenu(screens::MenuNameEnum::Home);
  game.Await("HomeMenu");
}

}  // namespace drive
