/*
 * Plays the account's journeys through the real popups against a test backend: registering,
 * signing out, logging in, attaching an e-mail, resetting and changing a password. The tests tap
 * and type by node path, wait for a notice by its key and then look at the user, the open popups
 * and the number of requests sent. The helpers of the fixture join up: Register starts from the
 * account popup, SignOut ends on the splash, and TypeLogin goes on from there. Codes sent by mail
 * are read from the backend's outbox.
 */
#include "core/http/new_folder.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/text.h"
#include "match_view/assistant/assistant_handler.h"
#include "match_view/tutorial/onboarding_handler.h"
#include "platform/device.h"
#include "shell/account/account_popup.h"
#include "shell/account/email_popups.h"
#include "shell/account/login_popup.h"
#include "shell/account/password_popups.h"
#include "shell/account/register_popup.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/startup/splash_menu.h"
#include "shell/theme/theme.h"
#include "tests/support/journey.h"

namespace screens {
namespace {

constexpr const char* kName = "Sara.Ahmadi";
constexpr const char* kPassword = "spike2025";
constexpr const char* kEmail = "sara.ahmadi@example.com";

struct Accounts : test::Journey {
  PopupHandler& popups() const { return *PopupHandler::Instance; }
  core::UserClass& user() const { return core::NewFolder::Instance->CurrentUser; }
  /// A door that cannot be used shows so by its closed face, not by a dimming that would also darken its
  /// words.
  bool Usable(std::string_view path) {
    // Three signs must agree here: interactable, sinks and the closed fill. A mismatch fails the
    // test on the spot, while the caller still gets interactable back.
    const engine::Node& door = game.Await(path);
    const auto& button = *door.Get<ui::Button>();
    EXPECT_EQ(button.sinks, button.interactable) << path;
    EXPECT_EQ(door.Get<ui::Box>()->style.fill.top == theme::kClosed.fill.top, !button.interactable) << path;
    return button.interactable;
  }
  std::size_t Requests() { return game.backend().Requests().size(); }
  // The code of the latest mail, so call it only after a notice that one was sent; the outbox must
  // not be empty.
  std::string Code() { return game.backend().Outbox().back().code; }

  /// Answers the notice that the popup's button brings, with OK.
  void Expect(std::string_view button, const std::string& notice) {
    // For notices with an Ok button only. A question with Yes and No is awaited and answered in
    // the test itself.
    game.Tap(button);
    EXPECT_EQ(game.AwaitMessage(), notice) << "after " << button;
    game.Tap("MsgBox/Ok");
  }

  void Register(const std::string& name, const std::string& password,
                const std::string& notice = "RegisterOk") {
    // Opens the account popup first, because that is where the Register button stands. Pass
    // another notice for a registration that is to be refused.
    popups().AccountPopup->ShowPopup();
    game.Tap("AccountPopupUI/Register");
    game.Type("RegisterPopupUI/Username", name);
    game.Type("RegisterPopupUI/Password", password);
    game.Type("RegisterPopupUI/ConfirmPassword", password);
    Expect("RegisterPopupUI/Submit", notice);
  }

  void SignOut() {
    popups().AccountPopup->ShowPopup();
    game.Tap("AccountPopupUI/SignOut");
    EXPECT_EQ(game.AwaitMessage(), "AreYouSureSignOut");
    game.Tap("MsgBox/Yes");
    // Waits until the splash offers its login panel again, so the next step can tap there at once.
    game.Await("SplashMenu/LoginPanel/Guest");
  }

