#include "shell/popups/tooltips.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "core/util/extention.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;
using core::Extention::SetLocalizedStringOrText;
using engine::Vec2;
namespace tween = engine::tween;

namespace {

constexpr int kSplashTips = 15;
constexpr std::array kOtherTips{"FieldsMayNotBlank", "NoActiveAccount", "PasswordNotMatch"};

constexpr float kBubbleSeconds = 0.2f;
constexpr float kHintFadeSeconds = 0.5f;
constexpr float kHintOpacity = 0.95f;

/// In the order of `InfoTooltipArrowPosition`, after `None`.
constexpr std::array<Vec2, 12> kArrowPoints{{{0.5f, 0},
                                             {0.2f, 0},
                                             {0.8f, 0},
                                             {0.5f, 1},
                                             {0.2f, 1},
                                             {0.8f, 1},
                                             {0, 0.5f},
                                             {0, 0.8f},
                                             {0, 0.2f},
                                             {1, 0.5f},
                                             {1, 0.8f},
                                             {1, 0.2f}}};

/// `at` is in pixels from the middle of a screen of `pixels`. The middle is counted in whole pixels, the half
/// pixel of an odd size dropped, so that a bubble on the 45 % or 55 % line takes the same arrow on any
/// device.
InfoTooltipArrowPosition ArrowFor(Vec2 at, Vec2 pixels) {
  using enum InfoTooltipArrowPosition;
  const auto width = static_cast<int>(pixels.x), height = static_cast<int>(pixels.y);
  const int half_width = width / 2, half_height = height / 2;
  const float x = at.x + static_cast<float>(half_width), y = at.y + static_cast<float>(half_height);
  const bool up = y > 0.55f * static_cast<float>(height);
  if (x > 0.55f * static_cast<float>(width)) return up ? UpRight : DownRight;
  if (x < 0.45f * static_cast<float>(width)) return up ? UpLeft : DownLeft;
  return up ? UpCenter : DownCenter;
}

}  // namespace

void TooltipUI::ShowRandomTooltip(TooltipCategory category) const {
  engine::Random& random = world().cosmetic_random();
  const bool splash = category == TooltipCategory::Splash;
  SetLocalizedStringOrText(
      Text, "Tips", splash ? "Tip" + std::to_string(random.Range(0, kSplashTips)) : random.Pick(kOtherTips));
}

void InfoTooltipUI::Show(const std::string& title, const std::string& text, Vec2 position,
                         InfoTooltipArrowPosition arrow) {
  if (ActiveSelf()) return Hide();
  Position = position;
  SetLocalizedStringOrText(Title, "InfoTable", title);
  SetLocalizedStringOrText(Text, "InfoTable", text);
  SetArrowPosition(arrow);
  SetActive(true);
  node().SetLocalScale(1);
  Rebuild(node());
  node().SetPosition({position, 0});
  KeepOnScreen();
  node().SetLocalScale(0);
  tween::Scale(node(), 1, kBubbleSeconds);
  shown_in_frame_ = world().FrameCount();
}

void InfoTooltipUI::ShowBeside(const std::string& title, const std::string& text,
                               const engine::Node& subject) {
  if (ActiveSelf()) return Hide();
  const engine::Bounds bounds = subject.CanvasBounds();
  // The arrow is a square turned on its corner, centred on the bubble's edge: its tip reaches this far out.
  const float reach = Arrow ? Arrow->Size().y * std::numbers::sqrt2_v<float> / 2 : 0;
  Show(title, text, {bounds.Center().x, bounds.max.y + reach}, InfoTooltipArrowPosition::DownCenter);
  const float ceiling = world().screen().CanvasSize().y / 2 - kTopBarHeight;
  if (Position.y + node().Size().y <= ceiling) return;
  Position = {bounds.Center().x, bounds.min.y - reach};
  SetArrowPosition(InfoTooltipArrowPosition::UpCenter);
  node().SetLocalScale(1);
  Rebuild(node());
  node().SetPosition({Position, 0});
  KeepOnScreen();
  node().SetLocalScale(0);
}

void InfoTooltipUI::Hide() {
  tween::KillAll(node());
  tween::Scale(node(), 0, kBubbleSeconds).OnComplete([this] {
    Position = Vec2(0);
    SetActive(false);
  });
}

