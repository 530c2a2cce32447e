/*
 * Lays out the help's list, its rows and its topic pages, and binds the controls to the fields
 * that the components fill later. Rarity, Posts and PlayerPowers have hand-made pages, and the
 * other topics share one generic page. FaqItemPopupUI finds a hand-made page by its name, so that
 * name has to equal the topic's key in AllInfs.
 */
#include <array>

#include "engine/ui/controls/scroll_view.h"
#include "shell/settings/faq_popups.h"
#include "shell/theme/parts.h"
#include "squad/cards/player_card_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kPageWidth = 860;
constexpr float kPageHeight = 400;
// kListHeight is reckoned from this: four and a half rows take 4.5 x 84 = 378 of its 416 and leave
// 38 for gaps and padding. A change here calls for one there.
constexpr float kRowHeight = 84;
/// The width of the rarity page's example cards.
constexpr float kRarityCard = 120;
// The boxes share the 400 of kPageHeight with the page's heading, which leaves 80 for the heading
// and the gap below it.
constexpr float kRarityBoxHeight = 320;

Element Help(const Element& text, const std::string& key) { return text.Entry("InfoTable", key); }

/// The heading of a hand-made page, and what it is about.
Element PageHeading(const std::string& key) {
  return Column(kSmallGap, Help(Label(kHeading), key + "Title"), Help(Paragraph(kBody), key + "Info"))
      .FillWidth();
}

// The pages share one content box, so each starts hidden until ShowPopup switches on the one that
// bears the key.
Element Page(const std::string& key, const Element& body) {
  return Column(kGap, PageHeading(key), body).Named(key).Stretch().Hidden();
}

Element RarityPage(FaqItemPopupUI& popup) {
  // Each rarity shown on the game's own card, filled with a made-up player when the page opens; the three
  // boxes are as high as the tallest text needs and their tops line up.
  const auto card = [&popup](const std::string& rarity) {
    // Binding to a vector gathers the three cards in RarityCards, which ShowRaritySamples walks by
    // index. The rarity is also the start of the text keys: "Rki" gives "RkiTitle" and "RkiInfo".
    return Column(kSmallGap, Widget<PlayerCardUI>(kRarityCard).Bind(popup.RarityCards),
                  Help(Label(kSubheading), rarity + "Title"), Help(Paragraph(kCaption), rarity + "Info"))
        .Named(rarity)
        .Padding({kGap, kGap})
        .Size(250, kRarityBoxHeight)
        .Justify(Alignment::Start)
        .Background(kWell);
  };
  // This order has to match kSamples, or a card would show a player of another rarity than the
  // text below it.
  return Page("Rarity", Row(kWideGap, card("Rki"), card("Pro"), card("Str")).Align(Alignment::Start));
}

Element PostsPage() {
  // One name leads to the picture and both texts: "MB" uses "posts/PostMB", "PostMBTitle" and
  // "PostMBInfo".
  const auto post = [](const std::string& name) {
    return Row(kGap, Picture("posts/Post" + name).Size(64, 44),
               Help(Label(kBodyStrong), "Post" + name + "Title").Width(150).Align(TextAlign::Right),
               Help(Label(kCaption), "Post" + name + "Info").FillWidth().Align(TextAlign::Right))
        .Named(name)
        .Padding({kGap, 2})
        .FillWidth()
        .Height(52)
        .Background(kWell);
  };
  return Page("Posts",
              Column(kSmallGap, post("S"), post("OH"), post("MB"), post("OP"), post("L")).FillWidth());
}

