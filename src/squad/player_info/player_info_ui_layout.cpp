#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/layout.h"
#include "shell/avatar/ui_player.h"
#include "shell/theme/parts.h"
#include "shell/widgets/progress_bar_ui.h"
#include "squad/cards/power_progress_bar_ui.h"
#include "squad/player_info/player_info_ui.h"
#include "squad/skills/skill_tree_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr const char* kRarities[] = {"Rki", "Pro", "Str"};
constexpr engine::Vec2 kPanelSize{600, 580};
constexpr engine::Vec2 kStage{220, 293};
constexpr float kBarRow = 62;
/// The bands of the rarity art, from the stage's upper edge: the picture's window, the name's band, and the
/// strip beneath it that carries the rarity.
constexpr float kWindowTop = 15;
constexpr float kNameBandTop = 204;
constexpr float kNameBandHeight = 40;
constexpr float kStripTop = 250;
constexpr float kStripHeight = 28;
/// Room for the bars and counters in the full-screen menu, so that they keep their proportions.
constexpr float kMenuBodyWidth = 816;
/// The panel's rarity art is the card's own, drawn larger.
SpriteList Sprites(engine::Assets& assets, const std::string& name, const std::string& art) {
  SpriteList sprites;
  for (const char* rarity : kRarities)
    sprites.push_back({name + rarity, assets.FindSprite("cards/" + art + rarity)});
  return sprites;
}

Element PowerBar(const std::string& key, PowerProgressBarUI*& field) {
  // The name rides over the bar's far end, so that a hidden bar takes its name with it.
  return Widget<PowerProgressBarUI>()
      .Named(key)
      .Height(kBarRow)
      .Padding({0, 30, 0, 0})
      .Children(Caption(kBody, "Power" + key).Anchor(kTopRight, -52, 0))
      .Bind(field);
}

Element Stage(PlayerInfoUI& info) {
  // The figure stands whole in the picture's window, his shoes on the name's plate.
  const Element figure = Widget<UIPlayer>()
                             .Size(kStage.x * 0.8f, kNameBandTop - kWindowTop)
                             .Anchor(kTop, 0, -kWindowTop)
                             .Bind(info.UIPlayer);
  const Element rage =
      Icon("emoji/fire", 44).Named("RageImage").CenterAt(kTopLeft, 26, -26).Bind(info.RageImage);
  const Element post = ButtonFace("PlayerPost", kQuiet)
                           .Size(kTouch)
                           .Padding({4, 4})
                           .CenterAt(kTopRight, -30, -30)
                           .Children(Picture().Named("Post").Size(52, 38).Bind(info.PlayerPost))
                           .OnClick(info, &PlayerInfoUI::ShowPostInfo);
  // The name sits on the art's name band, as on the small card, with a plate of its own over the art.
  BoxStyle plate = kPanel;
  plate.radius = kSmallGap;
  plate.border = 2;
  plate.bevel = 0;
  plate.shadow = 0;
  const Element name =
      Group("NamePlate", Panel(plate).Stretch(), Label(kSubheading).Named("Name").Stretch().Bind(info.Name))
          .Anchor(kTop, 0, -kNameBandTop)
          .Size(kStage.x - 2 * kSmallGap, kNameBandHeight);
  const Element rarity = Label(kTag)
                             .Named("Rarity")
                             .Anchor(kTop, 0, -kStripTop)
                             .Size(kStage.x - 6 * kSmallGap, kStripHeight)
                             .Bind(info.Rarity);
  const Element stage =
      Group("Stage", Picture().Named("Background").Stretch().Opacity(0.9f).Bind(info.Background), figure,
            name, rarity, rage, post)
          .Size(kStage.x, kStage.y);
  return Column(kSmallGap, stage,
                InfoButton().Named("RarityInfo").OnClick(info, &PlayerInfoUI::ShowRarityInfo))
      .Named("Identity")
      .Width(kStage.x);
}

