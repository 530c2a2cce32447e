// A saved login that the server will no longer renew: the player is told, and chooses again.
#include "core/http/new_folder.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "match/rules/match_class.h"
#include "platform/device.h"
#include "platform/storage.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/msg_box.h"
#include "tests/support/journey.h"
#include "tools/drive/match_start.h"

namespace {
using screens::MenuNameEnum;
using screens::UiHandler;
using Kind = server::Fault::Kind;

struct EndedSession : test::Journey {
  core::UserClass& user() { return core::NewFolder::Instance->CurrentUser; }
  const core::Message& Shown() { return screens::PopupHandler::Instance->MsgBox->Shown(); }
  bool AtHome() { return UiHandler::Instance->CurrentMenu == MenuNameEnum::Home; }
  bool LoginSaved() { return platform::Prefs().HasKey(core::NewFolder::CurrentUserSavePath); }

  /// Launches on a login the server has forgotten, and answers the notice that follows.
  void LaunchOnForgottenLogin() {
    game.Launch();
    EXPECT_EQ(game.AwaitMessage(), "SessionEnded");
    EXPECT_TRUE(Shown().closable);
    EXPECT_TRUE(game.Shows("SplashMenu/LoginPanel/Guest")) << "the choice stands behind the notice";
    EXPECT_TRUE(game.Shows("SplashMenu/LoginPanel/Login"));
    EXPECT_FALSE(user().isLogin);
    EXPECT_FALSE(LoginSaved());
    EXPECT_TRUE(game.fakes.secrets.values.empty()) << "the dead tokens are gone from the device";
    game.Tap("MsgBox/Ok");
    game.AwaitGone("MsgBox");
  }
};

TEST_F(EndedSession, AGuestWhoseTokensTheServerForgotIsToldAndPlaysAsAGuestAgain) {
  game.QuietHome();
  game.Launch();
  game.Tap("SplashMenu/LoginPanel/Guest");
  game.RunUntil([&] { return AtHome(); }, "the home menu");
  const std::string first = user().username;
  game.Quit();
  game.backend().RevokeTokens(first);

  LaunchOnForgottenLogin();
  game.Run(2);
  EXPECT_FALSE(game.Shows("MsgBox"));
  game.Tap("SplashMenu/LoginPanel/Guest");
  game.RunUntil([&] { return AtHome(); }, "the home menu");
  EXPECT_NE(user().username, first);

  // The notice is told once; the new guest's login goes on as any other.
  game.Launch();
  EXPECT_FALSE(game.Shows("SplashMenu/LoginPanel"));
  game.AwaitGone("SplashMenu");
  EXPECT_TRUE(AtHome());
}

TEST_F(EndedSession, APlayerWhoKnowsThePasswordLogsInAgainToTheSameAccount) {
  game.QuietHome();
  const server::Credentials account = game.SignIn();
  game.backend().RevokeTokens(account.username);
  LaunchOnForgottenLogin();

  game.Tap("SplashMenu/LoginPanel/Login");
  game.Type("LoginPopupUI/Username", account.username);
  game.Type("LoginPopupUI/Password", account.password);
  game.Tap("LoginPopupUI/Submit");
  game.AwaitGone("SplashMenu");
  EXPECT_TRUE(AtHome());
  EXPECT_EQ(user().username, account.username);
  EXPECT_TRUE(LoginSaved());
}

// Tokens forgotten while the game runs end the session at the next request, wherever the player stands.
TEST_F(EndedSession, TokensForgottenDuringPlayEndTheSessionAtTheNextRequest) {
  game.LaunchAtHome();
  game.backend().RevokeTokens();
  screens::UiHandler::Instance->GetProfile();
  EXPECT_EQ(game.AwaitMessage(), "SessionEnded");
  EXPECT_TRUE(game.Shows("SplashMenu/LoginPanel/Guest"));
  EXPECT_FALSE(LoginSaved());
}

// Silence or a failing server says nothing of the login: the retry box, and the login stays.
TEST_F(EndedSession, ARefreshThatGetsNoAnswerOrAServerErrorKeepsTheLoginAndTheRetry) {
  const server::Credentials account = game.SignIn();
  for (const Kind kind : {Kind::Fail, Kind::Drop}) {
    SCOPED_TRACE(static_cast<int>(kind));
    game.backend().ExpireAccessTokens();
    game.backend().Inject({.kind = kind, .path = "/api/jwt/refresh/", .status = 503});
    game.Launch();
    EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
    EXPECT_EQ(Shown().ok, "Retry");
    EXPECT_TRUE(user().isLogin);
    EXPECT_TRUE(LoginSaved());
    game.Tap("MsgBox/Ok");
    game.AwaitGone("SplashMenu");
    EXPECT_TRUE(AtHome());
    EXPECT_EQ(user().username, account.username);
  }
}

// A refresh refused for an inactive account is the ban, which keeps its notice and the login.
TEST_F(EndedSession, ABannedAccountStillSeesTheBanNotice) {
  const server::Credentials account = game.SignIn();
  game.backend().Ban(account.username);
  for (const bool expired : {false, true}) {
    SCOPED_TRACE(expired ? "renewed on the way" : "with a valid token");
    if (expired) game.backend().ExpireAccessTokens();
    game.Launch();
    EXPECT_EQ(game.AwaitMessage(), "YouAreBanned");
    game.Run(2);
    EXPECT_EQ(Shown().description, "YouAreBanned");
    EXPECT_TRUE(user().isLogin);
    EXPECT_TRUE(LoginSaved());
    EXPECT_FALSE(AtHome());
  }
}

}  // namespace

