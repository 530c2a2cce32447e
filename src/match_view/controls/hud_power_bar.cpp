#include "match_view/controls/hud_power_bar.h"

#include "engine/ui/graphics/box.h"
#include "match_view/cameras/game_play_camera.h"

namespace screens {

namespace {

constexpr float kFullPower = 100;
constexpr float kBeside = 70;

}  // namespace

void HudPowerBar::Active(engine::Node& target, float SafeAreaStart, float SafeAreaEnd, float SafeAreaStart2,
                         float SafeAreaEnd2) {
  PlaceBand(SafeArea, *Track, SafeAreaStart, SafeAreaEnd);
  PlaceBand(SafeArea2, *Track, SafeAreaStart2, SafeAreaEnd2);
  Target = &target;
  node().SetActive(true);
  Follow();
}

void HudPowerBar::PlaceBand(engine::Node* band, const engine::Node& track, float start, float end) {
  if (!band) return;
  const bool shown = start != 0 && end != 0;
  band->SetActive(shown);
  if (!shown) return;
  const engine::Vec2 size = track.Size();
  band->SetSize({size.x, (end - start) * size.y});
  band->SetAnchoredPosition({band->AnchoredPosition().x, size.y * start});
}

void HudPowerBar::DeActive() {
  Target = nullptr;
  node().SetActive(false);
}

void HudPowerBar::ResetBar() { SyncBar(0); }

void HudPowerBar::SyncBar(float JoysticPressAmount) {
  if (fillBar) fillBar->fill = JoysticPressAmount / kFullPower;
}

void HudPowerBar::LateUpdate() { Follow(); }

void HudPowerBar::Follow() {
  if (!Target || !GamePlayCamera::Instance || !GamePlayCamera::Instance->cam) return;
  const engine::Vec3 point = GamePlayCamera::Instance->cam->WorldToScreenPoint(Target->Position() + offse);
  // Beside the player rather than over him, so that neither hides the other.
  node().SetLocalPosition({point.x + kBeside, point.y, 0});
}

}  // namespace screens