Element Figures(PlayerInfoUI& info) {
  const Element rating =
      Row(kSmallGap, Icon("points/TotalRating", 44),
          Label(kBigNumber).Named("OverallRating").Bind(info.OverallRating),
          Label(kNumber.Colored(kGreen)).Named("UpgradeOverallRating").Bind(info.UpgradeOverallRating));
  const Element level =
      Picture()
          .Named("LevelCircle")
          .Size(64)
          .Bind(info.LevelCircle)
          .Children(Label(kNumber).Named("LevelText").Stretch({0, 0, 0, 4}).Bind(info.LevelText));
  // The bar is its own frame: the card's level-bar art drawn behind it would stand out as a second pill.
  const Element cards =
      Element()
          .Named("LevelBar")
          .FillWidth()
          .Height(34)
          .Children(Widget<ProgressBarUI>(ProgressBarUI::Look{.upgrade_bar = true, .counter = false})
                        .Stretch({4, 4, 4, 4})
                        .Bind(info.LevelBarAmount),
                    Label(kTag).Named("PlayerCards").Stretch().Bind(info.PlayerCards));
  const Element upgrade = Icon("menu/Upgrade", 40).Named("UpgradeImage").Bind(info.UpgradeImage);
  const Element head = Row(kGap, level, rating, Spacer(),
                           InfoButton().Named("PowerInfo").OnClick(info, &PlayerInfoUI::ShowPlayerPowerInfo))
                           .FillWidth();
  const Element bars =
      Column(0, PowerBar("Serve", info.Serve), PowerBar("Spike", info.Spike),
             PowerBar("Recieve", info.Recieve), PowerBar("Block", info.Block), PowerBar("Pass", info.Pass),
             PowerBar("Agility", info.Agility), PowerBar("Stamina", info.Stamina),
             PowerBar("Jump", info.Jump), PowerBar("Com", info.Com))
          .Named("Powers")
          .FillWidth()
          .Padding({kGap, kSmallGap})
          .Background(kWell);
  const Element level_up =
      ButtonFace("BtnLevelUp", kPrimary)
          .FillWidth()
          .Children(Icon("icon/arrow-fat-up-fill", 36), Caption(kHeading, "LevelUpPlayer"),
                    Label(kNumber).Named("LevelUpPrice").Bind(info.LevelUpPrice))
          .OnClick(info, &PlayerInfoUI::LevelUp)
          .Bind(info.BtnLevelUp);
  const Element xp = Pill("currency/Xp").Named("Xp").Bind(info.Xp);
  const Element add_card = TextButton("BtnAddCard", kConfirm, "MoreCards", "icon/cards-fill")
                               .FillWidth()
                               .OnClick(info, &PlayerInfoUI::AddCard)
                               .Bind(info.BtnAddCard);
  return Column(kSmallGap, head, Row(kSmallGap, upgrade, cards).FillWidth(), bars, Spacer(),
                Row(kGap, level_up, add_card, xp).FillWidth())
      .Named("Figures")
      .Fill();
}

Element Body(PlayerInfoUI& info) {
  return Row(kWideGap, Stage(info), Figures(info))
      .Align(Alignment::Start)
      .Fill()
      .Do([&info](engine::Node& node) {
        engine::Assets& assets = node.world().assets();
        info.BackgruondSpriteCollection = Sprites(assets, "PlayerInfo", "PlayerInfo");
        info.LevelBarSpriteCollection = Sprites(assets, "PlayerInfoLevelBar", "LevelBar");
        info.LevelCircleSpriteCollection = Sprites(assets, "Circle", "Circle");
        info.PowerBarSpriteCollection = Sprites(assets, "PlayerPowerBar", "LevelBar");
      });
}

}  // namespace

Element Layout(PlayerInfoUI& panel) {
  return Group("PlayerInfoUI", Body(panel).Stretch({kWideGap, kWideGap, kWideGap, kWideGap}),
               CloseButton().OnClick(panel, &PlayerInfoUI::Close))
      .Size(kPanelSize.x, kPanelSize.y)
      .Background(kPanel)
      .BlocksPointer();
}

Element Layout(PlayerInfoMenu& menu) {
  const Element tree =
      Column(kSmallGap,
             Row(kSmallGap, Icon("icon/tree-structure-fill", 32), Caption(kSubheading, "SkillTree")),
             // The rows stand in the middle of the area; the margin keeps the lowest names inside the frame.
             Group("SkillArea", Widget<SkillTreeUI>().Stretch({0, 0, 0, kGap}).Bind(menu.SkillTree)).Fill())
          .Named("Skills")
          .Fill()
          .Padding({kGap, kGap})
          .Background(kWell);
  return Page(
      "PlayerInfoMenu", "PlayerInfoTitle", [&menu] { menu.CloseMenu(); }, Element(),
      // The body keeps its width; the tree takes the rest of a wide screen.
      Row(kWideGap, tree, Body(menu).Width(kMenuBodyWidth).FillHeight())
          .Fill()
          .Padding({kGap, kGap})
          .Background(kPanel));
}

}  // namespace screens