  // Leaves Submit to the caller, since some logins bring a notice and others go straight on into
  // the game.
  void TypeLogin(const std::string& name, const std::string& password) {
    game.Tap("SplashMenu/LoginPanel/Login");
    game.Type("LoginPopupUI/Username", name);
    game.Type("LoginPopupUI/Password", password);
  }
};

TEST_F(Accounts, AGuestRegistersSignsOutAndLogsInAgain) {
  game.LaunchAtHome();
  popups().AccountPopup->ShowPopup();
  // A guest can register but has no password to change; after registering, the two doors have
  // changed places.
  EXPECT_TRUE(Usable("AccountPopupUI/Register"));
  EXPECT_FALSE(Usable("AccountPopupUI/ChangePassword"));
  game.Tap("AccountPopupUI/Close");

  Register(kName, kPassword);
  popups().AccountPopup->ShowPopup();
  EXPECT_EQ(game.TextOf("AccountPopupUI/UsernameRow/Value"), kName);
  EXPECT_FALSE(Usable("AccountPopupUI/Register"));
  EXPECT_TRUE(Usable("AccountPopupUI/ChangePassword"));

  game.Tap("AccountPopupUI/SignOut");
  game.AwaitMessage();
  // Answering No must keep the login, which is why the sign-out is started twice.
  game.Tap("MsgBox/No");
  EXPECT_TRUE(user().isLogin);
  SignOut();
  EXPECT_FALSE(user().isLogin);

  TypeLogin(kName, kPassword);
  game.Tap("LoginPopupUI/Submit");
  game.AwaitGone("LoginPopupUI");
  // While the game loads, no tap on the splash may make a guest over the login just saved.
  EXPECT_FALSE(game.Shows("SplashMenu/LoginPanel"));
  EXPECT_TRUE(game.Shows("SplashMenu/LoadingPanel"));
  game.AwaitGone("SplashMenu");
  EXPECT_EQ(UiHandler::Instance->CurrentMenu, MenuNameEnum::Home);
  EXPECT_EQ(user().username, kName);
  EXPECT_FALSE(user().isGuest);
}

// A developer's build offers to forget a login that the server knows no user for; Yes signs out.
TEST_F(Accounts, ADevelopmentBuildSignsOutAUserTheServerDoesNotKnow) {
  game.settings.Development = true;
  game.LaunchAtHome();
  // A setting that has nothing to do with the login. Its key is gone at the end, which shows that
  // signing out clears more than the user.
  platform::Prefs().SetInt("MenuSound", 0);
  popups().LoginPopup->Login("Nobody.Here", kPassword);
  EXPECT_EQ(game.AwaitMessage(), "SignOutEditor");
  game.Tap("MsgBox/No");
  EXPECT_TRUE(user().isLogin);

  // No has kept the unknown login, so the same call brings the question again, this time for the
  // answer Yes.
  popups().LoginPopup->Login("Nobody.Here", kPassword);
  EXPECT_EQ(game.AwaitMessage(), "SignOutEditor");
  game.Tap("MsgBox/Yes");
  game.Await("SplashMenu/LoginPanel/Guest");
  EXPECT_FALSE(user().isLogin);
  EXPECT_FALSE(platform::Prefs().HasKey("MenuSound"));
}

TEST_F(Accounts, ARefusedLoginIsExplainedAndLeavesTheSplashAsItWas) {
  const server::Credentials account = game.backend().CreateAccount();
  game.Launch();

  // Counted after the launch, so only requests made by the form can change the number. A blank
  // password must be refused without one.
  const std::size_t sent = Requests();
  TypeLogin(account.username, "");
  Expect("LoginPopupUI/Submit", "FieldsMayNotBlank");
  EXPECT_EQ(Requests(), sent);
  EXPECT_EQ(game.TextOf("LoginPopupUI/Username/Typed"), account.username) << "kept for a correction";

  // Only the password is typed, as the refusal of the blank one left the popup open with the name
  // in it.
  game.Type("LoginPopupUI/Password", "not-it");
  Expect("LoginPopupUI/Submit", "PasswordIsWrong");
  // A refusal by the server closes the popup, unlike the blank field, so the next attempts open it
  // again through TypeLogin.
  EXPECT_FALSE(game.Shows("LoginPopupUI"));
  EXPECT_TRUE(game.Shows("SplashMenu/LoginPanel/Guest"));
  TypeLogin("nobody", "not-it");
  Expect("LoginPopupUI/Submit", "UserNotFound");

  // The password is right this time, so the ban is the only reason for a refusal.
  game.backend().Ban(account.username);
  TypeLogin(account.username, account.password);
  game.Tap("LoginPopupUI/Submit");
  EXPECT_EQ(game.AwaitMessage(), "YouAreBanned");
  game.Tap("MsgBox/Ok");
  // Answering the ban's notice opens one address. The count is asserted first because the next
  // line reads the first entry.
  ASSERT_EQ(game.fakes.urls.opened.size(), 1);
  EXPECT_THAT(game.fakes.urls.opened[0], testing::HasSubstr(account.username)) << "the support learns who";
}

TEST_F(Accounts, AnAttachedEmailResetsAForgottenPasswordAndLogsIn) {
  game.LaunchAtHome();
  Register(kName, kPassword);
  popups().AccountPopup->ShowPopup();
  game.Tap("AccountPopupUI/SubmitEmail");
  game.Type("SubmitEmailPopupUI/Email", kEmail);
  Expect("SubmitEmailPopupUI/Submit", "VerificationCodeSended");
  // A wrong code leaves the popup open, so the right one can follow in the same form.
  game.Type("VerifyEmailPopupUI/VerificationCode", "000000");
  Expect("VerifyEmailPopupUI/Submit", "VerificationCodeIsNotValidOrExpired");
  game.Type("VerifyEmailPopupUI/VerificationCode", Code());
  Expect("VerifyEmailPopupUI/Submit", "YourEmailRegisteredSuccessfully");
  popups().AccountPopup->ShowPopup();
  EXPECT_EQ(game.TextOf("AccountPopupUI/EmailRow/Value"), kEmail);
  game.Tap("AccountPopupUI/Close");

  SignOut();
  game.Tap("SplashMenu/LoginPanel/Login");
  game.Tap("LoginPopupUI/ForgetPassword");
  // An address that no account has is refused, and the form stays open for the next try.
  game.Type("ForgetPasswordPopupUI/Email", "nobody@example.com");
  Expect("ForgetPasswordPopupUI/Submit", "EmailNotFound");
  game.Type("ForgetPasswordPopupUI/Email", kEmail);
  Expect("ForgetPasswordPopupUI/Submit", "VerificationCodeSended");
  // Read again, because asking for the reset has sent a second mail with its own code.
  game.Type("ResetPasswordPopupUI/VerificationCode", Code());
  game.Type("ResetPasswordPopupUI/Password", "block2026");
  game.Type("ResetPasswordPopupUI/ConfirmPassword", "block2026");
  // No notice is awaited here: the reset goes on to log in by itself, and the splash closes
  // without the login form.
  game.Tap("ResetPasswordPopupUI/Submit");

  game.AwaitGone("SplashMenu");
  EXPECT_EQ(UiHandler::Instance->CurrentMenu, MenuNameEnum::Home);
  EXPECT_EQ(user().username, kName);
  EXPECT_TRUE(user().isLogin && !user().isGuest);
}

TEST_F(Accounts, ANameOrAnAddressThatIsTakenIsRefusedByTheServer) {
  game.LaunchAtHome();
  // The first account takes both the name and the address; a second user, a new guest, then tries
  // to claim each of them.
  Register(kName, kPassword);
  popups().SubmitEmailPopup->ShowPopup();
  game.Type("SubmitEmailPopupUI/Email", kEmail);
  Expect("SubmitEmailPopupUI/Submit", "VerificationCodeSended");
  game.Type("VerifyEmailPopupUI/VerificationCode", Code());
  Expect("VerifyEmailPopupUI/Submit", "YourEmailRegisteredSuccessfully");

  SignOut();
  game.Tap("SplashMenu/LoginPanel/Guest");
  game.AwaitGone("SplashMenu");
  // The new guest is greeted by the coach, whose mask would leave only the Play button; that road is
  // another test's.
  game.Tap("AssistantCoach/Close");
  // Waits for the mask before switching it off, so that it cannot come up later over the popups.
  game.Await("AssistantMask");
  screens::OnboardingHandler::Instance->assistant.Mask->SetActive(false);
  Register(kName, kPassword, "UsernameAlreadyTaken");
  EXPECT_TRUE(game.Shows("RegisterPopupUI")) << "open, to choose another name";
  game.Tap("RegisterPopupUI/Close");
  popups().SubmitEmailPopup->ShowPopup();
  game.Type("SubmitEmailPopupUI/Email", kEmail);
  Expect("SubmitEmailPopupUI/Submit", "EmailAlreadyRegistered");
}

// The login that follows a reset is refused only if something went wrong in between: it says what.
TEST_F(Accounts, TheLoginAfterAResetShowsTheBanOnlyForABan) {
  const server::Credentials account = game.backend().CreateAccount();
  game.Launch();
  game.Await("SplashMenu/LoginPanel/Guest");
  // Calls Login directly, without the form, so the refusal itself is what is tested. The wrong
  // password comes first, while the account is not yet banned, and must not bring the ban's
  // notice.
  popups().LoginPopup->Login(account.username, "not-it");
  EXPECT_EQ(game.AwaitMessage(), "PasswordIsWrong");
  game.Tap("MsgBox/Ok");

  game.backend().Ban(account.username);
  popups().LoginPopup->Login(account.username, account.password);
  EXPECT_EQ(game.AwaitMessage(), "YouAreBanned");
}

TEST_F(Accounts, InputIsCheckedBeforeItIsSent) {
  game.LaunchAtHome();
  // Taken once and compared at the very end, so a single request from any of the forms below would
  // fail the test.
  const std::size_t sent = Requests();
  popups().RegisterPopup->ShowPopup();
  // A name that starts with a digit is refused.
  game.Type("RegisterPopupUI/Username", "9lives");
  Expect("RegisterPopupUI/Submit", "UsernameIsNotValid");
  game.Type("RegisterPopupUI/Username", kName);
  game.Type("RegisterPopupUI/Password", kPassword);
  // Differs from the password above in its last digit only.
  game.Type("RegisterPopupUI/ConfirmPassword", "spike2026");
  Expect("RegisterPopupUI/Submit", "PasswordNotMatch");
  EXPECT_EQ(game.TextOf("RegisterPopupUI/Username/Typed"), kName) << "kept for a correction";
  game.Tap("RegisterPopupUI/Close");

  popups().ChangePasswordPopup->ShowPopup();
  game.Type("ChangePasswordPopupUI/Password", kPassword);
  // The new password is confirmed correctly but equals the old one, which is refused before the
  // server is asked.
  game.Type("ChangePasswordPopupUI/NewPassword", kPassword);
  game.Type("ChangePasswordPopupUI/ConfirmNewPassword", kPassword);
  Expect("ChangePasswordPopupUI/Submit", "NewPasswordEqualOldPassword");
  game.Tap("ChangePasswordPopupUI/Close");

  popups().ForgetPasswordPopup->ShowPopup();
  // The address is still empty here. The other form below gets one whose domain has no dot, and
  // both give the same notice.
  Expect("ForgetPasswordPopupUI/Submit", "EmailIsNotValid");
  game.Tap("ForgetPasswordPopupUI/Close");
  popups().SubmitEmailPopup->ShowPopup();
  game.Type("SubmitEmailPopupUI/Email", "sara@example");
  Expect("SubmitEmailPopupUI/Submit", "EmailIsNotValid");
  EXPECT_EQ(Requests(), sent);
}

TEST_F(Accounts, APasswordChangeIsCheckedByTheServerToo) {
  game.LaunchAtHome();
  Register(kName, kPassword);
  popups().AccountPopup->ShowPopup();
  game.Tap("AccountPopupUI/ChangePassword");
  game.Type("ChangePasswordPopupUI/Password", "wrong-one");
  game.Type("ChangePasswordPopupUI/NewPassword", "block2026");
  game.Type("ChangePasswordPopupUI/ConfirmNewPassword", "block2026");
  Expect("ChangePasswordPopupUI/Submit", "PasswordNotCorrect");
  // Only the old password is typed again: a refused change leaves the popup open with the new one
  // still in its two fields.
  game.Type("ChangePasswordPopupUI/Password", kPassword);
  Expect("ChangePasswordPopupUI/Submit", "PasswordChanged");
  EXPECT_FALSE(game.Shows("ChangePasswordPopupUI"));

  SignOut();
  // Logging in with the new password shows that the server has stored the change, not just
  // reported it.
  TypeLogin(kName, "block2026");
  game.Tap("LoginPopupUI/Submit");
  game.AwaitGone("SplashMenu");
  EXPECT_EQ(user().username, kName);
}

// What the player wrote is drawn as it stands, even when it looks like markup or a text's key.
TEST_F(Accounts, TheAccountShowsTheUsernameAsItWasWritten) {
  game.LaunchAtHome();
  Register("Sara<size=9>1", kPassword);
  popups().AccountPopup->ShowPopup();
  const ui::Text& name = *popups().AccountPopup->Username;
  EXPECT_EQ(name.GetText(), "Sara<size=9>1");
  // GetText only shows that the string is unchanged; IsLiteral shows that the text is marked to be
  // drawn as it stands.
  EXPECT_TRUE(name.IsLiteral() && popups().AccountPopup->UserId->IsLiteral());
}

// The e-mail forms keep the address, for the next try; the others empty their fields.
TEST_F(Accounts, InputPopupsEmptyTheirFieldsWhenTheyCloseButTheEmailFormsKeepTheAddress) {
  game.Launch();
  struct Form {
    engine::Component* popup;
    std::vector<std::string> fields;
    // Whether the fields still hold their text after the popup is closed.
    bool keeps;
  };
  // Filled after the launch, since the popups are taken from the running game.
  const std::vector<Form> forms = {
      {popups().LoginPopup, {"Username", "Password"}, false},
      {popups().RegisterPopup, {"Username", "Password", "ConfirmPassword"}, false},
      {popups().ChangePasswordPopup, {"Password", "NewPassword", "ConfirmNewPassword"}, false},
      {popups().ForgetPasswordPopup, {"Email"}, true},
      {popups().ResetPasswordPopup, {"VerificationCode", "Password", "ConfirmPassword"}, false},
      {popups().SubmitEmailPopup, {"Email"}, true},
      {popups().VerifyEmailPopup, {"VerificationCode"}, false},
  };
  for (const auto& [form, fields, keeps] : forms) {
    const std::string name = form->node().Name();
    // The popups are held as plain components here, so each is shown by its node through
    // UiHandler; the node's name is also the root of its paths.
    UiHandler::Instance->ShowPopup(form->node());
    for (const std::string& field : fields) game.Type(name + "/" + field, "typed1");
    game.Tap(name + "/Close");
    EXPECT_FALSE(game.Shows(name));
    for (const std::string& field : fields) {
      // Read from the popup's own nodes, as it is closed by now and nothing of it is on the
      // screen.
      EXPECT_EQ(form->node().FindDescendant(field)->Get<ui::InputField>()->GetText(), keeps ? "typed1" : "")
          << name << "/" << field;
    }
  }
}

}  // namespace
}  // namespace screens
