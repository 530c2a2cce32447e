#include "match_view/hud/text_motive_ui.h"

#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/text.h"

namespace screens {

namespace {

constexpr float kTextAlpha = 0.9f;
constexpr float kBackgroundAlpha = 0.8f;

}  // namespace

engine::Tween TextMotiveUI::Init(std::string_view key, engine::Color textColor, float delay) {
  using namespace engine::tween;
  // A banner still running ends first, callbacks and all, so that whoever waits on it goes on.
  CompleteAll(*this);
  const bool unset = textColor.r == 0 && textColor.g == 0 && textColor.b == 0 && textColor.a == 0;
  const engine::Color colour = (unset ? engine::kWhite : textColor).WithAlpha(kTextAlpha);
  Text->color = colour;
  for (engine::Node* line : {Line1, Line2}) {
    if (auto* box = line->Get<ui::Box>()) box->color = colour;
  }
  Text->SetEntry("UiTable", key);
  const float w = node().Parent()->Size().x;
  Background->color.a = 0;
  Line1->SetLocalX(-w);
  Line2->SetLocalX(w);
  engine::Node& text = Text->node();
  text.SetLocalScale({1, 0, 1});
  node().SetActive(true);
  return engine::tween::Sequence(*this)
      .Append(Fade(*Background, kBackgroundAlpha, 0.25f))
      .Join(LocalMoveX(*Line1, -w / 10, 0.25f))
      .Join(LocalMoveX(*Line2, w / 10, 0.25f))
      .Join(Scale(text, engine::Vec3(1), 0.1f))
      .Append(LocalMoveX(*Line1, w / 20, 0.75f))
      .Join(LocalMoveX(*Line2, -w / 20, 0.75f))
      .Append(LocalMoveX(*Line1, w, 0.25f))
      .Join(LocalMoveX(*Line2, -w, 0.25f))
      .Join(Fade(*Text, 0, 0.25f))
      .Join(Fade(*Background, 0, 0.25f))
      .AppendCallback([this] { node().SetActive(false); })
      .SetDelay(delay)
      .Unscaled();
}

void TextMotiveUI::PlayBanner(std::string_view key, float delay, const std::function<void()>& on_complete) {
  const engine::Tween banner = Init(key, {0, 0, 0, 0}, delay);
  if (on_complete) banner.OnComplete(on_complete);
}

}  // namespace screens
