#include "core/services/scenes_manager.h"

#include "core/config/live_options.h"
#include "engine/base/log.h"

namespace core {
namespace {

constexpr int kFrameRate = 30;
constexpr engine::Color kChosen{0, 1, 0, 1};

void MarkChoice(const ScenesManager::ModeButtons& buttons, bool second) {
  engine::Call(buttons[0], second ? engine::kWhite : kChosen);
  engine::Call(buttons[1], second ? kChosen : engine::kWhite);
}

}  // namespace

void ScenesManager::Awake() {
  Publish(Instance);
  ManuScene = world().ActiveScene();
}

void ScenesManager::Start() { world().display().target_frame_rate = kFrameRate; }

void ScenesManager::GoGamePlay() {
  // A second tap must not set the same match up twice.
  if (loading_.Running()) return;
  world().display().target_frame_rate = kFrameRate;
  Loading().StartGameLoading();
  camT = cameraType::Land;
  ctrlT = ContollType::button;
  loading_ = StartTask(LoadMatch());
}

engine::Task ScenesManager::LoadMatch() {
  if (!GameScene) {
    world().LoadSceneAdditive(kMatchScene);
    co_await engine::Until([this] { return world().FindScene(kMatchScene) != nullptr; });
    GameScene = world().FindScene(kMatchScene);
  }
  co_await engine::NextFrame();
  if (!GameScene) co_return;

  SetMenusActive(false);
  for (engine::Node* root : GameScene->Children()) root->SetActive(true);
  // Before the match is set up, which seats a crowd as large as the user's quality allows: the menus ran at
  // high quality.
  LiveOptions::Instance->SetQuality();
  Use<MatchStarter>().StartMatch(camT, ctrlT);
  if (!GameScene) co_return;
  world().SetActiveScene(*GameScene);
}

void ScenesManager::GoToMenu() {
  loading_.Stop();
  world().display().target_frame_rate = kFrameRate;
  world().UnloadScene(kMatchScene);
  SetMenusActive(true);
  if (ManuScene) world().SetActiveScene(*ManuScene);
  // Whatever goes wrong there, the menus must not be left frozen at time scale 0.
  engine::Protect([] { Use<MatchResults>().OnReturnToMenu(); });
  LiveOptions::Instance->HighQuality();
}

void ScenesManager::EndMatch() {
  GoToMenu();
  world().SetTimeScale(LiveOptions::Instance->TimeScale);
}

void ScenesManager::SetMenusActive(bool active) const {
  if (!ManuScene) return;
  for (engine::Node* root : ManuScene->Children()) {
    if (root->Tag() != kPublicTag) root->SetActive(active);
  }
}

void ScenesManager::clickCam(int x) {
  camT = x != 0 ? cameraType::port : cameraType::Land;
  MarkChoice(Cam, x != 0);
}

void ScenesManager::clickCtrl(int x) {
  ctrlT = x != 0 ? ContollType::button : ContollType::drag;
  MarkChoice(ctrl, x != 0);
}

}  // namespace core
