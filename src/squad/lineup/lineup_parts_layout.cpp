#include "engine/ui/controls/scroll_view.h"
#include "shell/theme/parts.h"
#include "shell/widgets/tabs.h"
#include "squad/cards/player_card_ui.h"
#include "squad/club/game_item_ui.h"
#include "squad/lineup/lineup_parts.h"
#include "squad/player_info/player_info_ui.h"
#include "squad/tab_bar.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kSlotCard = 126;
constexpr float kBenchCard = 130;
constexpr engine::Vec2 kCourtArt{500, 560};
/// Slot centres from the middle of the court's area, in the order of the lineup: the net is at the top.
constexpr engine::Vec2 kSlots[] = {{110, -150},  {-250, 110}, {-70, 110}, {110, 110},
                                   {-250, -150}, {-70, -150}, {250, -150}};
/// The club's item card, four a row and two rows in view.
constexpr engine::Vec2 kLogoCard{196, 236};
constexpr int kChooserColumns = 4;
/// The dialog's own side padding.
constexpr float kDialogSides = 2 * 32;
constexpr float kChooserWidth =
    kChooserColumns * kLogoCard.x + (kChooserColumns - 1) * kGap + kDialogSides + kSmallGap;
/// Two rows in full and a strip of the next under the list's soft lower edge: the fade falls on what is
/// beyond, not on the second row's buy buttons. The strip is kept short, so that the dialog and its ribbon
/// stand clear of the screen's edges.
constexpr float kChooserPeek = 20;
constexpr float kChooserHeight = 2 * kLogoCard.y + 2 * kGap + kChooserPeek;
constexpr const char* kTitles[] = {"PostOH", "PostOP", "PostMB", "PostS", "PostL"};

Element Title(const std::string& name, const std::string& key, BenchLineupUI& bench, int tab,
              engine::Node*& field) {
  return Row(kSmallGap, Caption(kSubheading, key),
             InfoButton().Named("PostInfo").OnClick([&bench, tab] { bench.ShowPostInfo(tab); }))
      .Named(name)
      .Padding({kSmallGap, 4})
      .FillWidth()
      .Height(44)
      .Background(kRibbon)
      .Bind(field);
}

/// The bench and its shade have the corners of the info panel that covers them, so that none of them shows
/// around its corners.
BoxStyle Rounded(BoxStyle style, float radius) {
  style.radius = radius;
  return style;
}

/// A player's info panel over the whole of its side, whatever the screen's shape: nothing of the court or the
/// bench shows around it, and the two panels meet where the two sides do. It waits below the screen.
Element InfoPanel(const std::string& name) {
  return Widget<PlayerInfoUI>().Named(name).Stretch().Do(
      [](engine::Node& node) { node.SetLocalY(kParkedY); });
}

Element Cards(const std::string& name, engine::Node*& field) {
  return Grid({kBenchCard, kBenchCard * 4 / 3}, {kSmallGap, kSmallGap}, kBenchColumns)
      .Named(name)
      .Bind(field);
}

}  // namespace

Element Layout(ChooseLogoPopupUI& popup) {
  return Dialog("ChooseLogoPopupUI", kChooserWidth, "ChooseLogo", [&popup] { popup.Close(); })
      .Children(ScrollColumn(Grid(kLogoCard, {kGap, kGap}, kChooserColumns)
                                 .Named("Logos")
                                 .Children(Widget<GameItemUI>(model::GameItemType::Logo)
                                               .Named("LogoCard")
                                               .Bind(popup.LogoCollection)))
                    .Named("List")
                    .FillWidth()
                    .Height(kChooserHeight)
                    .Clip()
                    // The fade stays on the strip of the next row.
                    .Do([](engine::Node& list) {
                      if (auto* scroll = list.Get<ScrollView>()) scroll->soft_edge = kChooserPeek + kGap;
                    }));
}

Element Layout(TeamInformationUI& info) {
  const Element logo = ButtonFace("ChooseLogo", kQuiet)
                           .Size(kTouch)
                           .Padding({4, 4})
                           .Children(Picture().Named("Logo").Size(60).Bind(info.Logo),
                                     Icon("icon/pencil-simple-fill", 22).CenterAt(kBottomLeft, 10, 10))
                           .OnClick(info, &TeamInformationUI::ShowChooseLogoPopup);
  const Element rating = Row(
      kSmallGap, Icon("points/TotalRating", 36),
      Label(kNumber).Named("OverallRating").Bind(info.OverallRating),
      Picture("effects/StarEmpty")
          .Named("Stars")
          .Size(36)
          .Children(
              Picture("effects/Star").Named("Gold").Stretch().Filled(FillOrigin::Bottom).Bind(info.Stars)),
      InfoButton()
          .Named("OverallRatingInfo")
          .OnClick(info, &TeamInformationUI::ShowOverallRatingInfo)
          .Bind(info.OverallRatingInfoButton));
  const Element count = Pill("icon/users-three-fill").Named("PlayerCount").Bind(info.PlayerCount);
  const Element swap = InfoButton()
                           .Named("SwitchPlayerInfo")
                           .OnClick(info, &TeamInformationUI::ShowSwitchPlayerInfo)
                           .Bind(info.SwitchPlayerInfoButton);
  return Row(kGap, logo, rating, count, swap)
      .Named("TeamInformationUI")
      .Padding({kGap, 4})
      .Height(84)
      .Background(kPill);
}

