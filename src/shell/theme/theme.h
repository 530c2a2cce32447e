/// Every colour, text style, panel and measure of the interface. Screens name these and write none of their
/// own.
#pragma once

#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/text.h"

namespace theme {

using engine::Color;
using ui::BoxStyle;
using ui::TextStyle;

// Measures, in canvas units.
inline constexpr float kSmallGap = 8;
inline constexpr float kGap = 16;
inline constexpr float kWideGap = 24;
inline constexpr float kMargin = 24;
inline constexpr float kTouch = 72;
inline constexpr float kButtonWidth = 232;
inline constexpr float kTopBarHeight = 96;
inline constexpr float kRound = 1000;

// Direction. Rows, tracks and bars run from the right, where a Persian reader starts: a bar fills from its
// right edge, and a mark at a share of a track stands that far in from the right.
inline constexpr ui::FillOrigin kReadingStart = ui::FillOrigin::Right;
/// The horizontal anchor, from the track's left edge, of a mark at `share` of the way along.
constexpr float AlongTrack(float share) { return 1 - share; }

// Colours.
inline constexpr Color kInk = Color::Hex(0x071233);
inline constexpr Color kNavy = Color::Hex(0x0B1B45);
inline constexpr Color kBlue = Color::Hex(0x2F8BFF);
inline constexpr Color kTurquoise = Color::Hex(0x2BE0DA);
inline constexpr Color kGold = Color::Hex(0xFFD23F);
inline constexpr Color kOrange = Color::Hex(0xFF8A2B);
inline constexpr Color kGreen = Color::Hex(0x5CE66B);
inline constexpr Color kRed = Color::Hex(0xFF5A5F);
inline constexpr Color kPurple = Color::Hex(0xB778FF);
inline constexpr Color kWhite = engine::kWhite;
inline constexpr Color kMist = Color::Hex(0xB4CDF5);
inline constexpr Color kFaint = Color::Hex(0x7890C4);
inline constexpr Color kLocked = Color::Hex(0x8088A0);

// Text: Lalezar for titles and numbers, Vazirmatn for reading.
constexpr TextStyle Display(float size, Color color = kWhite) {
  return {.font = "Lalezar_400Regular",
          .size = size,
          .color = color,
          .outline = size < 30   ? 1.5f
                     : size < 50 ? 2.5f
                                 : 4,
          .drop = size < 30 ? 1.5f : 3,
          .outline_color = kInk,
          .line_height = 1.3f};
}
constexpr TextStyle Reading(float size, Color color = kWhite) {
  return {.size = size, .color = color, .line_height = 1.6f};
}
constexpr TextStyle Strong(float size, Color color = kWhite) {
  return {.font = "Vazirmatn-Bold", .size = size, .color = color};
}

inline constexpr TextStyle kHero = Display(80, kGold);
inline constexpr TextStyle kBanner = Display(56);
inline constexpr TextStyle kTitle = Display(40);
inline constexpr TextStyle kHeading = Display(30);
inline constexpr TextStyle kSubheading = Display(24);
inline constexpr TextStyle kTag = Display(20);
/// A time left, whose unit letters are drawn at four fifths: those stay at the least size.
inline constexpr TextStyle kCountdown = Display(23);
inline constexpr TextStyle kBigNumber = Display(48, kGold);
/// The points of the set in play, read from across the room.
inline constexpr TextStyle kScore = Display(68, kGold);
inline constexpr TextStyle kNumber = Display(28);
inline constexpr TextStyle kLead = Reading(26);
inline constexpr TextStyle kBody = Reading(22);
inline constexpr TextStyle kBodyStrong = Strong(22);
inline constexpr TextStyle kCaption = Reading(18, kMist);
inline constexpr TextStyle kCaptionStrong = Strong(18);
/// On `kPaper`.
inline constexpr TextStyle kPaperTitle = Strong(24, kNavy);
inline constexpr TextStyle kPaperBody = Reading(21, kNavy);
inline constexpr TextStyle kPlaceholder = Reading(22, kFaint);

// Panels.
/// A dialog or a large card that stands over the background.
inline constexpr BoxStyle kPanel{.fill = {Color::Hex(0x1D4BA8), Color::Hex(0x10286B)},
                                 .radius = 30,
                                 .border = 3,
                                 .border_color = {Color::Hex(0x6FC4FF), Color::Hex(0x2452B5)},
                                 .bevel = 8,
                                 .bevel_color = Color::Hex(0x081748),
                                 .shadow = 22};
/// A tile or a list row on a panel or on the background.
inline constexpr BoxStyle kCard{.fill = {Color::Hex(0x2A62CC), Color::Hex(0x1B459F)},
                                .radius = 18,
                                .border = 2,
                                .border_color = {kWhite.WithAlpha(0.35f), kWhite.WithAlpha(0.05f)},
                                .bevel = 5,
                                .bevel_color = Color::Hex(0x0C2466)};
constexpr BoxStyle Card(Color top, Color bottom, Color edge) {
  BoxStyle style = kCard;
  style.fill = {top, bottom};
  style.bevel_color = edge;
  return style;
}
/// The user's own row, the best offer, the prize in reach.
inline constexpr BoxStyle kGoldCard = Card(Color::Hex(0xFFC83A), Color::Hex(0xE88A12), Color::Hex(0x8F4A05));
inline constexpr BoxStyle kGreenCard = Card(Color::Hex(0x2FB86A), Color::Hex(0x17864C), Color::Hex(0x0B4F2C));
inline constexpr BoxStyle kRedCard = Card(Color::Hex(0xD9475A), Color::Hex(0xA12741), Color::Hex(0x5F1226));
inline constexpr BoxStyle kPurpleCard =
    Card(Color::Hex(0x8A52E8), Color::Hex(0x5528B0), Color::Hex(0x2E1370));
inline constexpr BoxStyle kTealCard = Card(Color::Hex(0x19BDC4), Color::Hex(0x0B7F9E), Color::Hex(0x06475F));
/// A sunken area that holds a list or a picture.
inline constexpr BoxStyle kWell{.fill = {kInk.WithAlpha(0.62f), kInk.WithAlpha(0.45f)},
                                .radius = 20,
                                .border = 2,
                                .border_color = {kInk.WithAlpha(0.5f), kWhite.WithAlpha(0.14f)}};
/// See-through, over a picture or the match.
inline constexpr BoxStyle kGlass{.fill = kInk.WithAlpha(0.72f),
                                 .radius = 20,
                                 .border = 2,
                                 .border_color = {kWhite.WithAlpha(0.28f), kWhite.WithAlpha(0.08f)}};
/// Over the match, where it must read at a glance: the crowd does not show through.
inline constexpr BoxStyle kBoard{.fill = {kNavy.WithAlpha(0.95f), kInk.WithAlpha(0.95f)},
                                 .radius = 20,
                                 .border = 2,
                                 .border_color = {kWhite.WithAlpha(0.4f), kWhite.WithAlpha(0.1f)},
                                 .shadow = 10};
/// The score's own box on a board.
inline constexpr BoxStyle kScoreWell{.fill = {Color::Hex(0x02081C), kInk},
                                     .radius = 14,
                                     .border = 2,
                                     .border_color = {kGold.WithAlpha(0.6f), kGold.WithAlpha(0.2f)}};
/// Behind a counter, a timer or a short tag.
inline constexpr BoxStyle kPill{
    .fill = kInk.WithAlpha(0.75f), .radius = kRound, .border = 2, .border_color = kWhite.WithAlpha(0.18f)};
/// Speech bubbles and tooltips.
inline constexpr BoxStyle kPaper{.fill = {kWhite, Color::Hex(0xE2EEFF)}, .radius = 20, .shadow = 14};
inline constexpr BoxStyle kRibbon{.fill = {Color::Hex(0x2FE0DC), Color::Hex(0x0E9BC4)},
                                  .radius = 20,
                                  .border = 2,
                                  .border_color = {kWhite.WithAlpha(0.7f), kWhite.WithAlpha(0.1f)},
                                  .bevel = 6,
                                  .bevel_color = Color::Hex(0x075A82),
                                  .gloss = 0.22f,
                                  .shadow = 8};
inline constexpr BoxStyle kField{.fill = {Color::Hex(0x081541), Color::Hex(0x0D2160)},
                                 .radius = 16,
                                 .border = 2,
                                 .border_color = Color::Hex(0x3F74D8)};
inline constexpr BoxStyle kTopBar{.fill = {kInk.WithAlpha(0.85f), kInk.WithAlpha(0.35f)}};
inline constexpr BoxStyle kShade{.fill = kInk.WithAlpha(0.78f)};
/// Around what the coach points at: darker than the navy it lies on, so that half of it dims a popup too.
inline constexpr BoxStyle kHighlightShade{.fill = Color::Hex(0x02081C).WithAlpha(0.5f)};
inline constexpr BoxStyle kDivider{.fill = kWhite.WithAlpha(0.16f)};
/// White, for the code to colour.
inline constexpr BoxStyle kFlat{.fill = kWhite};
inline constexpr BoxStyle kDot{.fill = kWhite, .radius = kRound};
inline constexpr BoxStyle kBadge{.fill = {Color::Hex(0xFF7070), Color::Hex(0xDE2640)},
                                 .radius = kRound,
                                 .border = 2.5f,
                                 .border_color = kWhite};
/// Round what is selected.
inline constexpr BoxStyle kSelection{.radius = 20, .border = 4, .border_color = kGold};

// Bars.
constexpr BoxStyle Bar(Color top, Color bottom) {
  return {.fill = {top, bottom}, .radius = kRound, .gloss = 0.35f};
}
inline constexpr BoxStyle kTrack = kPill;
inline constexpr BoxStyle kBlueBar = Bar(Color::Hex(0x4FEAF0), Color::Hex(0x139BE0));
inline constexpr BoxStyle kGreenBar = Bar(Color::Hex(0x92F25E), Color::Hex(0x2BB03F));
inline constexpr BoxStyle kGoldBar = Bar(Color::Hex(0xFFE25C), Color::Hex(0xF79A14));
inline constexpr BoxStyle kRedBar = Bar(Color::Hex(0xFF8577), Color::Hex(0xDE2640));

// Buttons: gold for the one main action, green to confirm, red to warn.
constexpr BoxStyle Key(Color top, Color bottom, Color edge) {
  return {.fill = {top, bottom},
          .radius = 18,
          .border = 2,
          .border_color = {kWhite.WithAlpha(0.6f), kWhite.WithAlpha(0.08f)},
          .bevel = 7,
          .bevel_color = edge,
          .gloss = 0.26f,
          .shadow = 6};
}
inline constexpr BoxStyle kPrimary = Key(Color::Hex(0xFFD93B), Color::Hex(0xFA9A12), Color::Hex(0xA85606));
inline constexpr BoxStyle kSecondary = Key(Color::Hex(0x4AA8FF), Color::Hex(0x1F63E0), Color::Hex(0x103A94));
inline constexpr BoxStyle kConfirm = Key(Color::Hex(0x7BE352), Color::Hex(0x25A83A), Color::Hex(0x126622));
inline constexpr BoxStyle kDanger = Key(Color::Hex(0xFF7468), Color::Hex(0xDB2A3E), Color::Hex(0x85132A));
/// For what costs gems or a video.
inline constexpr BoxStyle kSpecial = Key(Color::Hex(0xC381FF), Color::Hex(0x7A36E0), Color::Hex(0x441A8C));
inline constexpr BoxStyle kQuiet = Key(Color::Hex(0x2C4C9A), Color::Hex(0x1A3178), Color::Hex(0x0B1A4C));
/// A button that cannot be pressed now: a slate face that still lets its words be read.
inline constexpr BoxStyle kClosed = Key(Color::Hex(0x6E7A96), Color::Hex(0x4C5773), Color::Hex(0x2A3148));
/// The main action's key on a card of `card`'s style: gold, or green where the card is gold itself.
constexpr const BoxStyle& KeyOn(const BoxStyle& card) { return &card == &kGoldCard ? kConfirm : kPrimary; }
inline constexpr BoxStyle kTabOn = kRibbon;
inline constexpr BoxStyle kTabOff = kQuiet;

}  // namespace theme
