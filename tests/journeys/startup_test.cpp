#include "core/config/live_options.h"
#include "core/http/new_folder.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/text.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/msg_box.h"
#include "shell/startup/update_popup_ui.h"
#include "tests/support/journey.h"

namespace {
using screens::MenuNameEnum;
using screens::UiHandler;
using testing::HasSubstr;

struct StartUp : test::Journey {
  MenuNameEnum CurrentMenu() { return UiHandler::Instance->CurrentMenu; }
  const core::Message& Shown() { return screens::PopupHandler::Instance->MsgBox->Shown(); }
  // Gathers the texts alone so that matchers can compare plain strings. The list holds the errors
  // of earlier launches in the same test too.
  std::vector<std::string> ErrorTexts() {
    std::vector<std::string> texts;
    for (const auto& error : game.fakes.analytics.errors) texts.push_back(error.text);
    return texts;
  }
};

TEST_F(StartUp, AGuestReachesHomeAndTheSplashStandsFiveSeconds) {
  game.Launch();
  game.Tap("SplashMenu/LoginPanel/Guest");
  game.Await("SplashMenu/LoadingPanel");
  const double opened = game.world().RealTime();
  // Home becomes the current menu while the splash still covers it, so the splash's end is awaited
  // separately.
  game.RunUntil([&] { return CurrentMenu() == MenuNameEnum::Home; }, "the home menu");
  EXPECT_TRUE(game.Shows("SplashMenu"));
  game.AwaitGone("SplashMenu");
  // The loading panel may have stood for a moment before the clock was read, so the five seconds
  // are checked with 0.1 to spare.
  EXPECT_GE(game.world().RealTime() - opened, 4.9);
  EXPECT_TRUE(core::NewFolder::Instance->CurrentUser.isGuest);
  EXPECT_TRUE(game.world().display().keep_screen_awake);

  // The next launch goes on with the saved login, without the login panel.
  game.Launch();
  EXPECT_FALSE(game.Shows("SplashMenu/LoginPanel"));
  game.AwaitGone("SplashMenu");
  EXPECT_EQ(CurrentMenu(), MenuNameEnum::Home);
}

TEST_F(StartUp, AServerThatIsDownIsRetriedUntilItAnswers) {
  game.SignIn();
  // Two failures: the launch meets the first and the first retry the second, so the second tap on
  // Ok gets through.
  game.backend().Inject({.path = "/api/config/initial/", .times = 2, .status = 503});
  game.Launch();
  EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
  // With no way to close the box, Ok is the only way on.
  EXPECT_FALSE(Shown().closable);
  EXPECT_FALSE(game.Shows("MsgBox/Close"));
  game.Tap("MsgBox/Ok");
  EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
  game.Tap("MsgBox/Ok");
  game.AwaitGone("SplashMenu");
  EXPECT_EQ(CurrentMenu(), MenuNameEnum::Home);
  // Each failed attempt is reported, so two failures leave two equal entries.
  EXPECT_THAT(ErrorTexts(), testing::Contains("ConnectionFailed GetInitialConfig").Times(2));

  game.backend().Inject({.path = "/api/profile/get/", .status = 500});
  game.Launch();
  EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
  EXPECT_EQ(Shown().ok, "Retry");
  game.Tap("MsgBox/Ok");
  game.AwaitGone("SplashMenu");
  EXPECT_THAT(ErrorTexts(), testing::Contains("ConnectionFailed GetProfile"));
}

// A success status whose body cannot be read is a failure: the retry box, never an empty start.
TEST_F(StartUp, AnUnreadableConfigurationOrProfileGetsTheRetryBox) {
  game.SignIn();
  for (const char* path : {"/api/config/initial/", "/api/profile/get/"}) {
    SCOPED_TRACE(path);
    game.backend().Inject({.kind = server::Fault::Kind::Rubbish, .path = path});
    game.Launch();
    EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
    EXPECT_EQ(Shown().ok, "Retry");
    // On the second pass the previous launch had ended at Home, so this also shows that the menu
    // does not carry over.
    EXPECT_NE(CurrentMenu(), MenuNameEnum::Home);
    game.Tap("MsgBox/Ok");
    game.AwaitGone("SplashMenu");
    EXPECT_EQ(CurrentMenu(), MenuNameEnum::Home);
  }
  // Checked after the loop because each pass adds the error of its own path.
  EXPECT_THAT(ErrorTexts(),
              testing::IsSupersetOf({"ConnectionFailed GetInitialConfig", "ConnectionFailed GetProfile"}));
}

TEST_F(StartUp, AnUnreadableGuestAccountLeadsBackToTheLoginPanel) {
  // The status says the account was created, but the body cannot be read. The player must not
  // count as logged in on the status alone.
  game.backend().Inject(
      {.kind = server::Fault::Kind::Rubbish, .path = "/api/profile/create/", .status = 201});
  game.Launch();
  game.Tap("SplashMenu/LoginPanel/Guest");
  EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
  game.Tap("MsgBox/Ok");
  game.Await("SplashMenu/LoginPanel/Guest");
  EXPECT_FALSE(core::NewFolder::Instance->CurrentUser.isLogin);
  ASSERT_FALSE(game.fakes.analytics.errors.empty());
  EXPECT_EQ(game.fakes.analytics.errors.back().text, "LoginAsGuest");
}

TEST_F(StartUp, AFailedGuestLoginLeadsBackToTheLoginPanelAndKeepsItsSecrets) {
  game.backend().Inject({.path = "/api/profile/create/", .status = 500});
  game.Launch();
  game.Tap("SplashMenu/LoginPanel/Guest");
  EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
  game.Tap("MsgBox/Ok");
  game.Await("SplashMenu/LoginPanel/Guest");
  ASSERT_FALSE(game.fakes.analytics.errors.empty());
  const platform::ErrorEvent& report = game.fakes.analytics.errors.back();
  EXPECT_EQ(report.text, "LoginAsGuest");
  // An unreadable answer is reported under the same text, so the status in this field is what
  // tells the cause.
  EXPECT_THAT(report.fields.at("error"), HasSubstr("HTTP_500_InternalServerError-"));
}

TEST_F(StartUp, AForcedUpdateStopsAtAPopupThatCannotBeClosed) {
  game.SignIn();
  // With these limits 1.2 is below the minimum and must update, 1.40 lies between the two and may
  // go on, and 1.5 needs nothing.
  game.PatchConfig("version", R"({"minVersion": 1.3, "lastVersion": 1.5})");
  game.fakes.info.version = "1.2";
  game.Launch();
  game.Await("UpdatePopupUI");
  EXPECT_FALSE(game.Shows("UpdatePopupUI/Close"));
  EXPECT_TRUE(game.Shows("UpdatePopupUI/Shade")) << "what is under it cannot be reached";
  game.Tap("UpdatePopupUI/Update");
  // Longer than the five seconds of the splash, so a start that went on behind the popup would
  // have reached Home by now.
  game.Run(8);
  EXPECT_TRUE(game.Shows("UpdatePopupUI"));
  EXPECT_TRUE(game.Shows("SplashMenu"));
  EXPECT_NE(CurrentMenu(), MenuNameEnum::Home);

  // Between the oldest allowed and the newest, the popup may be closed and the game goes on under it. It
  // names the version as the application does, as the settings show it: "1.40", not the number's "1.4".
  game.fakes.info.version = "1.40";
  game.Launch();
  game.Await("UpdatePopupUI");
  EXPECT_THAT(screens::PopupHandler::Instance->UpdatePopup->CurrentVersion->GetText(), HasSubstr("1.40"));
  game.Tap("UpdatePopupUI/Close");
  game.AwaitGone("SplashMenu");
  EXPECT_EQ(CurrentMenu(), MenuNameEnum::Home);
}

// The newest version, and a version record that cannot be read, let the game go on without a word.
TEST_F(StartUp, NoUpdatePopupForTheNewestVersionOrAnUnreadableRecord) {
  game.SignIn();
  game.PatchConfig("version", R"({"minVersion": 1.3, "lastVersion": 1.5})");
  // Equal to the last version: the limit itself already counts as up to date.
  game.fakes.info.version = "1.5";
  game.Launch();
  game.AwaitGone("SplashMenu");
  EXPECT_FALSE(game.Shows("UpdatePopupUI"));
  EXPECT_EQ(CurrentMenu(), MenuNameEnum::Home);

  game.backend().OverrideConfig("version", "null");
  // This version was forced to update under the limits above, so a quiet start shows that no limit
  // is left once the record is null.
  game.fakes.info.version = "1.2";
  game.Launch();
  game.AwaitGone("SplashMenu");
  EXPECT_FALSE(game.Shows("UpdatePopupUI"));
  EXPECT_EQ(CurrentMenu(), MenuNameEnum::Home);
}

TEST_F(StartUp, ABannedAccountIsToldSoAndCanWriteToTheSupport) {
  const server::Credentials account = game.SignIn();
  game.backend().Ban(account.username);
  game.Launch();
  EXPECT_EQ(game.AwaitMessage(), "YouAreBanned");
  // The ban stops the start before the loading panel appears.
  EXPECT_FALSE(game.Shows("SplashMenu/LoadingPanel"));
  game.Tap("MsgBox/Ok");
  ASSERT_EQ(game.fakes.urls.opened.size(), 1U);
  // The subject must be percent-encoded, %20 for a space and %3A for a colon, to survive inside a
  // link.
  EXPECT_THAT(game.fakes.urls.opened[0], HasSubstr("?subject=Support%20Velmora%20Username%3A%20"));
  EXPECT_TRUE(game.Shows("SplashMenu"));
  EXPECT_NE(CurrentMenu(), MenuNameEnum::Home);
}

}  // namespace