Element PowersPage() {
  // Each entry becomes part of two text keys, "Serve" giving "PowerServeTitle" and
  // "PowerServeInfo", so a spelling changed here has to change in "InfoTable" too.
  static constexpr std::array kPowers{"Serve",   "Pass",    "Spike", "Recieve",      "Block",
                                      "Agility", "Stamina", "Jump",  "Communication"};
  std::vector<Element> powers;
  for (const char* power : kPowers) {
    const std::string key = std::string("Power") + power;
    powers.push_back(Column(2, Help(Label(kBodyStrong), key + "Title"), Help(Label(kCaption), key + "Info"))
                         .Named(power)
                         .Padding({kSmallGap, kSmallGap})
                         .Background(kWell));
  }
  // Nine cells stand three by three: their widths take 3 x 268 = 804 of the page's 860, and the
  // gaps have to fit in the other 56.
  return Page("PlayerPowers", Grid({268, 70}, {kSmallGap, kSmallGap}, 3).Children(powers));
}

}  // namespace

Element Layout(FaqItemButtonUI& button) {
  // The picture and the heading are left empty here, as FaqItemButtonUI::Init fills them for its
  // topic.
  return Row(kGap, Picture().Named("Icon").Size(60).Bind(button.Icon), Label(kHeading).Bind(button.Text),
             Spacer(), Icon("icon/caret-left-bold", 28).Tint(kMist))
      .Named("FaqItemButtonUI")
      .Padding({kGap, 0})
      .FillWidth()
      .Height(kRowHeight)
      .Background(kCard)
      .OnClick(button, &FaqItemButtonUI::Click);
}

// Four rows and half of the fifth, which tells that the list scrolls.
constexpr float kListHeight = 416;

Element Layout(FaqPopupUI& popup) {
  // AllInfs is empty until this layout has run. Each key is also the start of the row's title key,
  // so "Cup" takes its title from "CupTitle".
  popup.AllInfs = {"Serve", "Pass",         "Spike",  "Block",   "RiskyShot", "Lineup",
                   "Posts", "PlayerPowers", "Rarity", "Upgrade", "Packs",     "BallBasket",
                   "Cup",   "Xp",           "League", "Account"};
  // A single row is laid out; ShowPopup brings the number of rows to that of the topics it is
  // given.
  const Element rows = Column(kSmallGap, Widget<FaqItemButtonUI>().Bind(popup.Rows))
                           .Padding({kSmallGap, kSmallGap})
                           .FillWidth()
                           .Bind(popup.FaqItemButtonCollection);
  return Dialog("FaqPopupUI", 720, "HelpTitle", [&popup] { popup.Close(); })
      .Children(Group("List", ScrollColumn(rows).Bind(popup.List))
                    .FillWidth()
                    .Height(kListHeight)
                    .Background(kWell)
                    .Clip());
}

Element Layout(FaqItemUI& view) {
  const Element words = Column(kGap, Label(kHeading).Named("Title").Bind(view.Title),
                               Paragraph(kLead).Named("Info").Align(TextAlign::Right).Bind(view.Info))
                            // The heading stands over the text's first line, at the right.
                            .Align(Alignment::Start)
                            .FillWidth();
  // This name must not equal a topic's key, or ShowPopup would take the generic page for a
  // hand-made one and leave it unfilled.
  return Row(kWideGap, Picture().Named("Image").Bind(view.Image),
             Group("Text", ScrollColumn(words).Bind(view.Scroll)).Fill().Clip())
      .Named("FaqItemUI")
      .Stretch()
      .Hidden();
}

Element Layout(FaqItemPopupUI& popup) {
  // FitToPage takes its limit from this field; left at its default of 0, it would give every page
  // a height of 0.
  popup.PageHeight = kPageHeight;
  const Element content =
      Group("Content", RarityPage(popup), PostsPage(), PowersPage(), Widget<FaqItemUI>().Bind(popup.Generic))
          .Size(kPageWidth, kPageHeight)
          .Bind(popup.Content);
  // The dialog follows the page's width: 860 + 64 = 924.
  return Dialog("FaqItemPopupUI", kPageWidth + 64, "HelpTitle", [&popup] { popup.Close(); })
      .Children(content, TextButton("Understood", kPrimary, "HelpUnderstood", "icon/check-bold")
                             .OnClick(popup, &FaqItemPopupUI::Close));
}

}  // namespace screens
