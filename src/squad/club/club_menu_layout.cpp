#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout.h"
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

/// Fits the cards of a tab to the shelf. The shelf keeps one height on every tab, down to the screen's foot;
/// a row holds no more places than there are cards, so that a short row stands in the middle, and cards that
/// take less than the window stand in its middle too, rather than leaving a bare band under them.
class ShelfFit : public engine::Component {
  void LateUpdate() override {
    engine::Node* list = node().FindChild("List");
    engine::Node* cards = node().FindDescendant("Contents");
    auto* grid = cards ? cards->Get<ui::GridLayout>() : nullptr;
    auto* body = node().Parent() ? node().Parent()->Get<ui::LinearLayout>() : nullptr;
    if (!list || !grid || !body) return;
    const auto shown =
        std::ranges::count_if(cards->Children(), [](const engine::Node* card) { return card->ActiveSelf(); });
    const float inner = cards->Size().x - grid->padding.Along(0);
    const int fit =
        std::max(1, static_cast<int>((inner + grid->spacing.x) / (grid->cell.x + grid->spacing.x)));
    const int columns = std::clamp(static_cast<int>(shown), 1, fit);
    if (grid->columns != columns) grid->columns = columns;
    const float height = node().Parent()->Size().y - body->padding.Along(1);
    if (std::abs(node().Size().y - height) > 0.5f) node().SetHeight(height);
    const int rows = std::max(1, static_cast<int>((shown + columns - 1) / columns));
    const float taken =
        static_cast<float>(rows) * grid->cell.y + static_cast<float>(rows - 1) * grid->spacing.y;
    // No room over the first row of a list that scrolls: every row comes to rest with its top on the
    // window's.
    const float spare = list->Size().y - taken - kSmallGap;
    const float top = spare > 2 * grid->spacing.y ? std::floor(spare / 2) : 0;
    if (std::abs(grid->padding.top - top) > 0.5f) grid->padding.top = top;
  }
};

Element Tabs(ClubMenu& menu) {
  return Widget<TabGroupUI>(Row(kSmallGap, Tab("Kits", "ClubKits", "icon/t-shirt-fill"),
                                Tab("Logos", "ClubLogos", "icon/shield-fill"),
                                Tab("Balls", "ClubBalls", "emoji/volleyball"),
                                Tab("Packs", "ClubPacks", "icon/package-fill")))
      .Named("Tabs")
      .Bind(menu.TabGroup);
}

/// A choice between the two kits rather than a switch that is on or off: the track looks the same either way,
/// and the name of the kit shown is lit, on the knob's side.
class KitChoice : public engine::Component {
  void LateUpdate() override {
    engine::Node* toggle = node().FindChild("KitToggle");
    const ToggleUI* state = toggle ? toggle->Get<ToggleUI>() : nullptr;
    if (!state) return;
    if (state->ToggleBackground && state->ToggleBackground->node().ActiveSelf())
      state->ToggleBackground->node().SetActive(false);
    for (const auto& [name, lit] :
         {std::pair{"HomeKitName", state->Active}, std::pair{"AwayKitName", !state->Active}}) {
      if (engine::Node* caption = node().FindChild(name)) {
        if (auto* text = caption->Get<ui::Text>()) text->color = lit ? kGold : kWhite.WithAlpha(0.5f);
      }
    }
  }
};

/// On: the home kit. The knob slides to the right when on, so the home kit's name stands on the right and
/// the knob always sits beside the kit shown.
Element KitSwitch(ClubMenu& menu) {
  return Row(kSmallGap, Caption(kBodyStrong, "Kit1").Named("HomeKitName"),
             Widget<ToggleUI>().Named("KitToggle").Bind(menu.KitToggle),
             Caption(kBodyStrong, "Kit2").Named("AwayKitName"))
      .Named("KitToggleRow")
      .Padding({kGap, 4})
      .Height(kTouch)
      .Background(kGlass)
      .With<KitChoice>()
      .Bind(menu.KitToggleRow);
}

Element Cards(ClubMenu& menu) {
  const auto list = [](GameItemType type, std::vector<GameItemUI*>& cards, const char* name) {
    return Widget<GameItemUI>(type).Named(name).Bind(cards);
  };
  return ScrollColumn(Grid(kCardCell, {kGap, kGap})
                          .Named("Contents")
                          // The room over the first row is the shelf's to set (ShelfFit).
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
          .FillWidth()
          .Background(kPanel)
          .With<ShelfFit>();
  return Layer("ClubMenu", Backdrop(),
               Row(kWideGap, showcase, shelf)
                   .Named("Body")
                   .Align(Alignment::Start)
                   .Padding({kMargin, kTopBarHeight + kGap, kMargin, kMargin})
                   .Stretch())
      .Hidden();
}

}  // namespace screens