namespace {

TEST_F(StartUp, AnAccountFoundInactiveAtTheProfileLoadGetsTheBanNotice) {
  const server::Credentials account = game.SignIn();
  // The failed configuration request holds the start at its box. That leaves a gap to ban the
  // account after the launch has begun but before the profile is loaded.
  game.backend().Inject({.path = "/api/config/initial/", .status = 503});
  game.Launch();
  EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
  game.backend().Ban(account.username);
  game.Tap("MsgBox/Ok");
  game.RunUntil([&] { return Shown().description == "YouAreBanned"; }, "the ban notice");
  // Runs on so that a later message taking the place of the ban notice would be noticed.
  game.Run(2);
  EXPECT_EQ(Shown().description, "YouAreBanned");
  EXPECT_NE(CurrentMenu(), MenuNameEnum::Home);
}

TEST_F(StartUp, BrokenFlagsAndSavedRecordsTakeTheirDefaults) {
  game.SignIn();
  game.backend().OverrideConfig("UIData", "null");
  game.backend().OverrideConfig("AdsOption", "null");
  // Both saved records are cut off in the middle, so parsing them fails. The start must still
  // reach Home.
  game.fakes.preferences.SetString("FailedPurchase", "{not json");
  game.fakes.preferences.SetString("OfferMetaData", "[1,");
  game.Launch();
  game.AwaitGone("SplashMenu");
  EXPECT_EQ(CurrentMenu(), MenuNameEnum::Home);
  EXPECT_EQ(game.world().TimeScale(), 1);
  EXPECT_TRUE(core::LiveOptions::Instance->UIData.promotionBanner);

  // A scale of 0 can be read, unlike the records above, yet it is not taken over: the world and
  // the option both stay at 1.
  game.PatchConfig("UIData", R"({"timeScale": 0})");
  game.Launch();
  game.AwaitGone("SplashMenu");
  EXPECT_EQ(game.world().TimeScale(), 1);
  EXPECT_EQ(core::LiveOptions::Instance->TimeScale, 1);
}

}  // namespace
