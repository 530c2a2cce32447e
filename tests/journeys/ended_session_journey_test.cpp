// A saved login that the server will no longer renew: the player is told, and chooses again.
#include "core/http/new_folder.h"
#include "platform/device.h"
#include "platform/storage.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/msg_box.h"
#include "tests/support/journey.h"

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
