/*
 * Plays the settings menu, gift codes, feedback and help popups the way a user would, tapping
 * controls by node path, then compares the screen with the profile, saved preferences, opened
 * links, analytics and backend requests. The tests build on one fixture, which launches the game,
 * opens the popups and can put a recorder in place of the header counters and pack popup. A launch
 * has to come first, because the handlers and the profile are reached through the running game.
 * Where something must survive a restart, a test launches again and waits for the splash to go
 * before looking. The last test calls the refusal parser directly, without a game.
 */
#include <nlohmann/json.hpp>

#include "core/config/build_settings.h"
#include "core/config/live_options.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "events/liveops/challenge_menu.h"
#include "events/liveops/challenge_response.h"
#include "events/liveops/live_ops_handler.h"
#include "match_view/arena/crowd/audience_controller.h"
#include "model/items/item_response.h"
#include "model/menu_links.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/settings/faq_popups.h"
#include "shell/settings/gift_code_popup.h"
#include "shell/settings/setting_menu.h"
#include "shell/theme/theme.h"
#include "shell/widgets/switches.h"
#include "squad/packs/pack_popup_ui.h"
#include "tests/support/journey.h"
#include "tools/drive/match_start.h"

namespace {
using model::CurrencyType;
using screens::PopupHandler;
using screens::UiHandler;
using testing::HasSubstr;

/// The headers and the pack popup as far as the gift code reaches them; the popup applies each pack as it
/// shows it, as the real one does.
struct Menus : model::HeaderCounters, model::PackOpener {
  // One log for all three overrides, in call order. The prefix tells the entries apart: a counter
  // step reads like "Coin 100>600", a flight like "fly 5 Gem", and an opening is just "packs".
  std::vector<std::string> seen;

  void Count(CurrencyType type, int from, int to) override {
    seen.push_back(engine::EnumName(type) + " " + std::to_string(from) + ">" + std::to_string(to));
  }
  void Collect(CurrencyType type, int count, engine::Node* /*stand_in*/) override {
    seen.push_back("fly " + std::to_string(count) + " " + engine::EnumName(type));
  }
  // Applies the packs before it returns and never runs the action it is given. Applying them here
  // is what lets a test notice a reward counted twice.
  void ShowMultiPackPopup(const model::ItemList& items, engine::Action) override {
    seen.emplace_back("packs");
    for (const model::ItemList& pack : model::ItemResponseHandler(items).GetPacks())
      model::ProfileHandler::Instance->ApplyItem(pack, true);
  }
};

// GoogleTest builds a new fixture for each test, so the log and the close count start empty every
// time.
struct Settings : test::Journey {
  Settings() = default;
  // Lets a derived fixture choose the driver's options, such as the screen size, before the game
  // is launched.
  explicit Settings(const drive::Driver::Options& options) : Journey(options) {}

  void OpenSettings() {
    game.Tap("LeftSidebarUI/Settings");
    game.Await("SettingMenu/Quality");
  }
  // Hands over the recorder before the popup is shown, so that redeeming reports to it. Call it
  // only after a launch, since it uses the running world and the popup handler. It may be called
  // again to reopen the popup, and each closing then adds to the same count.
  void OpenGiftCode() {
    game.world().Provide<model::HeaderCounters>(menus);
    game.world().Provide<model::PackOpener>(menus);
    PopupHandler::Instance->GiftCodePopup->ShowPopup([this] { ++closed; });
  }
  // Expects the popup to be open already. It does not wait for an answer, so the caller must await
  // the message or the popup's closing.
  void Redeem(const std::string& code) {
    game.Type("GiftCodePopupUI/GiftCode", code);
    game.Tap("GiftCodePopupUI/Redeem");
  }
  // Reads the profile afresh on each call, so a test that needs the earlier amount must store it
  // before redeeming.
  int Coins() { return model::UserProfile().coin; }
  // Looks the instance up on every call, so no test carries a reference over from one launch to
  // the next.
  const core::LiveOptions& Live() { return *core::LiveOptions::Instance; }

  /// A challenge that runs now, for its board.
  static screens::ChallengePtr RunningChallenge() {
    // Takes the first entry that is of the plain challenge type, active, not ended and already
    // started by the server's clock. One that starts at this very second is passed over, because
    // the comparison is strict.
    for (const screens::ChallengePtr& event : screens::LiveOpsHandler::Instance->ChallengeData) {
      if (event->type == screens::ChallengeType::Challenge && event->IsActive() && !event->IsEnded() &&
          event->startUnix < screens::ChallengeServerNow())
        return event;
    }
    // Throwing fails the test with a clear reason instead of handing a null challenge to the menu.
    throw std::runtime_error("No challenge runs");
  }