Element Layout(CourtLineupUI& court) {
  std::vector<Element> slots;
  for (std::size_t i = 0; i < std::size(kSlots); ++i) {
    slots.push_back(Widget<PlayerCardUI>(kSlotCard)
                        .Named("Slot" + std::to_string(i))
                        .CenterAt(kCenter, kSlots[i].x, kSlots[i].y)
                        .Bind(court.CardCollection));
  }
  const engine::Vec2 out = kSlots[model::kLineupSize - 1];
  const Element marker =
      Group(
          "SwitchPlayer",
          Panel(kGlass)
              .Named("SwitchPlayerPositon")
              .Size(kSlotCard + 14, 330)
              .CenterAt(kCenter, out.x, out.y + 80)
              .Children(
                  Row(4, Icon("icon/swap-bold", 26), Caption(kCaption, "SwitchPlayer")).Anchor(kTop, 0, -10))
              .Bind(court.SwitchPlayerPositon))
          .Stretch()
          .Bind(court.SwitchPlayer);
  const Element art = Picture("lineup/Court")
                          .Named("CourtImage")
                          .Size(kCourtArt.x, kCourtArt.y)
                          .CenterAt(kCenter, -70, 0)
                          .Bind(court.CourtImage);
  return Group("CourtLineupUI", art, marker, Group("Court").Stretch().Children(slots).Bind(court.Court),
               InfoPanel("CourtInfo").Bind(court.PlayerInfo));
}

Element Layout(BenchLineupUI& bench) {
  const Element tabs =
      Widget<TabGroupUI>(Row(4, Tab("TabOH", "ShortPostOH").FillWidth(),
                             Tab("TabOP", "ShortPostOP").FillWidth(), Tab("TabMB", "ShortPostMB").FillWidth(),
                             Tab("TabS", "PostS").FillWidth(), Tab("TabL", "PostL").FillWidth())
                             .With<OneLabelSize>())
          .FillWidth()
          .Bind(bench.TabGroup);
  const Element first = Widget<PlayerCardUI>(kBenchCard).Bind(bench.CardCollection);
  const Element content =
      Column(kSmallGap, Title("TitleOH", kTitles[0], bench, 0, bench.TitleOH),
             Cards("OutsideHitters", bench.OutsideHitters).Children(first),
             Title("TitleOP", kTitles[1], bench, 1, bench.TitleOP),
             Cards("OppositeHitters", bench.OppositeHitters),
             Title("TitleMB", kTitles[2], bench, 2, bench.TitleMB),
             Cards("MiddleBlockers", bench.MiddleBlockers),
             Title("TitleS", kTitles[3], bench, 3, bench.TitleS), Cards("Setters", bench.Setters),
             Title("TitleL", kTitles[4], bench, 4, bench.TitleL), Cards("Liberos", bench.Liberos),
             Row(kSmallGap, Icon("menu/Lock", 28), Caption(kSubheading, "LockedPlayers"))
                 .Named("LockedPlayersTitle")
                 .Padding({kSmallGap, 4})
                 .FillWidth()
                 .Height(44)
                 .Background(kQuiet)
                 .Bind(bench.LockedPlayersTitle),
             Cards("LockedPlayers", bench.LockedPlayers))
          .Padding({kSmallGap, kSmallGap});
  const Element list =
      ScrollColumn(content)
          .Named("Bench")
          .FillWidth()
          .FillHeight()
          .Children(Element().Named("ScrollUp").Anchor(kTopLeft, 0, -60).Bind(bench.ScrollUp),
                    Element().Named("ScrollDown").Anchor(kBottomLeft, 0, 60).Bind(bench.ScrollDown))
          .Bind(bench.Bench);
  return Group("BenchLineupUI",
               Column(kSmallGap, tabs, list)
                   .Stretch()
                   .Padding({kSmallGap, kSmallGap})
                   .Background(Rounded(kGlass, kPanel.radius)),
               Panel(Rounded(kShade, kPanel.radius))
                   .Named("BenchDeactivePanel")
                   .Stretch()
                   .BlocksPointer()
                   .Hidden()
                   .Bind(bench.BenchDeactivePanel),
               InfoPanel("BenchInfo").Bind(bench.PlayerInfo));
}

}  // namespace screens
