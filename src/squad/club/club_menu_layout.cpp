#include "engine/ui/controls/scroll_view.h"
#include "shell/settings/feedback_popup.h"
#include "shell/theme/parts.h"
#include "shell/widgets/switches.h"
#include "shell/widgets/tabs.h"
#include "squad/club/club_menu.h"
#include "squad/club/club_parts.h"
#include "squad/club/game_item_ui.h"

namespace screens {
using namespace ui;
using namespace theme;
using model::GameItemType;

namespace {

constexpr engine::Vec2 kCardCell{196, 236};
constexpr float kShowcaseWidth = 400;

Element Tabs(ClubMenu& menu) {
  return Widget<TabGroupUI>(Row(kSmallGap, Tab("Kits", "ClubKits", "icon/t-shirt-fill"),
                                Tab("Logos", "ClubLogos", "icon/shield-fill"),
                                Tab("Balls", "ClubBalls", "emoji/volleyball"),
                                Tab("Packs", "ClubPacks", "icon/package-fill")))
      .Named("Tabs")
      .Bind(menu.TabGroup);
}

/// On: the home kit. The knob slides to the right when on, so the home kit's name stands on the right and
/// the knob always sits beside the kit shown.
Element KitSwitch(ClubMenu& menu) {
  return Row(kSmallGap, Caption(kBodyStrong, "Kit1"),
             Widget<ToggleUI>().Named("KitToggle").Bind(menu.KitToggle), Caption(kBodyStrong, "Kit2"))
      .Named("KitToggleRow")
      .Padding({kGap, 4})
      .Height(kTouch)
      .Background(kGlass)
      .Bind(menu.KitToggleRow);
}

Element Cards(ClubMenu& menu) {
  const auto list = [](GameItemType type, std::vector<GameItemUI*>& cards, const char* name) {
    return Widget<GameItemUI>(type).Named(name).Bind(cards);
  };
  return ScrollColumn(Grid(kCardCell, {kGap, kGap})
                          .Named("Contents")
                          // No room over the first row: every row comes to rest with its top on the window's.
                          .Padding({kSmallGap, 0, kSmallGap, kSmallGap})
                          .Children(list(GameItemType::Kit, menu.KitCollection, "KitCard"),
                                    list(GameItemType::Logo, menu.LogoCollection, "LogoCard"),
                                    list(GameItemType::Ball, menu.BallCollection, "BallCard"),
                                    list(GameItemType::Pack, menu.PackCollection, "PackCard"))
                          .Bind(menu.Contents))
      .Named("List")
      .Fill()
      .Clip()
      // The window holds a row and a half: it comes to rest on a whole row, with no stub of the one above.
      .With<ui::ScrollView>([](ui::ScrollView& view) { view.snap = kCardCell.y + kGap; });
}

}  // namespace

Element Layout(ClubMenu& menu) {
  const Element close = TextButton("Close", kPrimary, "ClubSave", "icon/check-bold")
                            .Width(kButtonWidth)
                            .OnClick(menu, &ClubMenu::Close);
  const Element showcase = Column(kSmallGap, Widget<ClubTeamUI>().Bind(menu.ClubTeam), Spacer(),
                                  Widget<ClubCapitanUI>().Bind(menu.ClubCapitan),
                                  Row(kGap, close, FeedbackButton(model::Categories::Club)))
                               .Named("Showcase")
                               .Width(kShowcaseWidth)
                               .FillHeight();
  const Element shelf =
      // The kit switch belongs to the kits tab: it stands over the kits, and the rest keeps its place.
      Column(kGap, Tabs(menu), KitSwitch(menu), Cards(menu))
          .Named("Shelf")
          .Padding(kGap)
          .Fill()
          .Background(kPanel);
  return Layer("ClubMenu", Backdrop(),
               Row(kWideGap, showcase, shelf)
                   .Named("Body")
                   .Padding({kMargin, kTopBarHeight + kGap, kMargin, kMargin})
                   .Stretch())
      .Hidden();
}

}  // namespace screens
