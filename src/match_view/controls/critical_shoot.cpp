#include "match_view/controls/critical_shoot.h"

#include <fmt/format.h>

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
}

}  // namespace screens
