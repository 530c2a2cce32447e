/// Switches between the menu scene, which stays loaded, and the match scene on top of it.
#pragma once

#include <array>

#include "core/upward.h"
#include "engine/base/color.h"

namespace core {

inline constexpr const char* kMenuScene = "Main";
inline constexpr const char* kMatchScene = "Gameplay";
/// Roots of the menu scene with this tag stay active during a match.
inline constexpr const char* kPublicTag = "Public";

class ScenesManager : public engine::Component {
 public:
  /// Two buttons, each as a way to tint it; either may be absent.
  using ModeButtons = std::array<std::function<void(engine::Color)>, 2>;

  static inline ScenesManager* Instance = nullptr;

  void GoGamePlay();
  /// Leaves the time scale as it is; `EndMatch` also restores it.
  void GoToMenu();
  void EndMatch();
  void clickCam(int x);
  void clickCtrl(int x);

  /// `GoGamePlay` shows it and the match controller hides it.
  MatchLoadingOverlay& Loading() const { return Use<MatchLoadingOverlay>(); }

  engine::Ref<engine::Node> ManuScene;
  engine::Ref<engine::Node> GameScene;
  ModeButtons Cam;
  ModeButtons ctrl;
  cameraType camT = cameraType::port;
  ContollType ctrlT = ContollType::drag;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Task LoadMatch();
  void SetMenusActive(bool active) const;

  engine::TaskHandle loading_;
};

}  // namespace core
