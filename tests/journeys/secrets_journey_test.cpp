// With every request and answer logged, no password, code or token may reach the log, the analytics or the
// preferences: only the protected storage may hold the tokens.
#include <set>

#include "core/account/user_class.h"
#include "core/http/new_folder.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "shell/account/account_popup.h"
#include "shell/account/email_popups.h"
#include "shell/controller/popup_handler.h"
#include "tests/journeys/match_player.h"
#include "tests/support/journey.h"
#include "tools/drive/match_start.h"

namespace screens {
namespace {

constexpr const char* kPassword = "spike2025secret";
constexpr const char* kNewPassword = "block2026secret";

// Secrets are gathered in a set while the test runs, and the recorded text is searched only at the
// end. A token logged before NoteTokens picked it up is therefore still found.
struct Secrets : test::Journey {
  Secrets() {
    // Set in the constructor, so that it holds before the test's first launch.
    game.settings.Debug = true;
    engine::SetConsoleLogLevel(engine::LogLevel::Error);
  }

  core::UserClass& user() const { return core::NewFolder::Instance->CurrentUser; }

  /// Keeps the tokens that the account holds now, to look for them later.
  void NoteTokens() {
    // Shorter values are skipped, above all the empty string, which find() would match at position
    // 0 of every text. Tokens noted earlier stay in the set, so a replaced pair is still searched
    // for.
    for (const std::string& token : {user().accessToken, user().refreshToken})
      if (token.size() >= 8) secrets.insert(token);
  }

  // For a button answered by a notice with Ok. The notice is closed here so that the next step
  // starts without it; a wrong text fails the test but lets it go on.
  void Expect(std::string_view button, const std::string& notice) {
    game.Tap(button);
    EXPECT_EQ(game.AwaitMessage(), notice) << "after " << button;
    game.Tap("MsgBox/Ok");
  }

  /// Every place outside the protected storage where the game writes text a person or a service could read.
  std::vector<std::pair<std::string, std::string>> Written() const {
    std::vector<std::pair<std::string, std::string>> written;
    for (const std::string& line : log) written.emplace_back("log", line);
    const test::FakeAnalytics& analytics = game.fakes.analytics;
    for (const auto& event : analytics.events) written.emplace_back("analytics", event.name);
    for (const auto& event : analytics.errors) {
      written.emplace_back("analytics", event.text);
      for (const auto& [name, value] : event.fields) written.emplace_back("analytics", name + "=" + value);
    }
    for (const auto& event : analytics.resources) written.emplace_back("analytics", event.item_id);
    for (const auto& event : analytics.business) written.emplace_back("analytics", event.item_id);
    for (const auto& [key, value] : game.fakes.preferences.values)
      written.emplace_back("preferences", key + "=" + value);
    // The path serves as the label, so a failure names the file that holds the secret.
    for (const auto& [path, bytes] : game.fakes.files.values) written.emplace_back(path, bytes);
    return written;
  }

  std::vector<std::string> log;
  // Declared after `log`, which the callback fills: members are built in order and destroyed in
  // reverse, so the vector outlives the hook.
  engine::LogHook hook{[this](engine::LogLevel, std::string_view line) { log.emplace_back(line); }};
  std::set<std::string> secrets{kPassword, kNewPassword};
};

TEST_F(Secrets, AFullRunWithDebugLoggingLeavesNoSecretOutsideTheProtectedStorage) {
  game.LaunchAtHome();
  NoteTokens();
  PopupHandler::Instance->AccountPopup->ShowPopup();
  game.Tap("AccountPopupUI/Register");
  game.Type("RegisterPopupUI/Username", "Neda.Karimi");
  game.Type("RegisterPopupUI/Password", kPassword);
  game.Type("RegisterPopupUI/ConfirmPassword", kPassword);
  Expect("RegisterPopupUI/Submit", "RegisterOk");
  NoteTokens();

  PopupHandler::Instance->SubmitEmailPopup->ShowPopup();
  game.Type("SubmitEmailPopupUI/Email", "neda.karimi@example.com");
  Expect("SubmitEmailPopupUI/Submit", "VerificationCodeSended");
  // Read only after the notice has come, when the mail is in the outbox; back() needs at least
  // one.
  const std::string code = game.backend().Outbox().back().code;
  secrets.insert(code);
  game.Type("VerifyEmailPopupUI/VerificationCode", code);
  Expect("VerifyEmailPopupUI/Submit", "YourEmailRegisteredSuccessfully");

  // An expired access token is renewed on the way.
  game.backend().ExpireAccessTokens();
  drive::StartMatchFromHome(game);
  test::MatchPlayer player(game);
  player.Join();
  // Noted again after the match has been joined, to catch a pair renewed since the tokens were
  // expired.
  NoteTokens();
  // A point for either side is enough: the sum goes from 0 to 1.
  player.PlayUntil(
      [] {
        const match::MatchClass& record = match::MatchHandler::Instance->Match;
        return record.CurrentSet->TeamAPoints + record.CurrentSet->TeamBPoints > 0;
      },
      "a point", 600);
  game.Quit();

  // Nothing is tapped on the splash screen, so this start has to get in with the account kept from
  // the last one.
  game.Launch();
  game.AwaitGone("SplashMenu", 30);
  NoteTokens();
  PopupHandler::Instance->AccountPopup->ShowPopup();
  game.Tap("AccountPopupUI/SignOut");
  // This question is answered with Yes, so Expect, which taps Ok, does not fit.
  EXPECT_EQ(game.AwaitMessage(), "AreYouSureSignOut");
  game.Tap("MsgBox/Yes");
  game.Tap("SplashMenu/LoginPanel/Login");
  game.Tap("LoginPopupUI/ForgetPassword");
  game.Type("ForgetPasswordPopupUI/Email", "neda.karimi@example.com");
  Expect("ForgetPasswordPopupUI/Submit", "VerificationCodeSended");
  const std::string reset = game.backend().Outbox().back().code;
  secrets.insert(reset);
  game.Type("ResetPasswordPopupUI/VerificationCode", reset);
  game.Type("ResetPasswordPopupUI/Password", kNewPassword);
  game.Type("ResetPasswordPopupUI/ConfirmPassword", kNewPassword);
  game.Tap("ResetPasswordPopupUI/Submit");
  // A successful reset leads straight into the game without a notice, so new tokens can be noted
  // once the splash screen has gone.
  game.AwaitGone("SplashMenu", 30);
  NoteTokens();

  // Without these two minimums the search below could pass by having nothing to look for or
  // nowhere to look.
  ASSERT_GE(secrets.size(), 6) << "two passwords, two codes and at least one pair of tokens";
  EXPECT_GT(log.size(), 50) << "the requests were logged";
  for (const auto& [where, text] : Written())
    for (const std::string& secret : secrets)
      EXPECT_EQ(text.find(secret), std::string::npos) << where << " holds a secret: " << text.substr(0, 300);
}

}  // namespace
}  // namespace screens
