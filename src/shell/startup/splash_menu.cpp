/*
 * Runs the opening screen from its spinner to its closing. `Init` shows the loading panel, then
 * goes on with a saved login through `UiHandler::GetInitialConfig` or turns to the login panel; a
 * guest login that succeeds joins the same road. `Deactive` measures the time stood from
 * `StartRealtime`, which `Init` sets, so `Init` has to come first. An ended session is told across
 * the scene load by a saved preference, which the next `Init` without a login reads and removes.
 */
#include "shell/startup/splash_menu.h"

#include "core/http/new_folder.h"
#include "core/services/game_analytics_handler.h"
#include "core/services/scenes_manager.h"
#include "core/services/sound_effect_handler.h"
#include "engine/assets/model_instance.h"
#include "engine/base/log.h"
#include "match/athlete/dressing.h"
#include "model/meta_handler.h"
#include "model/player/player_class.h"
#include "platform/device.h"
#include "shell/avatar/ui_player.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/msg_box.h"
#include "shell/popups/tooltips.h"
#include "shell/startup/startup_links.h"

namespace screens {
namespace tween = engine::tween;

namespace {

constexpr float kTurnSeconds = 0.75f;
// Added to the wait in `Deactive`, so that the second look falls after the deadline and not a hair
// before it.
constexpr float kLookAgainSeconds = 0.2f;
constexpr float kPlayersFadeIn = 0.3f;
/// Kept across the new start, and a kill on the way, until the splash has told the player.
constexpr const char* kSessionEndedKey = "SessionEnded";

/// Who stands on the splash, in which kits, and the moment of their motion that it shows.
struct SplashPlayer {
  const char* player;
  const char* motion;
  float seconds;
  bool away;
};
constexpr const char* kHomeKit = "05";
constexpr const char* kAwayKit = "03";
/// Arched in the air, the hitting arm drawn back.
constexpr SplashPlayer kSpike{"P07", "SPK", 0.68f, false};
/// At the top of the jump, both hands pressed over the net.
constexpr SplashPlayer kBlock{"P29", "BLK", 1.1f, true};

// Leaves the avatar as it was when the catalogue has no such player. The appearance is copied into
// an object of its own, so the avatar does not share the catalogue's record.
void Stand(UIPlayer& avatar, const SplashPlayer& figure) {
  model::MetaHandler& meta = model::Meta();
  const model::ConstPlayerPtr player = meta.PlayerDataControl.GetPlayer(figure.player);
  if (!player) return;
  avatar.init(std::make_shared<model::PlayerAppearanceClass>(player->appearance),
              meta.GameItemDataControl.GetKit(kHomeKit), meta.GameItemDataControl.GetKit(kAwayKit), false);
  // The number needs a body to go on, so an avatar that got none is left without number and pose.
  if (!avatar.body) return;
  if (figure.away) avatar.ChangeKit();
  match::DressNumber(*avatar.body, player->number);
  avatar.HoldPose(figure.motion, figure.seconds);
}

}  // namespace

void StandSpiker(UIPlayer& avatar) { Stand(avatar, kSpike); }

void SplashMenu::Init() {
  ShowLoading(true);
  StartRealtime = world().RealTime();
  SetActive(true);
  // `Init` may run again on the same splash: the old endless turn is ended and the circle set
  // upright, so that two turns never add up.
  spin_.Kill();
  LoadingCircle->SetLocalRotation(engine::kNoRotation);
  // Each loop goes on from where the last one ended: half a turn in 0.75 seconds, a full one in
  // 1.5. Unscaled, because the config sets the game's time scale while the circle may still be
  // turning.
  spin_ = tween::LocalRotateBy(*LoadingCircle, {0, 0, -180}, kTurnSeconds)
              .SetEase(engine::Ease::Linear)
              .SetLoops(engine::kForever, engine::LoopType::Incremental)
              .Unscaled();
  // The first picture of the game comes without them: their models, and their first drawing, take longer
  // than all the rest of it.
  Invoke(0, [this] { StandPlayers(); });
  CurrentUser = &core::NewFolder::Instance->CurrentUser;
  Tooltip->ShowRandomTooltip(TooltipCategory::Splash);
  if (CurrentUser->isLogin) {
    // The callback runs whether the config arrives, fails or finds a ban, so `CheckBan` has to
    // look at the account for itself.
    UiHandler::Instance->GetInitialConfig(Guard([this] { CheckBan(); }));
    return;
  }
  ShowLoading(false);
  if (platform::Prefs().HasKey(kSessionEndedKey)) {
    // Removed before the message is shown, so that the player is told once.
    platform::Prefs().DeleteKey(kSessionEndedKey);
    ShowMessage({.description = "SessionEnded"});
  }
}

void SplashMenu::LoginAsGuest() {
  ShowLoading(true);
  core::PlaySound(core::SoundEffects::StartGame);
  CurrentUser->LoginAsGuest(Guard([this](const core::HttpResponse<core::LoginAsGuestResponse>& answer) {
    if (DEBUG) engine::LogInfo("statusCode {}", StatusName(answer.StatusCode));
    if (answer.Succeeded()) {
      CurrentUser = &core::NewFolder::Instance->CurrentUser;
      // No callback here: without one, `GetInitialConfig` deals with a banned account itself.
      if (CurrentUser->isLogin) UiHandler::Instance->GetInitialConfig();
      return;
    }
    // The loading panel stays until the message is answered; then the login panel comes back for
    // another try. The analytics error below does not wait for that answer.
    ShowMessage({.description = "ConnectionFailed", .callback = Guard([this](bool) { ShowLoading(false); })});
    core::GameAnalyticsHandler::SendError(platform::Severity::Critical, "LoginAsGuest",
                                          FailedGuestLoginReport(answer.StatusCode, answer.Body));
  }));
}

void SplashMenu::Login() { OpenLoginPopup(); }

// Opened at 10 s and called at 12 s with a duration of 5, it has 3 s left and looks again 3.2 s
// later. Should that look still come early, it waits once more.
void SplashMenu::Deactive() {
  const double remaining = SplashDuration - (world().RealTime() - StartRealtime);
  if (remaining > 0) {
    Invoke(static_cast<float>(remaining) + kLookAgainSeconds, [this] { Deactive(); });
    return;
  }
  if (DEBUG) engine::LogInfo("Splsh Deactive RemainigTime <= 0 {}", world().RealTime());
  // With no login the splash just closes, and the chain of banners and prompts is not started.
  if (core::NewFolder::Instance->CurrentUser.isLogin) UiHandler::Instance->SplashDeactive();
  Spiker->Deactive();
  Blocker->Deactive();
  SetActive(false);
}

void SplashMenu::SessionEnded() {
  // Set before the load, so that the splash of the new scene finds it.
  platform::Prefs().SetInt(kSessionEndedKey, 1);
  core::Use<core::LoadingOverlay>().StartLoading();
  world().LoadScene(core::kMenuScene);
}

void SplashMenu::ShowLoading(bool loading) const {
  LoadingPanel->SetActive(loading);
  LoginPanel->SetActive(!loading);
}

void SplashMenu::StandPlayers() const {
  StandSpiker(*Spiker);
  Stand(*Blocker, kBlock);
  // The ball's model is made once, however often the splash opens.
  if (Ball->ChildCount() == 0) engine::InstantiateModel(*Ball, "Ball");
  for (engine::Node* view : {&Spiker->node(), &Blocker->node(), BallView}) {
    view->SetActive(true);
    // The views are laid out hidden; each starts from nothing so that the fade has no flash before
    // it.
    view->frame().opacity = 0;
    tween::Opacity(*view, 1, kPlayersFadeIn);
  }
}

void SplashMenu::CheckBan() const {
  if (core::NewFolder::Instance->CurrentUser.isActive) return;
  LoadingPanel->SetActive(false);
  // Both panels go, so that nothing but the ban notice can be acted on.
  LoginPanel->SetActive(false);
  UiHandler::Instance->BanUser(core::NewFolder::Instance->CurrentUser.username);
}

}  // namespace screens
