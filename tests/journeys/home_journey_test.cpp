#include <fmt/core.h>

#include <set>

#include "core/config/live_options.h"
#include "core/services/unix_time_ctrl.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/text/string_tables.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/image.h"
#include "events/liveops/challenge_ui.h"
#include "match/athlete/body.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "shell/avatar/ui_player.h"
#include "shell/home/ball_basket_ui.h"
#include "shell/home/counting.h"
#include "shell/home/header_ui.h"
#include "shell/home/left_sidebar_ui.h"
#include "shell/home/offer_ui.h"
#include "shell/home/popups/levelup_popup_ui.h"
#include "shell/home/popups/promote_banner_ui.h"
#include "shell/home/popups/team_name_popup_ui.h"
#include "shell/settings/gift_code_popup.h"
#include "shell/startup/startup_links.h"
#include "shell/theme/theme.h"
#include "shell/widgets/progress_bar_ui.h"
#include "tests/shell/home/home_fixture.h"
#include "tools/drive/driver.h"
#include "tools/drive/match_start.h"

namespace screens {
namespace {

using Home = test::HomeJourney;

TEST_F(Home, TheStartButtonLooksForAMatch) {
  OpenHome();
  game.Tap("HomeMenu/Play");
  // While the leagues run, the league table comes first and its own button plays.
  game.Tap("LeagueMenu/Play");
  game.RunUntil([&] { return RequestsTo("/api/match/find/") == 1; }, "the search for an opponent");
}

TEST_F(Home, TheClubsAvatarStandsAloneHoweverOftenHomeOpens) {
  OpenHome();
  Reopen();
  Reopen();
  game.Run(0.5f);
  EXPECT_EQ(home().Avatar->node().GetAllInChildren<match::Body>().size(), 1);
  EXPECT_TRUE(home().Avatar->body);
}

TEST_F(Home, TheSecondLayoutShowsItsOwnIconsAndChallengeButtons) {
  game.PatchConfig("UIData", R"({"homeMenuIconsOrder": 2})");
  OpenHome();
  EXPECT_FALSE(home().Menus1->ActiveSelf());
  ASSERT_TRUE(home().Menus2->ActiveSelf());
  EXPECT_TRUE(home().MyTeam->IsInside(*home().Menus2));
  // The live events have taken the slots; hand them back.
  home().DeactiveChallengeUI();
  engine::Node* first = home().GetChallengeUI();
  ASSERT_EQ(home().Challenge.size(), 2);
  EXPECT_TRUE(first->IsInside(*home().Menus2));
  first->SetActive(true);
  EXPECT_EQ(home().GetChallengeUI(), home().Challenge[1]);
  home().Challenge[1]->SetActive(true);
  EXPECT_EQ(home().GetChallengeUI(), first);
  home().DeactiveChallengeUI();
  EXPECT_FALSE(first->ActiveSelf());
}

// Two events stand side by side at the top: on either layout each button shows its event's kind, a calendar
// for the carnival and a crown for the contest, whichever slot the calendar gives it.
TEST(HomeLayout, EachChallengeButtonShowsItsEventsKind) {
  for (const int order : {0, 2}) {
    SCOPED_TRACE(order);
    drive::Driver game;
    game.PatchConfig("UIData", fmt::format(R"({{"homeMenuIconsOrder": {}}})", order));
    game.LaunchAtHome();
    game.Await("HomeMenu");
    HomeMenu& home = *UiHandler::Instance->HomeMenu;
    ASSERT_EQ(home.Challenge.size(), 2);
    std::set<ChallengeType> kinds;
    for (const engine::Node* slot : home.Challenge) {
      const auto* event = slot->GetInChildren<ChallengeUI>();
      ASSERT_TRUE(event && event->Challenge);
      kinds.insert(event->Challenge->type);
      const engine::Node* icon = slot->FindChild("Icon");
      ASSERT_TRUE(icon);
      const char* expected =
          event->Challenge->type == ChallengeType::Carnival ? "menu/Calendar" : "menu/Crown";
      EXPECT_EQ(icon->Get<ui::Image>()->Sprite(), game.world().assets().Sprite(expected)) << expected;
    }
    EXPECT_EQ(kinds.size(), 2u) << "the stand-in calendar runs a carnival and a contest";
    game.Quit();
  }
}

TEST_F(Home, TheDailyLeagueCountsDownToItsEnd) {
  OpenHome();
  ASSERT_TRUE(home().DailyLeague);
  game.Run(0.2f);
  EXPECT_NE(home().LeagueTimer->GetText(), "");
  home().DailyLeague->endTime = core::UnixTimeCtrl::ins->Now_unix;
  game.Run(0.2f);
  EXPECT_EQ(home().LeagueTimer->GetText(), *game.world().strings().Find("UiTable", "EndTime"));
}

TEST_F(Home, AnOfferThatEndsOrIsNotSoldCannotBeOpened) {
  OpenHome();
  shop.prices = {{model::ShopSku::EpicPack, 100}};
  const int now = core::UnixTimeCtrl::ins->Now_unix;
  profile().offer.OfferCollection = {
      {.Id = 3, .EndUnix = now + 3600, .Sku = "KingsPack", .items = {{.player_id = "P51"}}}};
  Reopen();
  EXPECT_FALSE(game.Shows("OfferUI"));

  // An unknown player gets the default portrait.
  profile().offer.OfferCollection = {
      {.Id = 4, .EndUnix = now + 2, .Sku = "EpicPack", .items = {{.player_id = "P999"}}}};
  Reopen();
  game.Tap("OfferUI");
  EXPECT_THAT(packs.offers, testing::ElementsAre(4));
  EXPECT_THAT(shop.bought, testing::ElementsAre(4));
  EXPECT_EQ(home().Offer->Player->Sprite(), Catalogue().GetPlayerPicture(model::PlayerClass{}));
  game.Run(3);
  EXPECT_FALSE(game.Shows("OfferUI"));
  home().Offer->Show();
  home().Offer->Click();
  EXPECT_THAT(packs.offers, testing::ElementsAre(4));
}

// The start-up's questions are answered by the real home menu: its offer, its banner popup and its header.
TEST_F(Home, TheStartUpOpensTheHomeMenusOwnOfferAndBanners) {
  OpenHome();
  shop.prices = {{model::ShopSku::EpicPack, 100}};
  const int now = core::UnixTimeCtrl::ins->Now_unix;
  profile().offer.OfferCollection = {
      {.Id = 7, .EndUnix = now + 3600, .Sku = "EpicPack", .items = {{.player_id = "P51"}}}};
  Reopen();
  core::UIDataClass& flags = core::LiveOptions::Instance->UIData;
  flags.offerOnStart = true;
  flags.offerFirstSession = 0;
  flags.socialMediaAfterCloseMenu = true;
  profile().userMetaData.loginCount = 3;
  UiHandler::Instance->ShowOffer();
  EXPECT_THAT(packs.offers, testing::ElementsAre(7));

  bool closed = false;
  core::Use<HomeLinks>().ShowPromoteBanner({Catalogue().GetPlayerPicture(model::PlayerClass{})},
                                           [&closed] { closed = true; });
  game.Tap("PromoteBannerUI/Close");
  EXPECT_TRUE(closed);

  profile().coin = 1450;
  core::Use<HomeLinks>().InitHeader(false);
  EXPECT_EQ(menus().Header->Coin->AmountText->GetText(), "1,450");
}

TEST_F(Home, ARenamedTeamIsShownAsWrittenEvenWhenItLooksLikeMarkupOrAKey) {
  OpenHome();
  int closed = 0;
  popups().TeamNamePopup->ShowPopup([&] { ++closed; });
  game.Tap("TeamNamePopupUI/Submit");
  EXPECT_EQ(game.AwaitMessage(), "FillTeamNameField");
  game.Tap("MsgBox/Ok");
  EXPECT_EQ(RequestsTo("/api/team/name/"), 0);

  const std::string written = "<color=#FF0000>Play</color>";
  game.Type("TeamNamePopupUI/TeamName", written);
  game.Tap("TeamNamePopupUI/Submit");
  game.AwaitGone("TeamNamePopupUI");
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(profile().team.name, written);
  // The plate under the captain shows it at once.
  EXPECT_EQ(home().TeamName->GetText(), engine::Literal(written));
  Reopen();
  EXPECT_EQ(home().TeamName->GetText(), engine::Literal(written));
}

TEST_F(Home, AFailedRenameKeepsTheOldName) {
  OpenHome({.team_name = "Shahin"});
  game.backend().Inject({.path = "/api/team/name/", .status = 500});
  popups().TeamNamePopup->ShowPopup({});
  game.Type("TeamNamePopupUI/TeamName", "Oghab");
  game.Tap("TeamNamePopupUI/Submit");
  EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
  EXPECT_EQ(popups().TeamNamePopup->TeamName->GetText(), "Shahin");
  EXPECT_EQ(profile().team.name, "Shahin");
}

// A field whose hint asks for something, rather than naming it, shows only what was typed once filled.
TEST_F(Home, AFilledCodeOrTeamNameFieldShowsOnlyWhatWasTyped) {
  OpenHome();
  const std::pair<std::function<void()>, std::string> popups_and_fields[] = {
      {[] { popups().TeamNamePopup->ShowPopup({}); }, "TeamNamePopupUI/TeamName"},
      {[] { popups().GiftCodePopup->ShowPopup({}); }, "GiftCodePopupUI/GiftCode"},
  };
  for (const auto& [open, field] : popups_and_fields) {
    open();
    game.Type(field, "VELMORA");
    const engine::Node& typed = *game.Find(field);
    for (const char* hint : {"Placeholder", "FilledLabel"})
      EXPECT_FALSE(typed.FindDescendant(hint)->ActiveInHierarchy()) << field << " " << hint;
    const std::string popup = field.substr(0, field.find('/'));
    game.Tap(popup + "/Close");
    game.AwaitGone(popup);
  }
}

TEST_F(Home, EnoughXpCelebratesTheLevelAndAsksTheServerForIt) {
  OpenHome({.level = 5, .xp = 5000});
  model::ProfileHandler::Instance->UserLevelCheck();
  game.Await("LevelupPopupUI");
  game.Run(2.5f);
  EXPECT_EQ(popups().LevelupPopup->Level->GetText(), "6");
  EXPECT_FLOAT_EQ(popups().LevelupPopup->Xp->LocalScale().x, 1.2f);
  // Its words and its button stand on a card of their own, not on the busy home behind.
  const engine::Node& card = game.Await("LevelupPopupUI/Card");
  ASSERT_TRUE(card.Get<ui::Box>());
  const ui::Text* words = card.GetInChildren<ui::Text>();
  ASSERT_TRUE(words);
  for (const engine::Node* part : {card.FindDescendant("Ok"), &words->node()}) {
    ASSERT_TRUE(part);
    EXPECT_EQ(card.CanvasBounds().Intersection(part->CanvasBounds()), part->CanvasBounds());
  }
  game.Tap("LevelupPopupUI/Ok");
  game.AwaitGone("LevelupPopupUI");
  game.RunUntil([&] { return profile().level == 6; }, "the new level");
}

TEST_F(Home, TheHeaderCountsUpAndAnUnknownXpThresholdGivesAnEmptyBar) {
  OpenHome({.level = 5, .xp = 70, .coin = 1200});
  HeaderUI& header = *menus().Header;
  header.Init(true);
  game.Run(0.25f);
  const int halfway = NumberBeforeSlash(header.Coin->AmountText->GetText());
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 1200);
  game.Run(0.5f);
  EXPECT_EQ(header.Coin->AmountText->GetText(), "1,200");

