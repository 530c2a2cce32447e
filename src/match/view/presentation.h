/// Everything that shows a match. The match scene's screens put themselves here before the match loads.
#pragma once

#include "engine/base/ref.h"
#include "match/view/arena_view.h"
#include "match/view/controls_view.h"
#include "match/view/hud_view.h"
#include "match/view/tutorial_view.h"

namespace match {

/// One collaborator of the match. Until something is attached, and once that is gone, calls go to the
/// interface's do-nothing defaults, so a match also runs unseen.
template <class View>
class Outlet {
 public:
  /// `view` is a component, or another tracked object, that implements `View`.
  template <class T>
  void Attach(T& view) {
    Attach(view, view);
  }
  void Attach(View& view, const engine::Tracked& owner) {
    view_ = &view;
    owner_ = &owner;
  }

  bool IsAttached() const { return owner_ != nullptr; }
  View* operator->() { return IsAttached() ? view_ : &absent_; }

 private:
  View* view_ = nullptr;
  engine::Ref<const engine::Tracked> owner_;
  View absent_;
};

/// Reached as `GameHandler::View`.
struct Presentation {
  Outlet<ControlsView> HudButtonManager;
  Outlet<PowerBarView> HudPowerBar;
  Outlet<HudView> HUDControl;
  Outlet<FadeView> FadeUI;
  Outlet<BannerView> TextMotiveUI;
  Outlet<ScoreboardView> ScoreboardUI;
  Outlet<CoachView> GuideGameplay;
  Outlet<SubstitutionView> SubstitutionUI;
  Outlet<VideoCheckView> VideoCheckUI;
  Outlet<PlayerBoardView> PlayerStaticsUI;
  Outlet<FrameRateView> FPSShow;
  Outlet<TutorialView> TutorialHandler;
  Outlet<CrowdView> AudienceController;
  Outlet<SceneryView> Scenery;

  /// The two landscape rigs that the camera switch alternates between; a match starts with the first.
  Outlet<GamePlayCameraView> SourceCam[2];
  /// The portrait rig, which a scene may leave out.
  Outlet<GamePlayCameraView> PortCam;
  Outlet<CutSceneCameraView> CutSceneCamera;
  Outlet<ReplayCameraView> VideoCheckCamera;
};

}  // namespace match
