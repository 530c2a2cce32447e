#include "match_view/controls/critical_shoot.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/text/string_tables.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/text.h"
#include "match/athlete/body.h"
#include "match/player/player_handler.h"
#include "match_view/cameras/game_play_camera.h"
#include "model/player/player_class.h"

namespace screens {

namespace {

constexpr float kRefreshSeconds = 0.25f;
constexpr float kPointRise = 30;
constexpr float kPointSize = 30;
// Full size up to this far from the camera, then smaller, until the name is at its least size.
constexpr float kFullSizeDepth = 11;
// Far labels are a little see-through, so the near side reads first.
constexpr float kFarDepth = 20;
constexpr float kFarOpacity = 0.8f;
/// Canvas units between two labels.
constexpr float kLabelGap = 4;
/// Opacity a second: quick enough to follow the rally, slow enough not to flicker.
constexpr float kFadeRate = 5;
/// Metres by which a nearer player's name has to be nearer to push aside one in sight.
constexpr float kHoldDepth = 1.5f;
/// Canvas units of free room all round, and seconds it stays free, before a name out of sight comes back.
constexpr float kReturnMargin = 8;
constexpr float kReturnSeconds = 0.3f;

engine::Bounds Area(const engine::Node& label) {
  const engine::Vec2 centre(label.LocalPosition());
  const engine::Vec2 half = label.Size() * label.LocalScale().x / 2.0f + kLabelGap / 2;
  return {centre - half, centre + half};
}

bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void CriticalShoot::SyncWithPlayer(match::PlayerHandler& player) {
  const auto* body = player.node().Get<match::Body>();
  Target = body ? &body->headBone() : &player.node();
  txt->SetText(engine::Literal(player.Player->name));
  PlayerSkill = player.MySkill ? &*player.MySkill : nullptr;
  Gauge->SetActive(PlayerSkill != nullptr);
  ico->SetActive(false);
  if (PlayerSkill) refresh();
  node().SetActive(true);
  updatePos();
}

void CriticalShoot::refresh() {
  if (!PlayerSkill) return;
  const int most = PlayerSkill->MaxAmount;
  // A charge with no room is full.
  const float share =
      most > 0 ? std::min(1.0f, static_cast<float>(PlayerSkill->CurrentAmount) / static_cast<float>(most))
               : 1;
  engine::tween::Fill(*fill, share, kRefreshSeconds);
  ico->SetActive(PlayerSkill->CurrentAmount >= most);
}

void CriticalShoot::AddPoint(int point) {
  Point->SetText(engine::LeftToRight(fmt::format("+{}", point)));
  Point->color.a = 0;
  engine::Node& popup = Point->node();
  engine::tween::KillAll(popup);
  engine::tween::KillAll(*Point);
  popup.SetAnchoredPosition({0, 0});
  const float from_size = Point->Style().size;
  engine::tween::Sequence(*this)
      .Append(engine::tween::LocalMoveY(popup, popup.LocalPosition().y + kPointRise, 0.5f))
      .Join(engine::tween::Value(*Point, from_size, kPointSize, 0.5f,
                                 [text = Point](float size) { text->SetFontSize(size); }))
      .Join(engine::tween::Fade(*Point, 1, 0.5f))
      .AppendInterval(0.5f)
      .Append(engine::tween::Fade(*Point, 0, 0.1f))
      .AppendCallback([text = Point, from_size] { text->SetFontSize(from_size); });
}

void CriticalShoot::active() {
  updatePos();
  node().SetActive(true);
}

void CriticalShoot::HideLabel() { node().SetActive(false); }

void CriticalShoot::updatePos() {
  if (!Target || !GamePlayCamera::Instance || !GamePlayCamera::Instance->cam) return;
  const engine::Vec3 point = GamePlayCamera::Instance->cam->WorldToScreenPoint(Target->Position() + offse);
  node().SetLocalPosition({point.x, point.y, 0});
  depth_ = std::max(point.z, 0.0f);
  const ui::TextStyle& name = txt->Style();
  const float least = std::min(1.0f, name.min_size / name.size);
  node().SetLocalScale(depth_ > 0 ? std::clamp(kFullSizeDepth / depth_, least, 1.0f) : 1);
}

void PlaceLabels(std::span<CriticalShoot* const> labels, std::span<const engine::Bounds> keep_clear,
                 float seconds) {
  std::vector<CriticalShoot*> showing;
  for (CriticalShoot* label : labels) {
    if (!label->node().ActiveSelf()) continue;
    label->updatePos();
    if (label->Depth() > 0) showing.push_back(label);
  }
  // A name in sight keeps its place against a nearer one until that one is clearly nearer, so that two
  // players at about the same distance do not take turns.
  const auto rank = [](const CriticalShoot* label) {
    return label->Depth() - (label->node().frame().opacity > 0 ? kHoldDepth : 0);
  };
  std::ranges::stable_sort(showing, std::less{}, rank);
  std::vector<engine::Bounds> taken;
  for (CriticalShoot* label : showing) {
    float& opacity = label->node().frame().opacity;
    const bool in_sight = opacity > 0;
    const engine::Bounds area = Area(label->node());
    // One out of sight asks for a wider place, so that it does not come and go at an edge of another name,
    // the ball or a panel.
    const engine::Bounds place =
        in_sight ? area : engine::Bounds{area.min - kReturnMargin, area.max + kReturnMargin};
    const auto over = [&place](const engine::Bounds& other) { return Overlap(place, other); };
    // A fade would leave two names over each other, or a name over the ball, for a while.
    if (std::ranges::any_of(taken, over) || std::ranges::any_of(keep_clear, over)) {
      opacity = 0;
      label->free_for_ = 0;
      continue;
    }
    if (!in_sight && (label->free_for_ += seconds) < kReturnSeconds) continue;
    taken.push_back(area);
    const float wanted = label->Depth() > kFarDepth ? kFarOpacity : 1;
    const float step = kFadeRate * seconds;
    opacity = std::clamp(wanted, opacity - step, opacity + step);
  }
}

}  // namespace screens