  Menus menus;
  int closed = 0;
};

TEST_F(Settings, SwitchesAreSavedAtOnceAndKeptAcrossARestart) {
  game.LaunchAtHome();
  EXPECT_TRUE(Live().MenuSound);
  EXPECT_TRUE(Live().GamePlaySound);
  EXPECT_EQ(Live().Quality, 2);
  OpenSettings();
  game.Tap("SettingMenu/MenuSound/MenuSoundToggle");
  game.Tap("SettingMenu/Quality/QualityToggle");
  EXPECT_FALSE(Live().MenuSound);
  EXPECT_EQ(Live().Quality, 1);
  // Checked while the menu is still open: the switch must save by itself, without waiting for
  // Back.
  EXPECT_EQ(game.fakes.preferences.GetInt(screens::kMenuSoundKey), 0);
  EXPECT_EQ(game.fakes.preferences.GetInt(screens::kQualityKey), 1);

  // Starts the game again over the same preferences, so the values below can only have come from
  // what was saved.
  game.Launch();
  game.AwaitGone("SplashMenu");
  EXPECT_FALSE(Live().MenuSound);
  EXPECT_TRUE(Live().GamePlaySound);
  EXPECT_EQ(Live().Quality, 1);
  OpenSettings();
  EXPECT_FALSE(UiHandler::Instance->SettingMenu->MenuSoundSetting->Active);
  // The quality switch is on for high (2) and off for low (1).
  EXPECT_FALSE(UiHandler::Instance->SettingMenu->GameQualitySetting->Active);
  game.Tap("SettingMenu/GamePlaySound/GamePlaySoundToggle");
  game.Tap("SettingMenu/Back");
  game.AwaitGone("SettingMenu");
  EXPECT_FALSE(Live().GamePlaySound);
  // The fallback of 1 matters: if the key had never been written, this would read 1 and fail, so a
  // 0 proves that the switch was saved.
  EXPECT_EQ(game.fakes.preferences.GetInt(screens::kGamePlaySoundKey, 1), 0);
}

// The menus run at high quality; the next match is set up at the user's, with its quieter crowd.
TEST_F(Settings, LowQualitySeatsTheQuietCrowdFromTheNextMatchOn) {
  game.LaunchAtHome();
  OpenSettings();
  game.Tap("SettingMenu/Quality/QualityToggle");
  game.Tap("SettingMenu/Back");
  game.AwaitGone("SettingMenu");
  // The choice is already made here, yet the display stays at 2. It drops to 1 only once the match
  // has been started.
  EXPECT_EQ(game.world().display().quality_level, 2);
  drive::StartMatchFromHome(game);
  EXPECT_EQ(game.world().display().quality_level, 1);
  EXPECT_EQ(screens::AudienceController::ins->AudienceCrowd, screens::Crowd::quite);
}

// Runs the layout test once per screen width, with the height fixed at 720. The size has to reach
// the base constructor, before the parameter interface is constructed; that works because GetParam
// is a static function.
struct SettingsOnEachShape : Settings, testing::WithParamInterface<int> {
  SettingsOnEachShape() : Settings(drive::Driver::Options{.size = {GetParam(), 720}}) {}
};

// The two panels are as high as the taller one's content, stand level on the middle of the screen under the
// top bar, and end just under their last control; the button grid keeps the account row's width.
TEST_P(SettingsOnEachShape, ThePanelsFitTheirContentAndStandTogether) {
  game.LaunchAtHome();
  OpenSettings();
  // Lets the menu come to rest first, so that the bounds are not taken in the middle of its
  // opening.
  game.Run(0.5f);
  const engine::Bounds screen = game.Await("SettingMenu").CanvasBounds();
  const engine::Bounds bar = game.Await("SettingMenu/TopBar").CanvasBounds();
  const engine::Bounds sound = game.Await("SettingMenu/SoundPanel").CanvasBounds();
  const engine::Bounds account = game.Await("SettingMenu/AccountPanel").CanvasBounds();
  // The canvas runs y up: a box's foot is its least y. Within a padding and a gap of the panel's foot.
  constexpr float kFoot = 40;
  // The tolerance works both ways: with the control's foot at y 100, the panel's foot may lie
  // anywhere from 60 to 140.
  EXPECT_NEAR(sound.min.y, game.Await("SettingMenu/Quality").CanvasBounds().min.y, kFoot);
  EXPECT_NEAR(account.min.y, game.Await("SettingMenu/Version").CanvasBounds().min.y, kFoot);
  // Equal feet and equal tops together mean equal height, so the panel with less content has to
  // stretch to match the other.
  EXPECT_FLOAT_EQ(sound.min.y, account.min.y);
  EXPECT_FLOAT_EQ(sound.max.y, account.max.y);
  // On the middle: as much room to either side of the pair, and above it, under the bar, as below it.
  EXPECT_NEAR(std::min(sound.min.x, account.min.x) - screen.min.x,
              screen.max.x - std::max(sound.max.x, account.max.x), 1);
  // With y running up, the bar's foot must be above the panels' top. Without this check,
  // overlapping boxes could still pass the comparison of gaps that follows.
  EXPECT_GT(bar.min.y, sound.max.y);
  // The gap above and the gap below may differ by up to 40: 70 above and 40 below pass, 90 above
  // and 40 below do not.
  EXPECT_NEAR(bar.min.y - sound.max.y, sound.min.y - screen.min.y, 40);
  const engine::Bounds row = game.Await("SettingMenu/AccountSettingUI").CanvasBounds();
  const engine::Bounds grid = game.Await("SettingMenu/Actions").CanvasBounds();
  EXPECT_NEAR(grid.min.x, row.min.x, 0.5f);
  EXPECT_NEAR(grid.max.x, row.max.x, 0.5f);
}

// The widths give a 16:9 and a 20:9 screen at the fixed height.
INSTANTIATE_TEST_SUITE_P(Shapes, SettingsOnEachShape, testing::Values(1280, 1600));

TEST_F(Settings, AQualityOutsideTheTwoLevelsShowsHighAndIsSavedAsHigh) {
  game.LaunchAtHome();
  // Written behind the game's back after the launch but before the menu opens, so the menu itself
  // has to cope with the odd value.
  game.fakes.preferences.SetInt(screens::kQualityKey, 3);
  OpenSettings();
  EXPECT_TRUE(UiHandler::Instance->SettingMenu->GameQualitySetting->Active);
  // Tapping a different switch is deliberate: saving one setting writes the quality too, and the 3
  // must then become 2, the level the menu showed.
  game.Tap("SettingMenu/MenuSound/MenuSoundToggle");
  EXPECT_EQ(game.fakes.preferences.GetInt(screens::kQualityKey), 2);
}

TEST_F(Settings, TheSupportMailNamesTheUserEncodedAndOtherGamesOpenTheDeveloperPage) {
  game.LaunchAtHome();
  OpenSettings();
  game.Tap("SettingMenu/Support");
  // Asserted rather than expected, because taking the last element of an empty list below would be
  // undefined.
  ASSERT_EQ(game.fakes.urls.opened.size(), 1u);
  // Refers into the list of opened links, so it is used only before the next tap adds another one.
  const std::string& link = game.fakes.urls.opened.back();
  EXPECT_THAT(link, HasSubstr("?subject=Support%20Velmora%20UserId%3A%20"));
  EXPECT_EQ(link.find(' '), std::string::npos);
  game.Tap("SettingMenu/OtherGame");
  EXPECT_EQ(game.fakes.urls.opened.back(),
            core::Settings().Store.DeveloperLink + core::Settings().ApplicationId);
  // The id holds characters with a meaning in a link. Encoded, "7&body=x y" becomes
  // "7%26body%3Dx%20y", so it stays inside the subject and cannot begin a body field of its own.
  EXPECT_EQ(
      screens::UserSupportMailLink("help@example.com", "7&body=x y"),
      "mailto:help@example.com?subject=Support%20Velmora%20UserId%3A%207%26body%3Dx%20y&body="
      "%D9%BE%DB%8C%D8%A7%D9%85%20%D8%AE%D9%88%D8%AF%D8%AA%D9%88%D9%86%20%D9%88%20%D9%88%D8%A7%D8%B1%D8%AF%20"
      "%DA%A9%D9%86%DB%8C%D8%AF");
}

// Redeems the same code twice. The first claim closes the popup and pays; the second is refused,
// leaves the popup open and changes no coins.
TEST_F(Settings, AGiftCodeCreditsOnceAndASecondClaimIsRefused) {
  game.LaunchAtHome();
  OpenGiftCode();
  const int coins = Coins();
  Redeem("VELMORA");
  game.AwaitGone("GiftCodePopupUI");
  EXPECT_EQ(closed, 1);
  // The pack popup applies the packs again as it shows them: each entry still counts once, and flies nowhere.
  std::vector<std::string> counted;
  std::ranges::copy_if(menus.seen, std::back_inserter(counted), [](const std::string& seen) {
    return seen.starts_with("Coin ") || seen.starts_with("Gem ");
  });
  // The loose 500 coins must be the step that ends at the final balance: with 1500 coins at the
  // end, the log has to contain "Coin 1000>1500".
  EXPECT_THAT(menus.seen,
              testing::Contains("Coin " + std::to_string(Coins() - 500) + ">" + std::to_string(Coins())));
  // Sorting brings equal entries together, which adjacent_find needs. A reward counted twice would
  // leave the same text, such as "Coin 1000>1500", two times.
  std::ranges::sort(counted);
  EXPECT_EQ(std::ranges::adjacent_find(counted), counted.end());
  EXPECT_EQ(std::ranges::count(menus.seen, "packs"), 1);
  EXPECT_FALSE(
      std::ranges::any_of(menus.seen, [](const std::string& seen) { return seen.starts_with("fly"); }));
  EXPECT_THAT(game.fakes.analytics.Names(), testing::IsSupersetOf({"GiftCode:Show", "GiftCode:Click"}));

  const int credited = Coins();
  // At least 500 and not exactly, since the gift's pack may bring coins of its own on top of the
  // loose ones.
  EXPECT_GE(credited, coins + 500);
  OpenGiftCode();
  Redeem("VELMORA");
  EXPECT_EQ(game.AwaitMessage(), "GiftCodeAlreadySubmited");
  game.Tap("MsgBox/Ok");
  EXPECT_TRUE(game.Shows("GiftCodePopupUI"));
  EXPECT_EQ(Coins(), credited);
}

// A gift of a pack and loose coins and gems opens in two parts: the pack, then the coins and gems, so that
// everything it paid is shown.
TEST_F(Settings, AGiftsLooseCoinsAndGemsAreShownAfterItsPack) {
  game.LaunchAtHome();
  // Opened without a close callback and without the recorder, so the game's own pack popup does
  // the showing.
  PopupHandler::Instance->GiftCodePopup->ShowPopup({});
  Redeem("VELMORA");
  const screens::PackPopupUI& opening = *UiHandler::Instance->PackPopup;
  game.RunUntil([&] { return opening.IsOpen(); }, "the gift's opening");
  std::vector<model::ItemList> parts;
  // Stops after four parts, so an opening that keeps going fails the count below instead of
  // looping forever.
  for (int part = 0; part < 4 && opening.IsOpen(); ++part) {
    // Stores a copy of the list, because the popup is about to move on to its next part.
    parts.push_back(opening.Pack);
    // A part that is already at its result has nothing to skip; any other is skipped to the result
    // before the tap that leads on.
    if (!game.Shows("PackResultUI")) {
      game.Tap("PackPopupUI/Skip");
      game.Await("PackResultUI");
    }
    game.Tap("PackPopupUI/Tap");
    game.Run(0.5f);
  }
  // Must stop the test when it fails, as the second part is indexed below.
  ASSERT_EQ(parts.size(), 2);
  // Gives the amount of the first entry of that type in the second part, or 0 when there is none,
  // so a missing reward shows up as a plain mismatch.
  const auto amount = [&](CurrencyType type) {
    const auto found = std::ranges::find(parts[1], type, &model::ItemResponse::type);
    return found == parts[1].end() ? 0 : found->amount;
  };
  EXPECT_EQ(amount(CurrencyType::Coin), 500);
  EXPECT_EQ(amount(CurrencyType::Gem), 20);
}

TEST_F(Settings, PastFiveInvalidCodesNothingMoreIsSent) {
  game.LaunchAtHome();
  OpenGiftCode();
  // Neither the empty field here nor the expired code below may use up one of the five tries. If
  // the expired one did, the fifth wrong code would already get the "too many" message.
  game.Tap("GiftCodePopupUI/Redeem");
  EXPECT_EQ(game.AwaitMessage(), "FillGiftCodeField");
  game.Tap("MsgBox/Ok");
  Redeem("NOWRUZ1403");
  EXPECT_EQ(game.AwaitMessage(), "GiftCodHasExpired");
  game.Tap("MsgBox/Ok");
  for (int i = 0; i < 5; ++i) {
    // Closing and reopening after two wrong codes must not reset the count: two before and three
    // after still make five.
    if (i == 2) {
      game.Tap("GiftCodePopupUI/Close");
      OpenGiftCode();
    }
    Redeem("NOTACODE");
    EXPECT_EQ(game.AwaitMessage(), "GiftCodeIsInvalid");
    game.Tap("MsgBox/Ok");
  }
  // Taken just before the sixth try. That try uses a good code, so an unchanged number of requests
  // shows that the refusal is made in the game without asking the server.
  const std::size_t sent = game.backend().Requests().size();
  Redeem("VELMORA");
  EXPECT_EQ(game.AwaitMessage(), "TooManyInvalidGiftCode");
  EXPECT_FALSE(game.Shows("GiftCodePopupUI"));
  EXPECT_EQ(game.backend().Requests().size(), sent);
}

TEST_F(Settings, FeedbackIsSentAndTheStaffAnswerLightsTheButtonUntilRead) {
  game.LaunchAtHome();
  OpenSettings();
  EXPECT_FALSE(game.Shows("SettingMenu/Feedback/AlarmUI"));
  game.Tap("SettingMenu/Feedback");
  // Sending with nothing written must bring up no message box.
  game.Tap("FeedbackPopupUI/Send");
  EXPECT_FALSE(game.Shows("MsgBox"));
  // Markup, a format placeholder and right-to-left letters in one text: it must come back exactly
  // as typed, neither styled nor filled in.
  const std::string text = "<b>Liga</b> {0} ماهانه";
  game.Type("FeedbackPopupUI/Feedback", text);
  game.Tap("FeedbackPopupUI/Send");
  EXPECT_EQ(game.AwaitMessage(), "ThanksForFeedback");
  game.Tap("MsgBox/Ok");
  EXPECT_FALSE(game.Shows("FeedbackPopupUI"));

  // The answer is looked for after this time has passed and the game has been started again.
  game.SkipTime(std::chrono::minutes(6));
  game.Launch();
  game.AwaitGone("SplashMenu");
  OpenSettings();
  game.Await("SettingMenu/Feedback/AlarmUI");
  // Opening the popup counts as reading: it shows the answer with Edit in place of Send, and the
  // mark on the button goes out at once.
  game.Tap("SettingMenu/Feedback");
  EXPECT_TRUE(game.Shows("FeedbackPopupUI/Edit"));
  EXPECT_FALSE(game.Shows("FeedbackPopupUI/Send"));
  EXPECT_TRUE(game.Shows("FeedbackPopupUI/Response"));
  EXPECT_THAT(game.TextOf("FeedbackPopupUI/Feedback/Typed"), HasSubstr(text));
  EXPECT_FALSE(game.Shows("SettingMenu/Feedback/AlarmUI"));
  // Edit returns to writing, with Send back and the answer hidden. The popup is then closed
  // without sending anything new.
  game.Tap("FeedbackPopupUI/Edit");
  EXPECT_TRUE(game.Shows("FeedbackPopupUI/Send"));
  EXPECT_FALSE(game.Shows("FeedbackPopupUI/Response"));
  game.Tap("FeedbackPopupUI/Close");

  // Read, it stays dark after a restart.
  game.Launch();
  game.AwaitGone("SplashMenu");
  OpenSettings();
  // Gives a mark the time to appear before its absence is checked; otherwise the check could pass
  // too early.
  game.Run(0.5f);
  EXPECT_FALSE(game.Shows("SettingMenu/Feedback/AlarmUI"));
}

TEST_F(Settings, FeedbackThatFailsStaysInTheOpenPopup) {
  game.LaunchAtHome();
  OpenSettings();
  game.Tap("SettingMenu/Feedback");
  // The fault has to be in place before Send is tapped, so that this request is the one that
  // fails.
  game.backend().Inject({.path = "/api/feedback/send/", .status = 500});
  game.Type("FeedbackPopupUI/Feedback", "سلام");
  game.Tap("FeedbackPopupUI/Send");
  EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
  game.Tap("MsgBox/Ok");
  EXPECT_TRUE(game.Shows("FeedbackPopupUI"));
  EXPECT_EQ(game.TextOf("FeedbackPopupUI/Feedback/Typed"), "سلام");
}

TEST_F(Settings, TheSideBarReachesTheSupportMailAndTheGiftCode) {
  game.LaunchAtHome();
  // The popup is opened from the side bar here and not by the fixture's helper, so the recorder
  // has to be provided by hand.
  game.world().Provide<model::HeaderCounters>(menus);
  game.world().Provide<model::PackOpener>(menus);
  game.Tap("LeftSidebarUI/Support");
  ASSERT_EQ(game.fakes.urls.opened.size(), 1u);
  EXPECT_THAT(game.fakes.urls.opened.back(), HasSubstr("?subject=Support%20Velmora%20UserId%3A%20"));

  const int coins = Coins();
  game.Tap("LeftSidebarUI/GiftCode");
  Redeem("VELMORA");
  game.AwaitGone("GiftCodePopupUI");
  EXPECT_GE(Coins(), coins + 500);
}

TEST_F(Settings, WhereToFindCodesClosesTheGiftCodeAndOpensTheSocialChannels) {
  game.LaunchAtHome();
  game.Tap("LeftSidebarUI/GiftCode");
  game.Tap("GiftCodePopupUI/Find");
  game.AwaitGone("GiftCodePopupUI");
  game.Await("SocialMediaPopupUI/Telegram");
  EXPECT_EQ(game.fakes.analytics.Count("SocialMedia:Show"), 1);
}

// Each screen writes in a category of its own, and a staff answer marks that screen's button until it is
// read.
TEST_F(Settings, EachScreenHasItsOwnFeedbackAndItsAnswer) {
  // Node paths for entering, recognising and leaving a screen, plus the category its feedback is
  // sent under. An empty open path means the screen is not reached by a home button.
  struct Screen {
    std::string open;
    std::string menu;
    std::string back;
    std::string category;
  };
  const std::vector<Screen> screens = {{"HomeMenu/MyTeam", "LineupMenu", "LineupMenu/Back", "LineUp"},
                                       {"HomeMenu/Club", "ClubMenu", "ClubMenu/Close", "Club"},
                                       {"HomeMenu/Shop", "ShopMenu", "ShopMenu/Back", "Shop"},
                                       {"HomeMenu/League", "LeagueMenu", "LeagueMenu/Back", "League"},
                                       {"", "ChallengeMenu", "ChallengeMenu/TopBar/Back", "Challenge"}};
  // Enters a screen, runs the given checks and goes back home. The checks must close whatever
  // popup they open, since Back is tapped straight after them.
  const auto visit = [&](const Screen& screen, const std::function<void()>& inside) {
    SCOPED_TRACE(screen.menu);
    if (screen.open.empty()) {
      // Static because the menu is given its address: the board outlives the visit, and the second
      // round uses the same one.
      static model::LeaderBoardClass board("");
      UiHandler::Instance->ChallengeMenu->ShowPopup(RunningChallenge(), &board);
    } else {
      game.Tap(screen.open);
    }
    game.Await(screen.menu + "/Feedback");
    game.Run(0.5f);
    inside();
    game.Tap(screen.back);
    game.AwaitGone(screen.menu);
  };
  game.LaunchAtHome();
  // First round: no button is marked yet, and each screen sends one text that names its own
  // category, so a mix-up would show in the second round.
  for (const Screen& screen : screens) {
    visit(screen, [&] {
      EXPECT_FALSE(game.Shows(screen.menu + "/Feedback/AlarmUI"));
      game.Tap(screen.menu + "/Feedback");
      game.Type("FeedbackPopupUI/Feedback", "about " + screen.category);
      game.Tap("FeedbackPopupUI/Send");
      EXPECT_EQ(game.AwaitMessage(), "ThanksForFeedback");
      game.Tap("MsgBox/Ok");
    });
  }
  // Collects the categories in the order they were sent, passing over requests to other paths.
  std::vector<std::string> sent;
  for (const server::SeenRequest& seen : game.backend().Requests())
    if (seen.path == "/api/feedback/send/") sent.push_back(nlohmann::json::parse(seen.body).at("category"));
  EXPECT_THAT(sent, testing::ElementsAre("LineUp", "Club", "Shop", "League", "Challenge"));

  game.SkipTime(std::chrono::minutes(6));
  game.Launch();
  game.AwaitGone("SplashMenu");
  // Second round: every button is marked, each popup holds its own screen's text, and reading it
  // clears that screen's mark.
  for (const Screen& screen : screens) {
    visit(screen, [&] {
      EXPECT_TRUE(game.Shows(screen.menu + "/Feedback/AlarmUI"));
      game.Tap(screen.menu + "/Feedback");
      EXPECT_TRUE(game.Shows("FeedbackPopupUI/Response"));
      EXPECT_EQ(game.TextOf("FeedbackPopupUI/Feedback/Typed"), "about " + screen.category);
      EXPECT_FALSE(game.Shows(screen.menu + "/Feedback/AlarmUI"));
      game.Tap("FeedbackPopupUI/Close");
    });
  }
  // Nothing was written about the game as a whole.
  OpenSettings();
  game.Run(0.5f);
  EXPECT_FALSE(game.Shows("SettingMenu/Feedback/AlarmUI"));
}

// The header's level bar, the cup's "?" and the basket's "?" open their help; the cup itself leads on.
TEST_F(Settings, TheHomeCountersOpenTheirHelp) {
  game.LaunchAtHome();
  // Pairs each button with the help key that must end the latest analytics event, for example
  // "FAQ:Click:Cup".
  for (const auto& [button, help] : std::vector<std::pair<std::string, std::string>>{
           {"HeaderUI/Level", "Xp"}, {"HeaderUI/Cup/Info", "Cup"}, {"BallBasketUI/Info", "BallBasket"}}) {
    SCOPED_TRACE(button);
    game.Tap(button);
    game.Await("FaqItemPopupUI");
    EXPECT_EQ(game.fakes.analytics.Names().back(), "FAQ:Click:" + help);
    // A key without a text shows as the key plus "Title", as "NoSuchHelpTitle" does in the next
    // test, so this ending would mean a missing translation.
    EXPECT_FALSE(game.TextOf("FaqItemPopupUI/FaqItemUI/Title").ends_with("Title"));
    game.Tap("FaqItemPopupUI/Understood");
    game.AwaitGone("FaqItemPopupUI");
  }
  game.Tap("HeaderUI/Cup");
  EXPECT_EQ(game.fakes.analytics.Names().back(), "Menu:Career");
  EXPECT_FALSE(game.Shows("FaqItemPopupUI"));
}

TEST_F(Settings, HelpShowsAPageOfItsOwnOrTheGenericEntry) {
  game.LaunchAtHome();
  PopupHandler& popups = *PopupHandler::Instance;
  popups.FaqPopup->ShowPopup({"Serve", "Rarity"});
  // Rarity has a page of its own, which takes the place of the generic entry. Serve, opened next
  // in the same popup, must switch back and hide that page.
  game.Tap("FaqPopupUI/Rarity");
  EXPECT_TRUE(game.Shows("FaqItemPopupUI/Content/Rarity"));
  EXPECT_FALSE(game.Shows("FaqItemPopupUI/Content/FaqItemUI"));
  game.Tap("FaqItemPopupUI/Understood");
  game.Tap("FaqPopupUI/Serve");
  EXPECT_FALSE(game.Shows("FaqItemPopupUI/Content/Rarity"));
  EXPECT_TRUE(game.Shows("FaqItemPopupUI/FaqItemUI/Image"));
  EXPECT_FALSE(game.TextOf("FaqItemPopupUI/FaqItemUI/Title").empty());
  game.Tap("FaqItemPopupUI/Understood");

  // The title comes from the first list of arguments.
  popups.FaqItemPopup->ShowPopup("Challenge", {"جام زمستانه"}, {"جام زمستانه", "۳ روز"});
  game.Run(0.5f);
  EXPECT_EQ(game.TextOf("FaqItemPopupUI/FaqItemUI/Title"), "جام زمستانه");
  game.Tap("FaqItemPopupUI/Close");
  // An unknown key still opens the popup: it falls back to the key plus "Title" and shows no
  // picture.
  popups.FaqItemPopup->ShowPopup("NoSuchHelp");
  game.Run(0.5f);
  EXPECT_EQ(game.TextOf("FaqItemPopupUI/FaqItemUI/Title"), "NoSuchHelpTitle");
  EXPECT_FALSE(game.Shows("FaqItemPopupUI/FaqItemUI/Image"));
  EXPECT_THAT(game.fakes.analytics.Names(),
              testing::IsSupersetOf({"FAQ:Show", "FAQ:Click:Rarity", "FAQ:Click:NoSuchHelp"}));
}

// A help entry's box ends where its text or picture does, the button close below it; a page of its own
// keeps its full height.
TEST_F(Settings, AHelpBoxFitsWhatItShows) {
  game.LaunchAtHome();
  screens::FaqItemPopupUI& popup = *PopupHandler::Instance->FaqItemPopup;
  // One key with a picture, one with text alone and one with its own page, shown in turn by the
  // same popup, so a height left over from the one before would be noticed.
  for (const char* key : {"Serve", "NoSuchHelp", "Rarity"}) {
    SCOPED_TRACE(key);
    popup.ShowPopup(key);
    game.Run(0.5f);
    const float shown = popup.Content->Size().y;
    if (std::string_view(key) == "Rarity") {
      EXPECT_FLOAT_EQ(shown, popup.PageHeight);
    } else {
      // Measures the whole text inside the scroll view, not just the part in view.
      const float text = popup.Generic->Scroll->Content().Size().y;
      // A hidden picture counts as 0. With text 300 high and a picture of 220 the box must be 300
      // high, give or take 1.
      const float picture =
          game.Shows("FaqItemPopupUI/FaqItemUI/Image") ? popup.Generic->Image->node().Size().y : 0;
      EXPECT_LT(shown, popup.PageHeight);
      EXPECT_NEAR(shown, std::max(text, picture), 1);
    }
    // From the box's foot down to the button's top, as y runs up. A box that shrank while the
    // button stayed in place would make this too large.
    const float gap =
        popup.Content->CanvasBounds().min.y - game.Find("FaqItemPopupUI/Understood")->CanvasBounds().max.y;
    EXPECT_LT(gap, 2 * theme::kWideGap);
    game.Tap("FaqItemPopupUI/Understood");
    game.AwaitGone("FaqItemPopupUI");
  }
}

}  // namespace

