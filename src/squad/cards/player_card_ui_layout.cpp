#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "shell/theme/parts.h"
#include "shell/widgets/progress_bar_ui.h"
#include "squad/cards/player_card_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

// The card art is drawn 150 by 200; places on it are measured from its upper left corner, y down.
constexpr engine::Vec2 kArt{150, 200};
constexpr const char* kRarities[] = {"Rki", "Pro", "Str"};
/// The portrait's place on the art.
constexpr engine::Vec2 kPortraitAt{38, 12}, kPortraitSize{108, 127};
/// The post badge's art is 64 by 44 with letters 29 high: drawn at least 44/29 of the least text size high,
/// its letters read at that size.
constexpr engine::Vec2 kPostArt{64, 44};
constexpr float kPostLetters = 29;
/// The way to the player's page: its face, drawn on the portrait's lower right corner over the shoulder and
/// clear of the face, and its icon, both at most this large.
constexpr float kFullInfoFace = 30;
constexpr float kFullInfoIcon = 18;
/// The badge of a card just won hangs from the top, halfway between the rating and the level circle and
/// clear of both, over the hair, where it covers neither the face nor a figure: its middle across, and its
/// upper edge.
constexpr engine::Vec2 kFreshBadge{75, 2};
/// How far the touch area reaches past the card's edge: half the smallest gap between two cards.
constexpr float kFullInfoOutside = theme::kSmallGap / 2;

/// At (x, y) from the upper left corner of the art.
Element At(const Element& element, float x, float y, float width, float height) {
  return element.Anchor(kTopLeft, x, -y).Size(width, height);
}

SpriteList Sprites(engine::Assets& assets, const std::string& prefix) {
  SpriteList sprites;
  for (const char* rarity : kRarities) {
    const std::string name = prefix + rarity;
    sprites.push_back({name, assets.FindSprite("cards/" + name)});
  }
  return sprites;
}

/// The measures of the art at one scale. The art is drawn scaled, but its texts never under the least size
/// on the canvas: a smaller card gives them more of its art, and lays its parts out around them.
struct Measures {
  explicit Measures(float scale)
      : least(TextStyle{}.min_size / scale),
        post{std::max(24.0f, least * kPostArt.y / kPostLetters) * kPostArt.x / kPostArt.y,
             std::max(24.0f, least * kPostArt.y / kPostLetters)},
        bar(std::max(23.0f, least + 5)),
        face(std::min(kFullInfoFace, kFullInfoFace * scale) / scale) {}

  /// A theme style that reads on the canvas: at least the least size there, and never fitted below it.
  TextStyle Readable(TextStyle style) const {
    style.size = std::max(style.size, least);
    style.min_size = std::max(style.min_size, least);
    return style;
  }

  float PostX() const { return std::max(30.0f, 5 + post.x / 2); }
  float FlagY() const { return 50 + post.y + 6; }
  /// The level bar grows about its middle.
  float BarY() const { return 169 - (bar - 23) / 2; }
  /// The middle of the face of the way to the player's page.
  engine::Vec2 FullInfo() const {
    const float radius = face / 2;
    return {kPortraitAt.x + kPortraitSize.x - radius - 2, kPortraitAt.y + kPortraitSize.y - radius + 4};
  }

  /// The least text size on the canvas, in units of the art.
  float least;
  engine::Vec2 post;
  float bar;
  float face;
};

