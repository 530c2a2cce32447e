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
constexpr float kFullInfoFace = 34;
constexpr float kFullInfoIcon = 20;
/// From the card's right edge to the middle of the face.
constexpr float kFullInfoInset = 14;
/// The middle of the badge of a card just won: over the portrait's lower left corner, between the flag and
/// the name, clear of the way to the player's page on the right edge.
constexpr engine::Vec2 kFreshBadge{42, 121.5f};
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

Element Face(PlayerCardUI& card) {
  const Element rating = At(Label(kNumber).Named("OverallRating"), 10, 12, 40, 34).Bind(card.OverallRating);
  const Element post = At(Picture().Named("PlayerPost"), 13, 50, 34, 24).Bind(card.PlayerPost);
  const Element flag = At(Picture().Named("Country"), 14, 80, 32, 24).Bind(card.Country);
  const Element name = At(Label(kBodyStrong).Named("Name"), 10, 139, 130, 27).Bind(card.Name);
  const Element level =
      At(Picture().Named("LevelCircle"), 104, 4, 42, 42)
          .Bind(card.LevelCircle)
          .Children(Label(kTag).Named("LevelText").Stretch({0, 0, 0, 3}).Bind(card.LevelText));
  const Element count = At(Widget<ProgressBarUI>(ProgressBarUI::Look{.upgrade_bar = true}), 14, 171, 122, 19)
                            .Background(BoxStyle{})
                            .Bind(card.PlayerCards);
  const Element upgrade = Icon("menu/Upgrade", 34).Named("UpgradeImage").CenterAt(kTopLeft, 12, -180);
  const Element fresh = Row(0, Caption(kTag, "NewCard"))
                            .Named("ExtraInfo")
                            .Padding({kSmallGap, 0})
                            .Height(28)
                            .Background(kBadge)
                            .CenterAt(kTopLeft, kFreshBadge.x, -kFreshBadge.y)
                            .Rotated(-6)
                            .Hidden();
  return Group("AllObjects",
               At(Picture().Named("Picture").Mode(ImageMode::Cover), 38, 12, 108, 127).Bind(card.Picture),
               rating, post, flag, name, level,
               At(Picture().Named("LevelBar"), 11, 169, 128, 23).Bind(card.LevelBarImage), count,
               upgrade.Bind(card.UpgradeImage), fresh.Bind(card.ExtraInfo))
      .Stretch()
      .Bind(card.AllObjects);
}

}  // namespace

Element Layout(PlayerCardUI& card, float width) {
  const float scale = width / kArt.x;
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
  const Element art = Group("Art", Picture().Named("Background").Stretch().Bind(card.Background), Face(card),
                            At(Picture("cards/Unknown").Named("UnknownPlayerImage"), 11, 11, 128, 128)
                                .Hidden()
                                .Bind(card.UnknownPlayerImage),
                            Picture().Named("DeactiveImage").Stretch().Bind(card.DeactiveImage), selection)
                          .Size(kArt.x, kArt.y)
                          .CenterAt(kCenter)
                          .Scaled(scale);
  // The way to the player's full page and skill tree; only a card the lineup hosts shows it. The face stays
  // small on the portrait's edge; the finger finds it in a touch area of full height that reaches from the
  // gap beside the card to short of its middle, so that the card's own tap and the next card's keep their
  // room.
  const float reach = std::min(kTouch, width / 2 - kFullInfoOutside);
  const Element face = Row(0, Icon("icon/tree-structure-fill", kFullInfoIcon))
                           .Named("Face")
                           .Padding({0, 0, 0, kSecondary.bevel})
                           .Size(kFullInfoFace)
                           .Background(kSecondary)
                           .CenterAt(kRight, -kFullInfoInset - kFullInfoOutside, 0);
  const Element full =
      Group("FullInfo", face)
          .Size(reach + kFullInfoOutside, kTouch)
          .CenterAt(kTopRight, kFullInfoOutside - (reach + kFullInfoOutside) / 2, -kArt.y * scale * 0.42f)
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
