/// The first screen of every launch: it stands over the home menu while the game is made ready, and offers a
/// guest account or the login when no login is saved.
#pragma once

#include "core/upward.h"
#include "engine/tween/tween.h"
#include "engine/ui/element.h"

namespace core {
class UserClass;
}

namespace screens {

class TooltipUI;
class UIPlayer;

class SplashMenu : public engine::Component, public core::SessionEnd {
 public:
  /// Opened by `ChangeMenu(Splash)`: goes on with a saved login, or shows the login panel.
  void Init();
  void LoginAsGuest();
  /// Opens the login popup.
  void Login();
  /// Closes the splash once it has stood `SplashDuration` seconds of real time, and starts what follows it.
  void Deactive();
  /// Starts the game again from the splash, which then says why the login has gone.
  void SessionEnded() override;

  engine::Node* LoadingPanel = nullptr;
  engine::Node* LoginPanel = nullptr;
  engine::Node* LoadingCircle = nullptr;
  ui::Graphic* LoadingFillBar = nullptr;
  TooltipUI* Tooltip = nullptr;
  /// Two players of the game on the court behind the panels: a spike at the left, a block at the right.
  UIPlayer* Spiker = nullptr;
  UIPlayer* Blocker = nullptr;
  engine::Node* BallView = nullptr;
  /// Where the ball's model goes in its view.
  engine::Node* Ball = nullptr;

  core::UserClass* CurrentUser = nullptr;
  float SplashDuration = 5;
  double StartRealtime = 0;
  bool DEBUG = false;

 private:
  void OnDisable() override { spin_.Kill(); }
  void ShowLoading(bool loading) const;
  void CheckBan() const;
  void StandPlayers() const;

  engine::Tween spin_;
};

ui::Element Layout(SplashMenu& splash);

/// The splash's spiker: the same player in the same kit, held at the same moment of the spike. Whatever
/// shows the game's spiker, as the social popup's banner does, stands him with this.
void StandSpiker(UIPlayer& avatar);

}  // namespace screens
