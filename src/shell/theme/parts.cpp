/*
 * Composes the interface's shared parts from engine elements and the theme's styles. Small
 * builders return elements that larger ones refine: the wide buttons start from one face, the text
 * inputs from one field, and the dialogs from one panel with a ribbon. Dialogs and pages come out
 * hidden, so whoever uses them must show them. Rows run from the right, so the order of children
 * decides which end a picture stands at.
 */
#include "shell/theme/parts.h"

#include <algorithm>
#include <array>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/view3d.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kRibbonHeight = 76;
constexpr float kButtonIcon = 40;
constexpr float kFieldIcon = 34;
constexpr float kCloseFace = 58;
constexpr float kInfoFace = 36;
/// The room a filled field's caption takes above its typed text.
constexpr float kUnderFilledLabel = 22;

Element WithEntry(const Element& label, const std::string& key) {
  return key.empty() ? label : label.Entry("UiTable", key);
}

/// A small face in the middle of a touch area.
Element SmallButton(std::string name, BoxStyle style, float side, const std::string& icon) {
  // The style is a copy, so the theme's constant stays as it is. The bevel shrinks with the face:
  // 58 / 12 is about 4.8, and 36 / 12 is 3.
  style.radius = kRound;
  style.bevel = side / 12;
  const Element face =
      Row(0, Icon(icon, side * 0.55f)).Padding({0, 0, 0, style.bevel}).Size(side).Background(style);
  // The touch area keeps its 72 units however small the face is.
  return Group(std::move(name), face).Size(kTouch);
}

// Builds the common body of all inputs: placeholder, filled caption and typed text lie over one
// another in one clipped area. With one line, the top inset of 22 moves the middle of the typed
// text down by 11 units; with several, text starts at the top and wraps.
Element Field(std::string name, const std::string& placeholder_key, bool multiline) {
  const auto typed = [multiline](Text& text) {
    text.align = TextAlign::Right;
    text.top_aligned = multiline;
    text.SetWrap(multiline);
  };
  const Element caret = Panel(kFlat).Named("Caret").Tint(kGold).Size(2, 30).Hidden();
  // Once a field of one line is filled, its name stays at the right, where it was read, as a small caption
  // above the typed text.
  const Element filled = Caption(kCaption, multiline ? "" : placeholder_key)
                             .Named("FilledLabel")
                             .With<Text>([](Text& text) {
                               text.align = TextAlign::Right;
                               text.top_aligned = true;
                             })
                             .Stretch({2, -6, 2, 2})
                             .Hidden();
  // The typed text of a field of one line sits a little below the middle, clear of that caption.
  const Element typed_line =
      Group("TypedLine", Label(kBody).Named("Typed").With<Text>(typed).Stretch(2).Children(caret))
          .Stretch(multiline ? Insets(0) : Insets(0, kUnderFilledLabel, 0, 0));
  const Element area =
      Group("Area", Caption(kPlaceholder, placeholder_key).Named("Placeholder").With<Text>(typed).Stretch(2),
            filled, typed_line);
  return Row(kSmallGap, area.Fill().Clip())
      .Named(std::move(name))
      .Padding({kGap, kSmallGap})
      .FillWidth()
      .Background(kField)
      .With<InputField>([multiline](InputField& field) {
        // The control finds its parts by the names given above. Each result is used at once, so a
        // renamed node must be renamed here too.
        field.label = field.node().FindDescendant("Typed")->Get<Text>();
        field.label->SetLiteral(true);
        field.placeholder = field.node().FindDescendant("Placeholder")->Get<Text>();
        // A field of several lines has an empty filled caption and does not hand it to the
        // control.
        if (!multiline) field.filled_label = field.node().FindDescendant("FilledLabel")->Get<Text>();
        field.caret = field.node().FindDescendant("Caret");
        field.multiline = multiline;
        if (multiline) field.max_length = 1000;
      });
}

}  // namespace

