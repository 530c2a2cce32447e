#include "events/prizes/prizes_ui.h"
#include "events/stories/story_item_ui.h"
#include "events/stories/story_popup_ui.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kBarHeight = 8;
constexpr float kTagIcon = 28;
constexpr float kArrowInset = 56;
/// The bars leave room for the close button.
constexpr float kBarsInset = 110;
/// Clear of the arrows at either side.
constexpr float kCaptionWidth = 1280 - 4 * kArrowInset;

/// A content template: its children are named after the members of a story's `content`.
Element PrizeTemplate() {
  return Column(kGap, Label(kHeading).Named("Title"), Widget<PrizesUI>(false, 56.0f).Named("Prize"))
      .Named("Prize")
      .Padding({kWideGap, kGap, kWideGap, kGap})
      .Background(kGlass)
      .Hidden();
}

}  // namespace

Element Layout(StoryTimerUI& timer) {
  return Panel(kTrack)
      .Named("StoryTimerUI")
      .FillWidth()
      .Height(kBarHeight)
      .Children(Panel(kGoldBar).Named("Fill").Filled(FillOrigin::Right).Stretch().Bind(timer.Fill));
}

Element Layout(StoryTagUI& tag) {
  return Row(kSmallGap, Icon("icon/user-circle-fill", kTagIcon),
             Label(kTag).Named("TagText").Bind(tag.TagText))
      .Named("StoryTagUI")
      .Padding({kGap, 6, kGap, 6})
      .Height(kTouch * 0.6f)
      .Background(kPill)
      .OnClick(tag, &StoryTagUI::ShowProfile);
}

Element Layout(StoryItemUI& item) {
  const Element words = Column(kSmallGap,
                               Row(kSmallGap)
                                   .Named("Tags")
                                   .Children(Widget<StoryTagUI>().Bind(item.Tags))
                                   .Bind(item.TagCollection),
                               Paragraph(kLead).Named("Text").FillWidth().Bind(item.Text))
                            .FillWidth();
  const Element action = TextButton("CallToAction", kPrimary, "", "icon/arrow-square-out-bold")
                             .Width(kButtonWidth + 40)
                             .OnClick(item, &StoryItemUI::CallToAction)
                             .Bind(item.CallToActionButton)
                             .Bind(item.CallToActionText);
  return Group("StoryItemUI", Picture().Named("Image").Stretch().Bind(item.Image),
               Row(kWideGap, words, action)
                   .Named("Caption")
                   .Padding({kWideGap, kGap, kWideGap, kGap})
                   .Background(kGlass)
                   .Width(kCaptionWidth)
                   .Anchor(kBottom, 0, kMargin))
      .Stretch();
}

Element Layout(StoryPopupUI& viewer) {
  const Element bars = Row(kSmallGap)
                           .Named("Timers")
                           .Children(Widget<StoryTimerUI>())
                           .Width(1280 - 2 * kBarsInset)
                           .Height(kBarHeight)
                           .Anchor(kTop, 0, -kMargin)
                           .Bind(viewer.StoryTimerCollection);
  // The shade under everything hears the presses and drags that no button takes.
  const Element shade =
      Panel(kShade)
          .Named("Shade")
          .Stretch()
          .With<StoryPressRelay>([&viewer](StoryPressRelay& relay) { relay.viewer = &viewer; })
          .With<StoryDragRelay>([&viewer](StoryDragRelay& relay) { relay.viewer = &viewer; });
  return Layer("StoryPopupUI", shade,
               Picture("backgrounds/Menu").Named("Backdrop").Mode(ImageMode::Cover).Stretch(),
               Group("Pages", Widget<StoryItemUI>()).Stretch().Bind(viewer.StoryItemCollection),
               // From the middle, where the page's picture is, so that the box keeps its place on the
               // picture at every shape: under the picture's headline, clear of its art.
               Group("Content", PrizeTemplate()).CenterAt(kCenter, -280, -70).Bind(viewer.ContentRoot), bars,
               IconButton("Previous", kQuiet, "icon/caret-left-bold")
                   .CenterAt(kLeft, kArrowInset, 0)
                   .OnClick(viewer, &StoryPopupUI::ShowPreviousStory),
               IconButton("Next", kQuiet, "icon/caret-right-bold")
                   .CenterAt(kRight, -kArrowInset, 0)
                   .OnClick(viewer, &StoryPopupUI::ShowNextStory),
               CloseButton()
                   .CenterAt(kTopLeft, kBarsInset / 2, -kBarsInset / 2)
                   .OnClick(viewer, &StoryPopupUI::Close))
      .Hidden();
}

}  // namespace screens
