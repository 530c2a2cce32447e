#include <functional>

#include "engine/assets/assets.h"
#include "engine/json/enum_names.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "model/meta_handler.h"
#include "shell/avatar/ui_player.h"
#include "shell/controller/ui_handler.h"
#include "shell/widgets/progress_bar_ui.h"
#include "squad/cards/player_card_ui.h"
#include "squad/cards/power_progress_bar_ui.h"
#include "squad/player_info/player_info_ui.h"
#include "squad/prematch/pre_match_popup_ui.h"
#include "squad/profile/profile_panels.h"
#include "squad/shop/failed_purchase_popup_ui.h"
#include "tests/support/journey.h"

namespace screens {
namespace {

struct Panels : test::Journey {
  Panels() { game.LaunchAtHome(); }

  template <class T, class... Args>
  T& Spawn(Args... arguments) {
    return ui::Spawn<T>(*UiHandler::Instance->PopupLayer, arguments...);
  }
  engine::ImagePtr Sprite(std::string_view key) { return game.world().assets().Sprite(key); }
  model::PlayerPtr Player(const char* id) {
    return model::CopyOf(model::Meta().PlayerDataControl.GetPlayer(id));
  }
  /// The full-screen info view of `player`'s card, as the line-up opens it.
  PlayerInfoUI& InfoOf(const model::PlayerPtr& player) {
    auto& card = Spawn<PlayerCardUI>(150.0f);
    card.Init(player, false, true, false, true);
    auto& info = Spawn<PlayerInfoUI>();
    info.Init(card);
    return info;
  }
};

TEST_F(Panels, WinFiguresLeaveTheTutorialOutAndAMissingLogoShowsTheDefault) {
  struct Case {
    int played, won;
    std::string wins, rate;
  };
  for (const Case& record : {Case{4, 4, "_", "_"}, Case{5, 5, "1", "100%"}, Case{14, 9, "5", "50%"}}) {
    auto& info = Spawn<ProfileInfoUI>(InfoForm::Full);
    model::ProfileClass profile;
    profile.userMetaData.gamePlayedCount = record.played;
    profile.userMetaData.gameWinCount = record.won;
    profile.team.logo = 999;
    info.Init(&profile, 0.2f);
    game.Run(1.5f);
    EXPECT_EQ(info.WinCount->GetText(), record.wins) << record.played;
    EXPECT_EQ(info.WinRate->GetText(), record.rate) << record.played;
    EXPECT_EQ(info.Logo->Sprite(), Sprite("logos/Default"));
  }
}

// The weekly trophies read from the right, the highest league first, each under its league's name.
TEST_F(Panels, TheTrophiesReadFromTheHighestLeagueEachNamed) {
  auto& info = Spawn<ProfileInfoUI>(InfoForm::Full);
  model::ProfileClass profile;
  info.Init(&profile, 0.2f);
  game.Run(0.5f);
  float right = 1e9f;
  for (const ui::Text* figure : {info.GoldLeague, info.SilverLeague, info.BronzeLeague}) {
    const engine::Node& trophy = *figure->node().Parent()->Parent();
    const float middle = trophy.CanvasBounds().Center().x;
    EXPECT_LT(middle, right) << trophy.Name();
    right = middle;
    const auto texts = trophy.GetAllInChildren<ui::Text>();
    const bool named = std::ranges::any_of(texts, [&](const ui::Text* text) {
      return text != figure &&
             text->GetText() == *game.world().strings().Find("UiTable", trophy.Name() + "League");
    });
    EXPECT_TRUE(named) << trophy.Name();
  }
}

TEST_F(Panels, AnOpponentInTheUsersColoursChangesIntoItsAwayKitOrADefaultOne) {
  const model::GameItemDataControl& catalogue = model::Meta().GameItemDataControl;
  const auto kit = [](core::Colors color) {
    return std::make_shared<model::GameItemMetaClass>(
        model::GameItemMetaClass{.title = "Test", .color = color});
  };
  model::TeamClass home, away;
  home.homeKit = kit(core::Colors::Red);
  away.homeKit = kit(core::Colors::Red);
  away.awayKit = kit(core::Colors::Blue);
  PreMatchPopupUI::FixKitClash(home, away);
  EXPECT_EQ(away.homeKit->color, core::Colors::Blue);

  away.homeKit = kit(core::Colors::Red);
  away.awayKit = kit(core::Colors::Red);
  PreMatchPopupUI::FixKitClash(home, away);
  ASSERT_TRUE(catalogue.GetRndKit(core::Colors::Red));
  EXPECT_NE(away.homeKit->color, core::Colors::Red);
  EXPECT_NE(away.homeKit->title.find("Default"), std::string::npos);
}

TEST_F(Panels, ACardWithoutDataShowsDefaultsAndAnEmptyBar) {
  auto& card = Spawn<PlayerCardUI>(150.0f);
  card.Init(nullptr, false, true, false, false);
  EXPECT_TRUE(card.UnknownPlayerImage->ActiveSelf());
  EXPECT_FALSE(card.Picture->ActiveSelf());

  // A rarity that no art knows, a country without a flag and a look without a portrait.
  model::PlayerPtr odd = Player("P01");
  odd->rarity = model::PlayerRarity::None;
  odd->nationality = "Atlantis";
  odd->appearance.Id = "NoSuchLook";
  odd->card = 5;
  card.Init(odd, false, true, false, true);
  EXPECT_FALSE(card.UnknownPlayerImage->ActiveSelf());
  EXPECT_EQ(card.Background->Sprite(), Sprite("cards/PlayerCardRki"));
  EXPECT_EQ(card.Picture->Sprite(), Sprite("portraits/Default"));
  EXPECT_FALSE(card.Country->ActiveSelf());
}

TEST_F(Panels, AFullCardShowsItsMarkerOnlyWhenAnimatedAndALockedOneIgnoresDrags) {
  auto& card = Spawn<PlayerCardUI>(150.0f);
  model::PlayerPtr player = Player("P19");
  const int need = model::Meta().GetPlayerLevelData(player->rarity, player->level).card;
  ASSERT_GT(need, 0);
  player->card = need + 3;
  card.Init(player, false, true, false, false);
  EXPECT_TRUE(card.IsFull());
  EXPECT_FALSE(card.UpgradeImage->ActiveSelf());
  card.Init(player, false, true, true, true);
  EXPECT_TRUE(card.UpgradeImage->ActiveSelf());
  EXPECT_EQ(card.PlayerCards->UpgradeAmount->fill, 1);
  EXPECT_EQ(card.Name->GetText(), *game.world().strings().Find("PlayerTable", "P19"));

  card.Init(player, false, false, true, true);
  card.DragBegin();
  card.DragEnd();
  EXPECT_EQ(game.fakes.audio.Count("Drag") + game.fakes.audio.Count("Drop"), 0);
}

// The way to the player's page stands outside the card's dimming overlay: it dims with the card in each
// state.
TEST_F(Panels, TheWayToThePlayersPageDimsWithItsCard) {
  auto& card = Spawn<PlayerCardUI>(150.0f);
  const model::PlayerPtr player = Player("P19");
  struct Case {
    const char* state;
    std::function<void()> set;
    bool dimmed;
  };
  const Case cases[] = {
      {"owned", [&] { card.Init(player, false, true, true, true); }, false},
      {"not owned", [&] { card.Init(player, false, false, true, true); }, true},
      {"owned again", [&] { card.Init(player, false, true, true, true); }, false},
      {"not a place to drop on", [&] { card.SelectCard(); }, true},
      {"normal", [&] { card.DeselectCard(); }, false},
  };
  for (const Case& step : cases) {
    SCOPED_TRACE(step.state);
    step.set();
    ASSERT_TRUE(card.PlayerInfoMenuButton->ActiveSelf());
    EXPECT_EQ(card.DeactiveImage->color.a > 0, step.dimmed);
    EXPECT_NEAR(card.PlayerInfoMenuButton->frame().opacity, 1 - card.DeactiveImage->color.a, 1e-4f);
  }
}

// The card is drawn from 110 units wide on the lineup's court to 210 in a pack's reveal; at every width each
// of its texts reads at the least size on the canvas, fits its box, and nothing of it covers the portrait's
// face.
TEST_F(Panels, ACardsTextsReadAndItsBadgesStayOffTheFaceAtEveryWidth) {
  constexpr float kLeast = 18;
  for (const float width : {110.0f, 116.0f, 120.0f, 130.0f, 150.0f, 210.0f}) {
    for (const char* id : {"P29", "P42"}) {
      auto& card = Spawn<PlayerCardUI>(width);
      model::PlayerPtr player = Player(id);
      player->IsNew = true;
      card.Init(player, false, true, true, true);
      game.Run(0.1f);
      ASSERT_TRUE(card.PlayerInfoMenuButton->ActiveSelf());
      for (const ui::Text* text : card.node().GetAllInChildren<ui::Text>()) {
        if (!text->node().ActiveInHierarchy() || text->GetText().empty()) continue;
        const float least = std::min(text->Style().size, text->Style().min_size) * text->node().Scale().y;
        EXPECT_GE(least + 1e-3f, kLeast) << width << " " << text->node().Path() << " " << text->GetText();
        EXPECT_FALSE(text->Overflows()) << width << " " << text->node().Path() << " " << text->GetText();
      }

      // The upgrade marker stays inside the card's frame.
      const engine::Bounds frame = card.node().CanvasBounds();
      const engine::Bounds marker = card.UpgradeImage->CanvasBounds();
      EXPECT_TRUE(frame.Contains(marker.min) && frame.Contains(marker.max)) << width;

      // The post badge's art has letters 29 high in 44.
      EXPECT_GE(card.PlayerPost->node().CanvasBounds().Size().y * 29 / 44 + 1e-3f, kLeast) << width;

      const engine::Bounds portrait = card.Picture->node().CanvasBounds();
      const engine::Bounds face{portrait.min + portrait.Size() * kPortraitFaceFrom,
                                portrait.min + portrait.Size() * kPortraitFaceTo};
      for (const engine::Node* part :
           {card.PlayerInfoMenuButton->FindChild("Face"), card.ExtraInfo, &card.PlayerPost->node(),
            &card.LevelCircle->node(), &card.OverallRating->node(), &card.Country->node()}) {
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->CanvasBounds().Intersection(face).Empty()) << width << " " << part->Path();
      }
      card.node().Destroy();
    }
  }
}

// A level that the table says needs no cards has been reached with none: the card can be levelled up.
struct FreeLevels : test::Journey {
  FreeLevels() {
    game.PatchConfig("playerLevelData", R"({"Pro": {"card": [0, 0], "coin": [250, 500], "xp": [30, 45]}})");
    game.LaunchAtHome();
  }
};

TEST_F(FreeLevels, ACardOfALevelThatNeedsNoCardsIsFull) {
  auto& card = ui::Spawn<PlayerCardUI>(*UiHandler::Instance->PopupLayer, 150.0f);
  model::PlayerPtr player = model::CopyOf(model::Meta().PlayerDataControl.GetPlayer("P19"));
  player->rarity = model::PlayerRarity::Pro;
  player->level = 1;
  player->card = 0;
  card.Init(player, false, true, false, true);
  EXPECT_TRUE(card.IsFull());
  EXPECT_TRUE(card.UpgradeImage->ActiveSelf());
  EXPECT_TRUE(card.PlayerCards->UpgradeAmount->node().ActiveSelf());
  // Full, and saying why, rather than an empty "0/0".
  EXPECT_EQ(card.PlayerCards->UpgradeAmount->fill, 1);
  EXPECT_EQ(card.PlayerCards->AmountText->GetText(), *game.world().strings().Find("UiTable", "CardsReady"));
}

TEST_F(Panels, APowerBarShowsTheGainOfTheNextLevelAndSurvivesAMissingTrack) {
  auto& bar = Spawn<PowerProgressBarUI>();
  bar.Init(40, 46, nullptr, false);
  EXPECT_EQ(bar.Amount->GetText(), "40");
  EXPECT_TRUE(bar.UpgradeAmount->ActiveSelf());
  EXPECT_EQ(bar.UpgradeAmount->GetText(), engine::LeftToRight("+6"));
  EXPECT_NE(bar.Bar->Sprite(), nullptr);
  bar.Init(60, 60, Sprite("cards/LevelBarStr"), true);
  game.Run(1);
  EXPECT_EQ(bar.Amount->GetText(), "60");
  EXPECT_FALSE(bar.UpgradeAmount->ActiveSelf());
  EXPECT_FLOAT_EQ(bar.Fill->FillAmount->fill, 59.0f / 98.0f);
}

// The info view's stage carries no rating, post or flag: its art has no column for them down the side.
TEST_F(Panels, TheInfoViewsStageHasNoEmptyColumn) {
  model::PlayerPtr player = Player("P19");
  PlayerInfoUI& info = InfoOf(player);
  const std::string rarity(engine::EnumName(player->rarity));
  EXPECT_EQ(info.Background->Sprite(), Sprite("cards/PlayerInfo" + rarity));
  EXPECT_NE(info.Background->Sprite(), info.Card->Background->Sprite());
}

// The figure stands whole on the card: nothing of him under the name's plate, nothing outside the art, and
// the rarity in the strip beneath the plate rather than an empty band.
TEST_F(Panels, TheInfoViewsFigureStandsWholeOverItsNamePlate) {
  PlayerInfoUI& info = InfoOf(Player("P19"));
  game.Run(0.2f);
  const engine::Bounds stage = info.Background->node().CanvasBounds();
  const engine::Bounds plate = info.Name->node().Parent()->CanvasBounds();
  const engine::Bounds figure = info.UIPlayer->node().CanvasBounds();
  const engine::Bounds rarity = info.Rarity->node().CanvasBounds();
  EXPECT_GE(figure.min.y + 1e-3f, plate.max.y);
  EXPECT_TRUE(stage.Contains(figure.min) && stage.Contains(figure.max));
  EXPECT_LE(rarity.max.y, plate.min.y + 1e-3f);
  EXPECT_TRUE(stage.Contains(rarity.min) && stage.Contains(rarity.max));
}

// The failed purchase's heading stands over the middle of its words, not off to one side.
TEST_F(Panels, TheFailedPurchasesHeadingStandsOverItsWords) {
  UiHandler::Instance->FailedPurchasePopup->ShowPopup("Gem3", [](bool) {});
  game.Run(1);
  const engine::Bounds title = game.Await("FailedPurchasePopupUI/Heading").CanvasBounds();
  const engine::Bounds info = game.Await("FailedPurchasePopupUI/Info").CanvasBounds();
  EXPECT_NEAR(title.Center().x, info.Center().x, 2);
}

// Bars of one panel are equally long with a gain and without, and their rounded ends keep their shape.
TEST_F(Panels, PowerBarsAreEquallyLongWithOrWithoutAGain) {
  auto& growing = Spawn<PowerProgressBarUI>();
  auto& full = Spawn<PowerProgressBarUI>();
  for (PowerProgressBarUI* bar : {&growing, &full}) bar->node().SetWidth(420);
  growing.Init(40, 46, Sprite("cards/LevelBarRki"), false);
  full.Init(60, 60, Sprite("cards/LevelBarRki"), false);
  game.Run(0.2f);
  EXPECT_FLOAT_EQ(growing.Bar->node().Size().x, full.Bar->node().Size().x);
  EXPECT_EQ(full.Bar->mode, ui::ImageMode::Sliced);
  EXPECT_GT(full.Bar->border, 0);
}

/// A text as it reads, without the marks that only keep its direction.
std::string Shown(std::string text) {
  for (const char* mark : {"\u2066", "\u2067", "\u2068", "\u2069"}) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
      text.erase(at, std::string_view(mark).size());
  }
  return text;
}

// The small card and the info view tell one count: the cards held against the cards the level needs, also
// beyond the need.
TEST_F(Panels, TheCardAndTheInfoViewShowOneCardCount) {
  model::PlayerPtr player = Player("P19");
  const int need = model::Meta().GetPlayerLevelData(player->rarity, player->level).card;
  ASSERT_GT(need, 0);
  for (const int held : {need - 1, need, need + 1}) {
    player->card = held;
    auto& card = Spawn<PlayerCardUI>(150.0f);
    card.Init(player, false, true, false, true);
    auto& info = Spawn<PlayerInfoUI>();
    info.Init(card);
    game.Run(1);
    EXPECT_EQ(Shown(card.PlayerCards->AmountText->GetText()), Shown(info.PlayerCards->GetText())) << held;
  }
}

}  // namespace
}  // namespace screens