// Each rarity is shown on the game's own card, with a player on it: a name, a rating, a post and a level, all
// on cards that stand level with each other.
TEST_F(Settings, TheRarityPageShowsAPlayerOnEachCard) {
  // The fixture can still be named out here, because the members of an unnamed namespace are
  // visible in the scope around it.
  game.LaunchAtHome();
  PopupHandler::Instance->FaqItemPopup->ShowPopup("Rarity");
  game.Run(0.5f);
  std::vector<std::string> names;
  std::vector<float> tops;
  // These keys name both the node on the page and the end of the card's sprite name, so a new
  // rarity needs both to match.
  for (const char* rarity : {"Rki", "Pro", "Str"}) {
    SCOPED_TRACE(rarity);
    const std::string card = std::string("FaqItemPopupUI/Content/Rarity/") + rarity + "/PlayerCardUI";
    for (const char* part : {"/Name", "/OverallRating", "/LevelText"})
      EXPECT_FALSE(game.TextOf(card + part).empty()) << part;
    const auto* post = game.Await(card + "/PlayerPost").Get<ui::Image>();
    ASSERT_NE(post, nullptr);
    EXPECT_NE(post->Sprite(), nullptr);
    const auto* background = game.Await(card + "/Background").Get<ui::Image>();
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->Sprite(), nullptr);
    // Compares the sprite itself with the one in the assets, so a similar picture from elsewhere
    // would not pass.
    EXPECT_EQ(background->Sprite(),
              game.world().assets().FindSprite(std::string("cards/PlayerCard") + rarity));
    names.push_back(game.TextOf(card + "/Name"));
    tops.push_back(game.Await(card).CanvasBounds().max.y);
  }
  EXPECT_NE(names[0], names[1]);
  EXPECT_NE(names[1], names[2]);
  // Equal tops, checked pair by pair, put all three cards on one level.
  EXPECT_FLOAT_EQ(tops[0], tops[1]);
  EXPECT_FLOAT_EQ(tops[1], tops[2]);
}

// The same function has to recognise a refusal inside JSON and as bare text. An answer with no
// known phrase, like a proxy's HTML page, counts as a failed connection and not as a bad code.
TEST(GiftCodeRefusal, IsFoundInTheAnswerInOrder) {
  EXPECT_EQ(screens::GiftCodeRefusal(R"({"error": "The entered gift code is invalid."})"),
            "GiftCodeIsInvalid");
  EXPECT_EQ(screens::GiftCodeRefusal("This gift code has expired."), "GiftCodHasExpired");
  EXPECT_EQ(screens::GiftCodeRefusal("The usage limit for this gift code has been reached."),
            "GiftCodeLimit");
  EXPECT_EQ(screens::GiftCodeRefusal("You have already submited this gift code."), "GiftCodeAlreadySubmited");
  EXPECT_EQ(screens::GiftCodeRefusal("<html>502</html>"), "ConnectionFailed");
}