Element Face(PlayerCardUI& card, const Measures& art) {
  const Element rating =
      At(Label(art.Readable(kNumber)).Named("OverallRating"), 10, 12, 36, 34).Bind(card.OverallRating);
  const Element post = Picture()
                           .Named("PlayerPost")
                           .CenterAt(kTopLeft, art.PostX(), -(50 + art.post.y / 2))
                           .Size(art.post.x, art.post.y)
                           .Bind(card.PlayerPost);
  const Element flag = At(Picture().Named("Country"), 14, art.FlagY(), 32, 24).Bind(card.Country);
  const Element name = At(Label(art.Readable(kBodyStrong)).Named("Name"), 10, 139, 130, 27).Bind(card.Name);
  const Element level =
      At(Picture().Named("LevelCircle"), 104, 4, 42, 42)
          .Bind(card.LevelCircle)
          .Children(Label(art.Readable(kTag)).Named("LevelText").Stretch({0, 0, 0, 3}).Bind(card.LevelText));
  const TextStyle counter = art.Readable(kTag);
  const Element count = At(Widget<ProgressBarUI>(ProgressBarUI::Look{.upgrade_bar = true}), 14,
                           art.BarY() + 2, 122, art.bar - 4)
                            .Background(BoxStyle{})
                            .Do([counter](engine::Node& node) {
                              const auto* bar = node.Get<ProgressBarUI>();
                              if (bar && bar->AmountText) bar->AmountText->SetStyle(counter);
                            })
                            .Bind(card.PlayerCards);
  // Over the bar's far end, inside the card's frame.
  constexpr float kUpgrade = 34;
  const Element upgrade = Icon("menu/Upgrade", kUpgrade)
                              .Named("UpgradeImage")
                              .CenterAt(kTopLeft, kUpgrade / 2 + 2, -(art.BarY() + art.bar / 2));
  const TextStyle tag = art.Readable(kTag);
  const Element fresh = Row(0, Caption(tag, "NewCard"))
                            .Named("ExtraInfo")
                            .Padding({3, 0})
                            .Height(std::max(26.0f, tag.size + 6))
                            .Background(kBadge)
                            .Anchor(kTopLeft, kFreshBadge.x, -kFreshBadge.y)
                            .Pivot(kTop)
                            .Hidden();
  return Group("AllObjects",
               At(Picture().Named("Picture").Mode(ImageMode::Cover), kPortraitAt.x, kPortraitAt.y,
                  kPortraitSize.x, kPortraitSize.y)
                   .Bind(card.Picture),
               rating, post, flag, name, level,
               At(Picture().Named("LevelBar"), 11, art.BarY(), 128, art.bar).Bind(card.LevelBarImage), count,
               upgrade.Bind(card.UpgradeImage), fresh.Bind(card.ExtraInfo))
      .Stretch()
      .Bind(card.AllObjects);
}

}  // namespace

Element Layout(PlayerCardUI& card, float width) {
  const float scale = width / kArt.x;
  const Measures measures(scale);
  const Element selection = Panel(kSelection)
                                .Named("SelectedObject")
                                .Stretch({-4, -4, -4, -4})
                                .Hidden()
                                .Children(Picture()
                                              .Named("SelectedBackground")
                                              .Stretch()
                                              .Additive()
                                              .Opacity(0.4f)
                                              .Bind(card.SelectedBackground))
                                .Bind(card.SelectedObject);
  const Element art =
      Group("Art", Picture().Named("Background").Stretch().Bind(card.Background), Face(card, measures),
            At(Picture("cards/Unknown").Named("UnknownPlayerImage"), 11, 11, 128, 128)
                .Hidden()
                .Bind(card.UnknownPlayerImage),
            Picture().Named("DeactiveImage").Stretch().Bind(card.DeactiveImage), selection)
          .Size(kArt.x, kArt.y)
          .CenterAt(kCenter)
          .Scaled(scale);
  // The way to the player's full page and skill tree; only a card the lineup hosts shows it. Its face sits on
  // the portrait's shoulder; the finger finds it in a touch area that reaches from the gap beside the card to
  // short of its middle, so that the card's own tap and the next card's keep their room.
  const float reach = std::min(kTouch, width / 2 - kFullInfoOutside);
  const engine::Vec2 middle = measures.FullInfo() * scale;
  const float face_side = measures.face * scale;
  const Element face =
      Row(0, Icon("icon/tree-structure-fill", std::min(kFullInfoIcon, kFullInfoIcon * scale)))
          .Named("Face")
          .Padding({0, 0, 0, kSecondary.bevel * face_side / kFullInfoFace})
          .Size(face_side)
          .Background(kSecondary)
          .CenterAt(kRight, -(width - middle.x) - kFullInfoOutside, 0);
  const Element full = Group("FullInfo", face)
                           .Size(reach + kFullInfoOutside, kTouch)
                           .CenterAt(kTopRight, kFullInfoOutside - (reach + kFullInfoOutside) / 2, -middle.y)
                           .Hidden()
                           .OnClick(card, &PlayerCardUI::OpenPlayerInfoMenu)
                           .Bind(card.PlayerInfoMenuButton);
  return Group("PlayerCardUI", art, full)
      .Size(kArt.x * scale, kArt.y * scale)
      .Do([&card](engine::Node& node) {
        engine::Assets& assets = node.world().assets();
        card.BackgruondSpriteCollection = Sprites(assets, "PlayerCard");
        card.LevelBarSpriteCollection = Sprites(assets, "LevelBar");
        card.LevelCircleSpriteCollection = Sprites(assets, "Circle");
      })
      .OnClick(card, &PlayerCardUI::Click);
}

}  // namespace screens