  header.Level->XpText->SetText("");
  header.Level->Init(5, 70, std::numeric_limits<int>::max(), true, 0);
  game.Run(0.05f);
  EXPECT_LT(NumberBeforeSlash(header.Level->XpText->GetText()), 70);
  game.Run(1.2f);
  EXPECT_EQ(header.Level->XpText->GetText(), "70");
  EXPECT_EQ(header.Level->FillBar->FillAmount->fill, 0);
}

// Opening the home menu leaves a running count alone: the start's, or one of rewards met on the way home.
TEST_F(Home, OpeningHomeLetsTheHeaderFinishItsCount) {
  game.SignIn({.coin = 1200});
  game.Launch();
  game.RunUntil([] { return UiHandler::Instance && UiHandler::Instance->CurrentMenu == MenuNameEnum::Home; },
                "the home menu behind the splash");
  HeaderUI& header = *menus().Header;
  EXPECT_TRUE(header.Counting());
  EXPECT_LT(NumberBeforeSlash(header.Coin->AmountText->GetText()), 1200);
  game.Run(0.6f);
  EXPECT_EQ(header.Coin->AmountText->GetText(), "1,200");

  // The count to the profile's coins goes on; the other counters show what changed meanwhile at once.
  header.Coin->Init(1000, 1200, true, 0, model::CurrencyType::Coin);
  header.Cup->Init(0, profile().cup + 40, true, 0, model::CurrencyType::None);
  profile().gem += 7;
  profile().basket.ball += 3;
  Reopen();
  game.Run(0.1f);
  EXPECT_LT(NumberBeforeSlash(header.Coin->AmountText->GetText()), 1200);
  EXPECT_EQ(header.Gem->AmountText->GetText(), Grouped(profile().gem));
  EXPECT_EQ(header.Cup->AmountText->GetText(), Grouped(profile().cup));
  EXPECT_EQ(NumberBeforeSlash(header.Ball->XpText->GetText()), profile().basket.ball);
  game.Run(1);
  EXPECT_FALSE(header.Counting());
  EXPECT_EQ(header.Coin->AmountText->GetText(), "1,200");
  // With nothing counting, opening home shows the profile as it is.
  profile().coin = 1300;
  Reopen();
  EXPECT_EQ(header.Coin->AmountText->GetText(), "1,300");
}

// The last lesson pays the first cups and points, and balls: home shows them as the profile holds them, the
// points once the league they wait for is joined.
TEST_F(Home, AfterTheLastLessonTheHeaderShowsWhatItPaid) {
  game.LaunchAtHome({.played = 3, .won = 3, .baskets_opened = 1, .team_name = "Eagles"});
  drive::StartLessonFromHome(game);
  game.RunUntil([&] { return game.Shows("HudCanvas/Action"); }, "the first rally", 60);
  match::MatchClass& record = match::MatchHandler::Instance->Match;
  while (!record.IsSetEnd()) record.AddPoint(match::TeamNames::TeamA, match::PointDetail::Attack);
  record.AddSet();
  match::GameHandler::ins->EndGame();
  game.Tap("MatchEndUI/RewardBtn");
  game.Await("MatchEndUI/BackBtn");
  game.Run(3);
  game.Tap("MatchEndUI/BackBtn");
  game.RunUntil([] { return match::GameHandler::ins == nullptr; }, "the menu");
  game.Run(2);

  HeaderUI& header = *menus().Header;
  ASSERT_GT(profile().cup, 0);
  ASSERT_GT(profile().basket.ball, 0);
  EXPECT_EQ(header.Cup->AmountText->GetText(), Grouped(profile().cup));
  EXPECT_EQ(NumberBeforeSlash(header.Ball->XpText->GetText()), profile().basket.ball);
  EXPECT_EQ(NumberBeforeSlash(header.Ball->XpText->GetText()),
            NumberBeforeSlash(home().BallBasket->Text->GetText()));

  // The coach asks the user into the league.
  game.Tap("AssistantCoach/Ok");
  game.RunUntil([] { return !profile().league.leagueCollection.empty(); }, "the leagues joined");
  game.Run(0.5f);
  ASSERT_GT(profile().Point(), 0);
  EXPECT_EQ(header.Point->AmountText->GetText(), Grouped(profile().Point()));
}

TEST_F(Home, TheSideBarSlidesBackToItsPlaceAndMarksAnUntakenPrize) {
  OpenHome();
  LeftSidebarUI& bar = *home().LeftSidebar;
  const float shown = bar.node().Position().x;
  game.Tap("LeftSidebarUI/Toggle");
  game.Run(0.3f);
  EXPECT_TRUE(bar.isHide);
  EXPECT_LT(bar.node().Position().x, shown - 100);
  EXPECT_LT(bar.ButtonPanel->Position().x + bar.ButtonPanel->Size().x / 2, -menus().MenuCanvas->Size().x / 2);
  // Its gift badge goes with it, out of sight.
  EXPECT_LT(game.Find("LeftSidebarUI/SocialMedia/AlarmUI")->CanvasBounds().max.x,
            menus().MenuCanvas->CanvasBounds().min.x);
  game.Tap("LeftSidebarUI/Toggle");
  game.Run(0.3f);
  EXPECT_FLOAT_EQ(bar.node().Position().x, shown);
  EXPECT_TRUE(game.Shows("LeftSidebarUI/SocialMedia/AlarmUI"));
  profile().temporaryData.Data.social_rewards = {"instagram", "telegram", "discord", "rubika"};
  bar.Init();
  EXPECT_FALSE(game.Shows("LeftSidebarUI/SocialMedia/AlarmUI"));
}

// The gift badge of the side bar's share button leaves the button's picture in sight, and touches neither
// the other buttons of the bar nor its toggle, on the screen.
TEST_F(Home, TheShareButtonsBadgeCoversNoButton) {
  OpenHome();
  const engine::Node& badge = game.Await("LeftSidebarUI/SocialMedia/AlarmUI");
  const engine::Bounds mark = badge.CanvasBounds();
  const engine::Bounds screen = menus().MenuCanvas->CanvasBounds();
  EXPECT_TRUE(screen.Contains(mark.min) && screen.Contains(mark.max));
  EXPECT_TRUE(game.Find("LeftSidebarUI/SocialMedia/Icon")->CanvasBounds().Intersection(mark).Empty());
  for (const char* other :
       {"LeftSidebarUI/Settings", "LeftSidebarUI/Support", "LeftSidebarUI/GiftCode", "LeftSidebarUI/Toggle"})
    EXPECT_TRUE(game.Find(other)->CanvasBounds().Intersection(mark).Empty()) << other;
}

// A badge says what waits behind its button: a player of the team who can level up, a gift to take.
TEST_F(Home, EachBadgeShowsWhatItCallsTo) {
  OpenHome();
  const struct {
    const char* badge;
    const char* picture;
  } cases[] = {{"HomeMenu/MyTeam/alarm", "icon/arrow-up-bold"},
               {"LeftSidebarUI/SocialMedia/AlarmUI", "menu/Gift"}};
  for (const auto& [badge, picture] : cases) {
    ASSERT_TRUE(game.Shows(badge)) << badge;
    const auto* image = game.Find(badge)->GetInChildren<ui::Image>();
    ASSERT_TRUE(image) << badge;
    EXPECT_EQ(image->Sprite(), game.world().assets().Sprite(picture)) << badge;
  }
}

/// What a control shows: its own box and its shown parts that stand out of it, such as a challenge's texts,
/// the story's ring or a badge on a corner.
std::vector<engine::Bounds> Shown(const engine::Node& control) {
  const engine::Bounds box = control.CanvasBounds();
  std::vector<engine::Bounds> parts{box};
  control.Visit([&](const engine::Node& part) {
    const engine::Bounds bounds = part.CanvasBounds();
    if (!part.ActiveInHierarchy() || bounds.Empty() || box.Intersection(bounds) == bounds) return;
    parts.push_back(bounds);
  });
  return parts;
}

bool Near(const engine::Node& a, const engine::Node& b) {
  for (const engine::Bounds& one : Shown(a)) {
    for (const engine::Bounds& other : Shown(b))
      if (!one.Grown(theme::kSmallGap - 0.5f).Intersection(other).Empty()) return true;
  }
  return false;
}

/// The top of the avatar's head on the canvas: a little above its head bone, for the hair.
float HeadTop(const UIPlayer& avatar) {
  constexpr float kHair = 0.28f;
  const engine::Node& view = avatar.node();
  const engine::Camera& camera = *view.GetInChildren<engine::Camera>();
  glm::mat4 placement(1);
  const engine::Node& stage = camera.Subject();
  for (const engine::Node* at = &avatar.body->headBone(); at != &stage; at = at->Parent())
    placement = at->LocalMatrix() * placement;
  const engine::Bounds box = view.CanvasBounds();
  const glm::vec4 clip = camera.ProjectionMatrix(box.Size().x / box.Size().y) * camera.ViewMatrix() *
                         (placement * glm::vec4(0, 0, 0, 1) + glm::vec4(0, kHair, 0, 0));
  return box.Center().y + clip.y / clip.w * box.Size().y / 2;
}

// On both layouts and at 16:9 and 20:9, no two of home's controls overlap or stand closer than the small gap,
// the challenges hang below the header's band, and their texts stay above the player's head.
TEST(HomeLayout, TheControlsKeepTheirDistanceAndTheChallengesClearThePlayersHead) {
  for (const int width : {1280, 1600}) {
    for (const int order : {0, 2}) {
      SCOPED_TRACE(testing::Message() << width << "x720, icons order " << order);
      drive::Driver game({.size = {.width = width, .height = 720}});
      game.PatchConfig("UIData", fmt::format(R"({{"homeMenuIconsOrder": {}}})", order));
      game.LaunchAtHome();
      game.Await("HomeMenu");
      game.Run(1);
      const HomeMenu& home = *UiHandler::Instance->HomeMenu;
      const engine::Node& menus = order == 2 ? *home.Menus2 : *home.Menus1;
      std::vector<const engine::Node*> controls;
      for (const char* tile : {"MyTeam", "Club", "Shop", "League", "Leaderboard", "Profile"})
        controls.push_back(menus.FindDescendant(tile));
      for (const engine::Node* slot : home.Challenge)
        if (slot->ActiveInHierarchy()) controls.push_back(slot);
      ASSERT_GE(controls.size(), 7) << "no challenge is shown";
      for (const char* path :
           {"HomeMenu/Story", "HomeMenu/LeagueButton", "HomeMenu/BallBasketUI", "HomeMenu/OfferUI",
            "HomeMenu/Play", "HomeMenu/TeamPlate", "LeftSidebarUI/ButtonPanel", "LeftSidebarUI/Toggle"}) {
        const engine::Node* control = game.Find(path);
        ASSERT_TRUE(control && control->ActiveInHierarchy()) << path;
        controls.push_back(control);
      }
      for (std::size_t a = 0; a < controls.size(); ++a) {
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
          EXPECT_FALSE(Near(*controls[a], *controls[b]))
              << controls[a]->Path() << " and " << controls[b]->Path();
        }
      }
      // Nothing of a challenge, its badge included, lies under the header's see-through band.
      const engine::Bounds band = game.Await("HeaderUI").CanvasBounds();
      for (const engine::Node* slot : home.Challenge) {
        if (!slot->ActiveInHierarchy()) continue;
        for (const engine::Bounds& part : Shown(*slot)) EXPECT_LE(part.max.y, band.min.y) << slot->Path();
      }
      if (order == 2) continue;
      const float head = HeadTop(*home.Avatar);
      for (const engine::Node* slot : home.Challenge) {
        if (!slot->ActiveInHierarchy()) continue;
        for (const engine::Bounds& part : Shown(*slot))
          EXPECT_GE(part.min.y, head + theme::kSmallGap) << slot->Path();
      }
    }
  }
}

}  // namespace
}  // namespace screens
