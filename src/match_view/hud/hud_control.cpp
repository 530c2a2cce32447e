#include "match_view/hud/hud_control.h"

#include "core/services/sound_effect_handler.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/elements.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/ball/ball.h"
#include "match/game/game_event_system.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "match/player/player_handler.h"
#include "match_view/cameras/game_play_camera.h"
#include "match_view/controls/critical_shoot.h"
#include "match_view/controls/hud_button_manager.h"
#include "match_view/controls/hud_power_bar.h"
#include "match_view/hud/boards.h"
#include "match_view/hud/diagnostics.h"
#include "match_view/hud/guide_gameplay.h"
#include "match_view/hud/scoreboard_ui.h"
#include "match_view/hud/text_motive_ui.h"
#include "match_view/match_end/match_end_ui.h"

namespace screens {

namespace {

// Labels come back a little after the serve starts, once the camera has settled.
constexpr float kLabelsDelay = 0.7f;
/// Around the ball, in canvas units: what a label must not cover.
constexpr float kBallClearance = 28;
constexpr float kBadgeRise = 100;
constexpr float kBadgeSwell = 2;
constexpr float kBadgeWidth = 130;
constexpr float kBadgeHeight = 46;
/// Between a verdict and the coach's strip.
constexpr float kStripGap = 8;
constexpr const char* kCommentarySprites[] = {"CriticalShoot", "GoodRecieve", "GreatRecieve", "NoRecieve",
                                              "BadRecieve",    "GreatBlock",  "BadBlock",     "GoodBlock"};

}  // namespace

void HUDControl::Start() {
  if (match::GameEventSystem::instance)
    match::GameEventSystem::instance->OnServeStart.Subscribe(*this,
                                                             [this] { changePlayerTopHeadActivation(true); });
}

void HUDControl::Update() {
  const engine::Input& input = world().input();
  const bool held = input.KeyHeld(engine::Key::Escape);
  // A tap quicker than a frame comes down and up in the same one.
  const bool released = (std::exchange(escape_held_, held) || input.KeyDown(engine::Key::Escape)) && !held;
  const bool keys_held = HudButtonManager && HudButtonManager->KeysHeld;
  if (released && !keys_held && SkipButtton && SkipButtton->ActiveInHierarchy()) Skip();
}

void HUDControl::LateUpdate() {
  // A name over the ball would hide it; one behind the power bar would show through it, and the bar stands by
  // its player, who needs no name then; one half under the coach's strip, the scoreboard or a notice would
  // read cut. Each waits until the way is clear.
  std::vector<engine::Bounds> keep_clear = PanelsInSight();
  const std::optional<engine::Vec2> ball = BallOnScreen();
  if (ball) keep_clear.push_back({*ball - kBallClearance, *ball + kBallClearance});
  if (BallMarker) {
    BallMarker->SetActive(ball.has_value());
    if (ball) BallMarker->SetLocalPosition({ball->x, ball->y, 0});
  }
  if (HudPowerBar && HudPowerBar->node().ActiveSelf()) {
    const engine::Vec2 centre(HudPowerBar->node().LocalPosition());
    const engine::Vec2 half = HudPowerBar->node().Size() / 2.0f;
    keep_clear.push_back({centre - half, centre + half});
  }
  if (PlayerTopHeadCollections.empty() || !PlayerTopHeadCollections.front()->node().Parent()->ActiveSelf())
    return;
  PlaceLabels(PlayerTopHeadCollections, keep_clear, world().RealDeltaTime());
}

std::optional<engine::Vec2> HUDControl::BallOnScreen() const {
  const match::GameHandler* game = match::GameHandler::ins;
  const GamePlayCamera* camera = GamePlayCamera::Instance;
  if (!game || !game->Ball || !game->Ball->IsInGame() || !camera || !camera->cam ||
      !camera->cam->node().ActiveInHierarchy())
    return std::nullopt;
  const engine::Vec3 point = camera->cam->WorldToScreenPoint(game->Ball->node().Position());
  if (point.z <= 0) return std::nullopt;
  return engine::Vec2(point);
}

void HUDControl::changePlayerTopHeadActivation(bool activation) {
  if (PlayerTopHeadCollections.empty()) return;
  engine::Node* labels = PlayerTopHeadCollections.front()->node().Parent();
  // The delayed show is the HUD's, so it goes with the scene.
  CancelInvoke();
  if (activation) {
    Invoke(kLabelsDelay, [labels] { labels->SetActive(true); });
  } else {
    labels->SetActive(false);
  }
}

match::OverheadLabel* HUDControl::GetPlayerTopHead() {
  if (PlayerTopHeadCollections.empty()) return nullptr;
  if (index >= PlayerTopHeadCollections.size())
    PlayerTopHeadCollections.push_back(&ui::Clone(*PlayerTopHeadCollections.front()));
  return PlayerTopHeadCollections[index++];
}

engine::Vec3 HUDControl::ClearOf(engine::Vec3 position, engine::Vec2 size, float rise,
                                 const std::vector<engine::Bounds>& panels) {
  // Each move goes down, so going past every panel as often as there are panels settles it.
  for (std::size_t pass = 0; pass < panels.size(); ++pass) {
    bool moved = false;
    for (const engine::Bounds& panel : panels) {
      const engine::Vec2 top{position.x, position.y + rise};
      const engine::Bounds risen{top - size * 0.5f, top + size * 0.5f};
      const engine::Bounds keep_out = panel.Grown(kStripGap);
      if (risen.Intersection(keep_out).Empty()) continue;
      // Under the panel, where it still reads when it has risen.
      position.y = keep_out.min.y - size.y * 0.5f - rise;
      moved = true;
    }
    if (!moved) break;
  }
  return position;
}

std::vector<engine::Bounds> HUDControl::PanelsInSight() const {
  std::vector<engine::Bounds> panels;
  if (GuideGameplay) {
    if (const std::optional<engine::Bounds> strip = GuideGameplay->InSight()) panels.push_back(*strip);
  }
  const auto add = [&panels](const engine::Node* panel) {
    if (panel && panel->ActiveInHierarchy()) panels.push_back(panel->CanvasBounds());
  };
  if (Scoreboard) add(&Scoreboard->node());
  if (SubstitutionUI) add(&SubstitutionUI->node());
  if (TextMotiveUI) add(&TextMotiveUI->node());
  return panels;
}

void HUDControl::ShowCommentary(engine::Vec3 position, match::CommentaryText key) {
  if (!Commentary) return;
  const std::string sprite = std::string("commentary/") + kCommentarySprites[static_cast<int>(key)];
  engine::Node& badge = ui::Picture(sprite)
                            .Named("Commentary")
                            .Size(kBadgeWidth, kBadgeHeight)
                            .CenterAt(ui::kCenter)
                            .Tint(engine::kWhite.WithAlpha(0))
                            .Build(*Commentary);
  const engine::Vec2 size = engine::Vec2(kBadgeWidth, kBadgeHeight) * kBadgeSwell;
  position = ClearOf(position, size, kBadgeRise, PanelsInSight());
  badge.SetLocalPosition(position);
  auto* image = badge.Get<ui::Image>();
  engine::tween::Sequence(badge)
      .Append(engine::tween::LocalMoveY(badge, position.y + kBadgeRise, 0.5f))
      .Join(engine::tween::Scale(badge, kBadgeSwell, 0.5f))
      .Join(engine::tween::Fade(*image, 1, 0.25f))
      .AppendInterval(0.5f)
      .Append(engine::tween::Fade(*image, 0, 0.25f))
      .AppendCallback([&badge] { badge.Destroy(); })
      .Unscaled();
}

void HUDControl::setdifficulty() {
  // Without a match or its steering there is nothing to show.
  const match::MatchHandler* manager = match::MatchHandler::Instance;
  if (!manager || !manager->Match.DifficultyHandlerClass || !topTxt) return;
  const auto& steering = *manager->Match.DifficultyHandlerClass;
  topTxt->SetText(std::string(engine::EnumName(steering.difficultyLevel)) + "  " +
                  std::string(engine::EnumName(steering.difficultyTarget)));
}

void HUDControl::SetSkipButtonActive(bool active) {
  if (SkipButtton) SkipButtton->SetActive(active);
  // The board's and the banner's buttons stand in the same place: one skip button at a time.
  for (engine::Node* other :
       {PlayerStatics ? PlayerStatics->SkipBtn : nullptr, VideoCheck ? VideoCheck->SkipBtn : nullptr})
    if (other) other->SetActive(!active);
}

void HUDControl::ShowIntro(std::string_view key) {
  if (!Intro) return;
  Intro->SetEntry("UiTable", key);
  // The caption stands on a ribbon of its own, which shows and hides with it.
  Intro->node().Parent()->SetActive(true);
}

void HUDControl::HideIntro() {
  if (Intro) Intro->node().Parent()->SetActive(false);
}

void HUDControl::LogLine(std::string_view text) {
  if (HUDLogger) HUDLogger->Log(std::string(text));
}

void HUDControl::ShowMatchDetails(const std::function<void()>& on_leave) {
  if (TutorialStepPanel) TutorialStepPanel->SetActive(false);
  if (Scoreboard) Scoreboard->Disable();
  if (GuideGameplay) GuideGameplay->Disable();
  if (testPanel) testPanel->SetActive(false);
  if (MatchEnd) {
    MatchEnd->Init(on_leave);
  } else {
    engine::Call(on_leave);
  }
}

void HUDControl::ShowPowerBar(match::PlayerHandler& player, float min_range, float max_range) {
  if (HudPowerBar) HudPowerBar->Active(player.node(), min_range, max_range, 0, 0);
}

void HUDControl::Skip() {
  if (match::GameHandler::ins) match::GameHandler::ins->IsSkiped = true;
  core::PlaySound(core::SoundEffects::Button);
}

void HUDControl::SwithCamera() {
  if (match::GameHandler::ins) match::GameHandler::ins->changeCameraType();
}

}  // namespace screens
