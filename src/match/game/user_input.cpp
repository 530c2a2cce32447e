// The action button's swinging power, the aim that follows it, and the choice of camera.
#include "engine/scene/world.h"
#include "match/ball/ball.h"
#include "match/court/arena_point.h"
#include "match/court/court_layout.h"
#include "match/game/game_handler.h"
#include "match/game/game_speed.h"
#include "match/team/team_handler.h"

namespace match {

using engine::Vec3;
using enum TeamHandler::AttakEnum;

namespace {

// Both the top of the swing and the divisor that turns power into a share of the aim line.
constexpr float kFullPower = 100;
// A lesson steps in when the power goes above the first, or is released below the second.
constexpr float kLessonTooStrong = 73;
constexpr float kLessonTooWeak = 50;

/// The x aimed at with no power and with full power. The two halves really do differ.
struct AimLine {
  float from, to;
};
constexpr AimLine kAimFromLeft{-2, 12};
constexpr AimLine kAimFromRight{3, -12};
constexpr float kSelectionHeight = 0.05f;

}  // namespace

void GameHandler::ActionJoystickDown(int btn_index) {
  if (!TakesInput()) return;
  ResumeGame();
  PlayerTeam->BtnIndex = BtnIndex = btn_index;
  if (Ball->IsInGame()) {
    // In the SRV state the power that was reached before stays as it is.
    if (PlayerTeam->LastAttakEnum != SRV) ResetBar();
    if (PlayerTeam->LastAttakEnum == BLK) PlayerTeam->JumpBlocker();
  }
  showAlarm = false;
  // Must come after ResetBar, which clears this flag; set earlier, the press would not charge.
  IsJoysticDown = true;
}

void GameHandler::ActionJoystickUp(int /*btn_index*/) {
  // The exchange comes first, so the hold ends even when input is no longer taken. A release
  // without a press does nothing.
  if (!std::exchange(IsJoysticDown, false) || !TakesInput()) return;
  if (PlayerTeam->LastAttakEnum == PSRV) PlayerTeam->Shoot();
  // In the block lesson the jump was already made on the press, so a weak release is no mistake
  // there.
  const bool is_block_jump = View.TutorialHandler->CurrentTutorialStep == TutorialView::Step::block &&
                             PlayerTeam->LastAttakEnum == BLK;
  if (IsPowerLesson() && !is_block_jump && JoysticPressAmount < kLessonTooWeak) {
    showAlarm = true;
    View.TutorialHandler->MorePushButtonMsg();
  }
}

void GameHandler::Update() {
  if (!IsJoysticDown) return;
  // PlayerTeam is not tested for null because ActionJoystickDown sets the flag only after
  // TakesInput has checked it.
  const TeamHandler::AttakEnum state = PlayerTeam->LastAttakEnum;
  if (state != SRV && state != PRSV && state != BLK) ChargePower();
}

void GameHandler::ChargePower() {
  JoysticPressAmount += JoysticPressSpeed * zarib * world().DeltaTime();
  View.HudPowerBar->SyncBar(JoysticPressAmount);
  // UpdateTargetPos also restarts a stopped clock, so it is left out while a hint is showing. The
  // flag lets the hint appear once, until the next press clears it.
  if (!showAlarm) {
    UpdateTargetPos();
    showAlarm = IsPowerLesson() && JoysticPressAmount > kLessonTooStrong;
    if (showAlarm) View.TutorialHandler->ReleseButtonMsg();
  }
  // The power swings between the ends while the button is held. A step to 103 is put back to 99
  // and starts to fall; a step to -2 becomes 1 and rises again. ResetBar leaves zarib alone, so a
  // charge from 0 that is still set to fall is turned upward here too.
  if (JoysticPressAmount > kFullPower) {
    JoysticPressAmount = kFullPower - 1;
    zarib = -1;
  } else if (JoysticPressAmount < 0) {
    JoysticPressAmount = 1;
    zarib = 1;
  }
}

void GameHandler::ResetBar() {
  JoysticPressAmount = 0;
  IsJoysticDown = false;
  View.HudPowerBar->ResetBar();
}

void GameHandler::UpdateTargetPos() {
  if (!TakesInput()) return;
  ResumeGame();
  const float z = ChosenLane();
  const AimLine line = PlayerTeam->Half().CourtName == CourtName::RightSide ? kAimFromRight : kAimFromLeft;
  CubeB->SetPosition({line.from, 0, z});
  CubeT->SetPosition({line.to, 0, z});
  // From the left half, with the line from -2 to 12, a power of 50 aims at x = -2 + 14 * 0.5 = 5.
  // From the right half it aims at 3 - 15 * 0.5 = -4.5.
  LastTargetPos = GetTargetWithPower(CubeT->Position(), CubeB->Position(), JoysticPressAmount);
  Cube->SetPosition(LastTargetPos);
  if (PlayerTeam->LastAttakEnum == BLK) PlayerTeam->BlokerMove(z);
}

float GameHandler::ChosenLane() {
  const std::string& chosen = View.HudButtonManager->LastDirSelected;
  // Right is the negative z, on both halves of the court. Any other string, an empty one included,
  // means the middle lane.
  return chosen == direction::kRight ? -kLaneOffset : chosen == direction::kLeft ? kLaneOffset : 0;
}

Vec3 GameHandler::GetTargetWithPower(Vec3 base, Vec3 ball_base, float rate) {
  // The last factor drops the height, so the result lies on the floor even if the two ends do not.
  return (ball_base + (base - ball_base) * (rate / kFullPower)) * Vec3(1, 0, 1);
}

void GameHandler::SyncSelectedPlayer(engine::Node* player) {
  selectedPlayerVFX->SetActive(player != nullptr);
  if (!player) return;
  selectedPlayerVFX->SetParent(*player);
  selectedPlayerVFX->SetLocalPosition({0, kSelectionHeight, 0});
}

void GameHandler::ResumeGame() {
  // Touches the clock only when it stands still, so a different speed set elsewhere is kept.
  if (world().TimeScale() == 0) world().SetTimeScale(GameSpeed());
}

bool GameHandler::IsPowerLesson() {
  using enum TutorialView::Step;
  const TutorialView::Step lesson = View.TutorialHandler->CurrentTutorialStep;
  return lesson == servise || lesson == spack || lesson == block;
}

Outlet<GamePlayCameraView>& GameHandler::GamePlayCameraHandler() {
  // Without an attached portrait rig the landscape rig is used, even if portrait was chosen.
  const bool portrait = camera_type_ == core::cameraType::port && View.PortCam.IsAttached();
  return portrait ? View.PortCam : View.SourceCam[land_camera_];
}

void GameHandler::SyncCamera() {
  // All three go off before the chosen one goes on, so that one rig is left active whichever was
  // on before.
  for (auto* rig : {&View.PortCam, &View.SourceCam[0], &View.SourceCam[1]}) (*rig)->SetCameraActive(false);
  GamePlayCameraHandler()->SetCameraActive(true);
}

void GameHandler::ShowGamePlayCamera() {
  GamePlayCameraHandler()->SetCameraActive(true);
  View.CutSceneCamera->SetCameraActive(false);
  View.VideoCheckCamera->SetCameraActive(false);
}

void GameHandler::changeCameraType() {
  camera_type_ = core::cameraType::Land;
  // Swaps index 0 and 1. ChangeCamer leaves the index alone, so coming back from portrait shows
  // the same landscape rig.
  land_camera_ = 1 - land_camera_;
  SyncCamera();
  View.Scenery->RetargetBillboards();
}

void GameHandler::ChangeCamer() {
  using enum core::cameraType;
  camera_type_ = camera_type_ == Land ? port : Land;
  SyncCamera();
}

void GameHandler::ChangeCntrler() {
  using enum core::ContollType;
  contoll_type_ = contoll_type_ == drag ? button : drag;
}

}  // namespace match
