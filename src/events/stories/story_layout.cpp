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
/// The story's picture, 16:9, the same at every screen shape: on the narrowest it leaves a column at either
/// side for the arrows and the close button, and a band above for the bars.
constexpr engine::Vec2 kStory{1056, 594};
/// The middle of a side column, from the picture's edge.
constexpr float kColumn = (1280 - kStory.x) / 4;
/// The middle of the band above the picture, from its upper edge.
constexpr float kBand = (720 - kStory.y) / 4;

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
  // The picture's own colours, blurred, reach the screen's edges behind it.
  return Group("StoryItemUI", Picture().Named("Glow").Mode(ImageMode::Stretch).Stretch().Bind(item.Glow),
               Group("Frame", Picture().Named("Image").Stretch().Bind(item.Image),
                     Row(kWideGap, words, action)
                         .Named("Caption")
                         .Padding({kWideGap, kGap, kWideGap, kGap})
                         .Background(kGlass)
                         .Anchor(kBottom, 0, kGap)
                         .StretchWidth(kWideGap, kWideGap))
                   .Size(kStory.x, kStory.y)
                   .CenterAt(kCenter))
      .Stretch();
}

Element Layout(StoryPopupUI& viewer) {
  const Element bars = Row(kSmallGap)
                           .Named("Timers")
                           .Children(Widget<StoryTimerUI>())
                           .Width(kStory.x)
                           .Height(kBarHeight)
                           .CenterAt(kCenter, 0, kStory.y / 2 + kBand)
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
               Group("Content", PrizeTemplate()).CenterAt(kCenter, -232, -68).Bind(viewer.ContentRoot), bars,
               // In the columns beside the picture, clear of its art. Rows run from the right, as the bars
               // do: the next story is to the left.
               IconButton("Next", kQuiet, "icon/caret-left-bold")
                   .CenterAt(kCenter, -(kStory.x / 2 + kColumn), 0)
                   .OnClick(viewer, &StoryPopupUI::ShowNextStory),
               IconButton("Previous", kQuiet, "icon/caret-right-bold")
                   .CenterAt(kCenter, kStory.x / 2 + kColumn, 0)
                   .OnClick(viewer, &StoryPopupUI::ShowPreviousStory),
               CloseButton()
                   .CenterAt(kCenter, -(kStory.x / 2 + kColumn), kStory.y / 2 + kBand - kColumn / 2)
                   .OnClick(viewer, &StoryPopupUI::Close))
      .Hidden();
}

}  // namespace screens