Element Caption(const TextStyle& style, const std::string& key) { return WithEntry(Label(style), key); }

Element Passage(const TextStyle& style, const std::string& key) { return WithEntry(Paragraph(style), key); }

bool PointsForward(const std::string& sprite) {
  // Drawn pointing right, the way a left-to-right reader goes on; here going on is to the left.
  static constexpr std::array kForward{"icon/sign-in-bold", "icon/sign-out-bold",
                                       "icon/paper-plane-right-fill", "icon/paper-plane-tilt-fill"};
  // The whole sprite path must match, so a new forward-pointing picture needs its own entry in the
  // list.
  return std::ranges::find(kForward, sprite) != kForward.end();
}

Element Icon(const std::string& sprite, float side) {
  const Element icon = Picture(sprite).Named("Icon").Size(side);
  return PointsForward(sprite) ? icon.Mirrored() : icon;
}

Element Amount(const std::string& sprite, const TextStyle& style) {
  // The picture grows with the text: a style of size 20 gives a side of 26.
  return Row(6, Icon(sprite, style.size * 1.3f), Label(style)).Named("Amount");
}

Element Pill(const std::string& sprite, const TextStyle& style) {
  // The picture comes first and so stands at the right, where the padding is 10; the text's end at
  // the left gets 16.
  return Amount(sprite, style).Named("Pill").Padding({kGap, 5, 10, 5}).Background(kPill);
}

Element Divider() { return Panel(kDivider).Named("Divider").FillWidth().Height(2); }

// The bottom padding equals the bevel, so the contents are centred on the visible face and not on
// the whole box. With a bevel of 7, 65 of the 72 units remain.
Element ButtonFace(std::string name, const BoxStyle& style) {
  return Row(10)
      .Named(std::move(name))
      .Padding({kGap, 0, kGap, style.bevel})
      .Size(kButtonWidth, kTouch)
      .Background(style);
}

Element TextButton(std::string name, const BoxStyle& style, const std::string& key, const std::string& icon) {
  const Element face = ButtonFace(std::move(name), style);
  // The picture goes in before the caption, which puts it at the right of the text; an empty name
  // adds none.
  return (icon.empty() ? face : face.Children(Icon(icon, kButtonIcon))).Children(Caption(kHeading, key));
}

Element TextButtonToLeft(std::string name, const BoxStyle& style, const std::string& key,
                         const std::string& icon) {
  return ButtonFace(std::move(name), style).Children(Caption(kHeading, key), Icon(icon, kButtonIcon));
}

Element IconButton(std::string name, const BoxStyle& style, const std::string& icon) {
  // Replaces the common face's padding and width to make a square; a caller can still widen it, as
  // the page's back button does.
  return ButtonFace(std::move(name), style)
      .Padding({0, 0, 0, style.bevel})
      .Size(kTouch)
      .Children(Icon(icon, kButtonIcon));
}

// The sprite is not in the list of `PointsForward`, so `Icon` leaves it as drawn and it is
// mirrored here.
Element SkipButton() {
  // Forward, for a reader from the right, points left: the arrow stands at the button's left end.
  return ButtonFace("Skip", kSecondary)
      .Children(Caption(kHeading, "Skip"), Icon("icon/skip-forward-fill", kButtonIcon).Mirrored())
      .Size(kSkipWidth, kTouch)
      .Anchor(kTopLeft, kSkipLeft, -kSkipTop);
}

Element CloseButton() {
  // The centre lies 14 units inside both edges of the corner, so the face of 58 sticks out by 15
  // and the touch area of 72 by 22.
  return SmallButton("Close", kDanger, kCloseFace, "icon/x-bold").CenterAt(kTopLeft, 14, -14);
}

Element InfoButton() { return SmallButton("Info", kSecondary, kInfoFace, "icon/question-mark-bold"); }