void InfoTooltipUI::Update() {
  const auto& touches = world().input().Touches();
  const bool pressed = std::ranges::count(touches, engine::TouchPhase::Began, &engine::Touch::phase) > 0;
  if (pressed && world().FrameCount() > shown_in_frame_) Hide();
}

void InfoTooltipUI::SetArrowPosition(InfoTooltipArrowPosition arrow) const {
  if (arrow == InfoTooltipArrowPosition::None)
    arrow = ArrowFor(Position * world().screen().PixelsPerUnit(), world().screen().pixels);
  const auto index = static_cast<std::size_t>(arrow) - 1;
  if (index >= kArrowPoints.size()) return;
  const Vec2 point = kArrowPoints[index];
  node().frame().pivot = Arrow->frame().anchor_min = Arrow->frame().anchor_max = point;
  Arrow->SetAnchoredPosition(Vec2(0));
}

// The bubble slides sideways along its arrow, which goes on pointing at the subject.
void InfoTooltipUI::KeepOnScreen() const {
  const engine::Bounds bubble = node().CanvasBounds();
  const float edge = world().screen().CanvasSize().x / 2 - kMargin;
  const float shift = std::max(0.0f, -edge - bubble.min.x) + std::min(0.0f, edge - bubble.max.x);
  node().SetPosition({Position.x + shift, Position.y, 0});
  Arrow->SetAnchoredPosition({-shift, 0});
}

void UiTooltipUI::Show(const std::string& text, Vec2 position) {
  if (ActiveSelf()) return;
  node().SetPosition({position, 0});
  SetLocalizedStringOrText(Text, "MessageBoxTable", text);
  Background->color.a = Text->color.a = 0;
  SetActive(true);
  const float fade_out = Duration - kHintFadeSeconds;
  tween::Sequence(*this)
      .Unscaled()
      .Join(tween::Fade(*Background, kHintOpacity, kHintFadeSeconds))
      .Join(tween::Fade(*Text, 1, kHintFadeSeconds))
      .Join(tween::Move(node(), {position.x, position.y + static_cast<float>(Distance), 0}, Duration))
      .Insert(fade_out, tween::Fade(*Background, 0, kHintFadeSeconds))
      .Insert(fade_out, tween::Fade(*Text, 0, kHintFadeSeconds))
      .OnComplete([this] { SetActive(false); });
}

Element Layout(TooltipUI& tip) {
  return Row(kGap, Icon("emoji/light-bulb", 52), Paragraph(kBody).Bind(tip.Text))
      .Named("TooltipUI")
      .Padding({kWideGap, 14})
      .Width(880)
      .Background(kGlass);
}

// Dark, because the help texts colour their words for the dark panels they also appear on; darker than
// those panels and ringed in turquoise, so that the bubble stands apart from what it explains, with a gold
// heading over white words.
Element Layout(InfoTooltipUI& bubble) {
  BoxStyle face = kPaper;
  face.fill = kInk;
  face.border = 3;
  face.border_color = kTurquoise;
  face.shadow = 20;
  TextStyle heading = kSubheading;
  heading.color = kGold;
  return Column(6,
                Panel(kFlat)
                    .Named("Arrow")
                    .Tint(kTurquoise)
                    .Size(24)
                    .Rotated(45)
                    .CenterAt(kBottom)
                    .Bind(bubble.Arrow),
                Label(heading).Bind(bubble.Title), Paragraph(kLead).Bind(bubble.Text))
      .Named("InfoTooltipUI")
      .Padding({kWideGap, 20})
      .Width(460)
      .Background(face)
      .Hidden();
}

// Light paper in a turquoise ring with navy words: it reads over the greyed court of a refused drop and over
// bright cards alike.
Element Layout(UiTooltipUI& hint) {
  BoxStyle face = kPaper;
  face.border = 3;
  face.border_color = kTurquoise;
  face.shadow = 20;
  return Row(0, Label(kPaperTitle).Bind(hint.Text))
      .Named("UiTooltipUI")
      .Padding({36, 18})
      .Background(face)
      .Bind(hint.Background)
      .Hidden();
}

}  // namespace screens