namespace {

/// The notice alone: it stays what it was, and once answered nothing else opens over the choice.
void ExpectTheNoticeAlone(drive::Driver& game) {
  EXPECT_EQ(game.AwaitMessage(), "SessionEnded");
  game.Run(2);
  EXPECT_EQ(screens::PopupHandler::Instance->MsgBox->Shown().description, "SessionEnded");
  EXPECT_TRUE(game.Shows("SplashMenu/LoginPanel/Guest"));
  EXPECT_TRUE(game.Shows("SplashMenu/LoginPanel/Login"));
  game.Tap("MsgBox/Ok");
  game.AwaitGone("MsgBox");
  game.Run(3);
  EXPECT_FALSE(game.Shows("MsgBox"));
  EXPECT_TRUE(game.Shows("SplashMenu/LoginPanel/Guest"));
}

// Tokens forgotten during a league match end the session when the match reports its result: the notice over
// the choice, and nothing else.
TEST_F(EndedSession, TokensForgottenDuringALeagueMatchEndTheSessionAtItsReport) {
  game.LaunchAtHome();
  drive::StartMatchFromHome(game);
  game.RunUntil([&] { return game.Shows("HudCanvas/Action") && !game.Shows("Skip"); }, "the first rally", 60);
  game.backend().RevokeTokens();
  match::MatchClass& record = match::MatchHandler::Instance->Match;
  while (!record.IsSetEnd()) record.AddPoint(match::TeamNames::TeamA, match::PointDetail::Attack);
  record.AddSet();
  match::GameHandler::ins->EndGame();
  game.Tap("MatchEndUI/Board/RewardBtn");
  ExpectTheNoticeAlone(game);
  EXPECT_FALSE(LoginSaved());
  int refused = 0;
  for (const server::SeenRequest& request : game.backend().Requests())
    refused += request.path == "/api/match/end/" && request.status == 401 ? 1 : 0;
  EXPECT_GE(refused, 1) << "the report met the forgotten tokens";
}

// Two requests refused together end the session once: one notice, and no failure box for the second.
TEST_F(EndedSession, TwoRequestsInFlightWhenTheTokensAreForgottenShowOneNotice) {
  game.LaunchAtHome();
  game.backend().RevokeTokens();
  screens::UiHandler::Instance->GetProfile();
  screens::UiHandler::Instance->GetProfile();
  ExpectTheNoticeAlone(game);
  EXPECT_FALSE(LoginSaved());
}

}  // namespace