Element TextField(std::string name, const std::string& placeholder_key, const std::string& icon) {
  // `Children` puts the mark after the text area, so it is moved to index 0 to stand at the right,
  // where reading starts.
  const Element mark =
      Icon(icon, kFieldIcon).Tint(kTurquoise).Do([](engine::Node& node) { node.SetSiblingIndex(0); });
  return Field(std::move(name), placeholder_key, false).Height(kTouch).Children(mark);
}

Element PasswordField(std::string name, const std::string& placeholder_key) {
  // The field is already wired up by then; this second step only turns masking on.
  return TextField(std::move(name), placeholder_key, "icon/lock-key-fill")
      .With<InputField>([](InputField& field) { field.masked = true; });
}

Element TextArea(std::string name, const std::string& placeholder_key, float height) {
  return Field(std::move(name), placeholder_key, true).Height(height);
}

// Centred 4 units below the parent's upper edge, the ribbon of 76 reaches 34 above it and 42
// below.
Element TitleRibbon(const Element& title, const BoxStyle& ribbon) {
  return Row(kSmallGap, title)
      .Named("Title")
      .Padding({56, 0, 56, ribbon.bevel})
      .Height(kRibbonHeight)
      .Background(ribbon)
      .CenterAt(kTop, 0, -4);
}

// The top padding is 38 + 24 = 62, which leaves 20 units between the ribbon's lower edge and the
// first child. The panel blocks the pointer, so a tap between its controls does not reach what
// lies behind.
Element Dialog(std::string name, float width, const Element& title, const BoxStyle& ribbon) {
  return Column(kGap, TitleRibbon(title, ribbon))
      .Named(std::move(name))
      .Padding({32, kRibbonHeight / 2 + kWideGap, 32, 34})
      .Width(width)
      .Background(kPanel)
      .BlocksPointer()
      .Hidden();
}

Element Dialog(std::string name, float width, const std::string& title_key, engine::Action close) {
  return Dialog(std::move(name), width, Caption(kTitle, title_key))
      .Children(CloseButton().OnClick(std::move(close)));
}

Element Backdrop(const std::string& sprite) {
  return Picture(sprite).Named("Backdrop").Mode(ImageMode::Cover).Stretch().BlocksPointer();
}

Element Page(std::string name, const std::string& title_key, engine::Action back, const Element& bar,
             const Element& content) {
  // The back button comes first and so stands at the right, its arrow pointing against the reading
  // direction. The spacer pushes `bar` to the left end.
  const Element top_bar =
      Row(kGap, IconButton("Back", kSecondary, "icon/arrow-right-bold").Width(88).OnClick(std::move(back)),
          Caption(kTitle, title_key).Named("Title"), Spacer(), bar);
  // The content starts 96 + 12 = 108 units down, clear of the top bar.
  return Layer(std::move(name), Backdrop(), content.Stretch({kMargin, kTopBarHeight + 12, kMargin, kGap}),
               top_bar.Named("TopBar")
                   .Padding({kMargin, 0})
                   .Height(kTopBarHeight)
                   .Anchor(kTop)
                   .StretchWidth()
                   .Background(kTopBar))
      .Hidden();
}

// Each call adds another stage under the view's node, so call it once for a view. The returned
// node is empty and stands at the stage's origin, which the camera faces from 0.9 units away.
engine::Node& BallStage(ui::View3D& view, bool still) {
  constexpr engine::Vec3 kLens{0, 0, -0.9f};
  constexpr float kFocalLength = 50;
  engine::Node& stage = view.node().AddChild("Stage");
  stage.Add<engine::Stage>();
  engine::Node& lens = stage.AddChild("Camera");
  lens.SetLocalPosition(kLens);
  // The direction is derived from the position, so a moved lens still looks at the origin.
  lens.SetLocalRotation(engine::LookRotation(-kLens));
  auto& camera = lens.Add<engine::Camera>();
  camera.focal_length = kFocalLength;
  camera.still = still;
  view.SetCamera(&camera);
  return stage.AddChild("BallModel");
}

}  // namespace screens
