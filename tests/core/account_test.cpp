/*
 * Runs the user account against scripted HTTP answers, then reads back the user's fields, the
 * saved preferences text and the secret store. Calls only queue their requests, so a test sends,
 * lets the world settle and checks afterwards. Restarting the world makes the account load again
 * from what was stored, which separates values that were persisted from values held in memory.
 */
#include <gmock/gmock.h>

#include "tests/support/core_world.h"

namespace core {
namespace {

constexpr const char* kGuest = R"({"id":12,"username":"guest12","password":"pw","access":"A","refresh":"R"})";

struct Account : testing::Test {
  // Looked up on each call, so after a restart a test reads the user of the instance that is
  // current at that moment.
  static UserClass& user() { return NewFolder::Instance->CurrentUser; }
  std::string Saved() { return world.fakes.preferences.GetString("NewFolderUserData"); }

  void BecomeGuest() {
    http.Once("/api/profile/create/", 201, kGuest);
    user().LoginAsGuest({});
    world.Settle();
  }

  test::CoreWorld world;
  // Must stay below world: members are initialised in the order of declaration, and this reference
  // is taken from it.
  test::FakeHttp& http = world.fakes.http;
};

TEST_F(Account, AGuestIsRememberedWithItsTokensProtectedUntilItSignsOut) {
  EXPECT_FALSE(user().isLogin);
  world.client().ApkName = ApkType::Bazar;
  BecomeGuest();
  EXPECT_EQ(http.requests.at(0).body, R"({"apk_name":"Bazar"})");
  EXPECT_EQ(user().userId, "12");
  // The whole text is compared, so it also proves that neither the tokens nor the password are
  // written to the preferences.
  EXPECT_EQ(Saved(), R"({"Username":"guest12","IsLogin":true})");

  world.Restart();
  EXPECT_TRUE(user().isLogin && user().isGuest);
  // The id is not part of the saved text and comes back empty, while both tokens return although
  // that text lacks them.
  EXPECT_EQ(std::tie(user().userId, user().username, user().accessToken, user().refreshToken),
            std::tuple("", "guest12", "A", "R"));

  user().DeleteSavedData();
  world.Restart();
  EXPECT_FALSE(user().isLogin);
  EXPECT_TRUE(world.fakes.secrets.values.empty());
}

TEST_F(Account, TokensSavedInTheClearAreMovedButNeverLost) {
  const std::string old_form = R"({"Username":null,"IsLogin":true,"AccessToken":"A","RefreshToken":"R"})";
  world.fakes.preferences.SetString("NewFolderUserData", old_form);
  // While the secret store fails, the old text must stay as it is, because it holds the only copy
  // of the tokens.
  world.fakes.secrets.broken = true;
  world.Restart();
  EXPECT_EQ(Saved(), old_form);

  world.fakes.secrets.broken = false;
  world.Restart();
  EXPECT_EQ(Saved(), R"({"Username":null,"IsLogin":true})");
  // By now the preferences no longer contain the tokens, so this further restart proves that they
  // were really moved.
  world.Restart();
  EXPECT_EQ(user().refreshToken, "R");

  // A record cut off in the middle counts as no login, and the access token stays empty too.
  world.fakes.preferences.SetString("NewFolderUserData", R"({"IsLogin":tr)");
  world.Restart();
  EXPECT_FALSE(user().isLogin);
  EXPECT_EQ(user().accessToken, "");
}

TEST_F(Account, LoginIsSavedButRegistrationIsNot) {
  BecomeGuest();
  http.On("/api/user/register/", 200, R"({"username":"sara","password":"hunter2"})");
  user().Register("sara", "hunter2", "hunter2", {});
  world.Settle();
  EXPECT_EQ(std::tie(user().username, user().password, user().isGuest), std::tuple("sara", "hunter2", false));
  // Registering changes the user in memory only; the preferences still name the guest until a
  // login succeeds.
  EXPECT_THAT(Saved(), testing::HasSubstr("guest12"));

  http.On("/api/jwt/login/", 200, R"({"access":"A2","refresh":"R2"})");
  std::string token_in_callback;
  user().Login("Omid", "secret", [&](const auto&) { token_in_callback = user().accessToken; });
  world.Settle();
  EXPECT_EQ(token_in_callback, "A2");
  EXPECT_THAT(Saved(), testing::HasSubstr("Omid"));
}

TEST_F(Account, PasswordCallsSendTheirFieldsInOrderAndPassOnTheServersObjections) {
  // The null beside the list must not spoil reading the error: old_password still yields its one
  // entry.
  http.On("/api/user/password/", 400, R"({"old_password":["wrong"],"password":null})");
  http.On("/api/user/resetpassword/", 200, R"({"username":"sara","password":"new"})");
  std::vector<std::string> objections;
  user().ChangePassword("old", "new", "new2", [&](const auto& answer) {
    objections = answer.SerializedError.old_password.value_or(std::vector<std::string>{});
  });
  user().ResetPassword("12", "555", "new", "new2", {});
  world.Settle();
  EXPECT_THAT(objections, testing::ElementsAre("wrong"));
  EXPECT_EQ(http.requests.at(0).body, R"({"old_password":"old","password":"new","confirm_password":"new2"})");
  EXPECT_EQ(http.requests.at(1).body,
            R"({"user_id":"12","code":"555","password":"new","confirm_password":"new2"})");
  EXPECT_FALSE(user().isGuest || user().isLogin);
}

TEST_F(Account, AVerifiedAddressReplacesTheFirstEmailLink) {
  user().Set("12", "sara", false,
             engine::json::Read<std::vector<LinkResponse>>(R"([{"type":"fax","link":"1"}])"));
  // The first pass adds an email link beside the existing one, the second replaces it, so two
  // links remain and not three. The unknown type "fax" is found under LinkType::None.
  for (const std::string address : {"a@b.ir", "c@d.ir"}) {
    http.On("/api/user/verify/", 200, R"({"type":"email","link":")" + address + "\"}");
    user().VerifyEmail("555", {});
    world.Settle();
  }
  ASSERT_EQ(user().links.size(), 2u);
  EXPECT_EQ(user().GetLink(LinkType::None)->Link, "1");
  EXPECT_EQ(user().GetLink(LinkType::email)->Link, "c@d.ir");
}

TEST_F(Account, ABrokenAnswerIsAFailureAndChangesNothing) {
  BecomeGuest();
  // The tuple holds copies, so the state taken before the loop does not follow later changes.
  const auto state = [&] {
    return std::tuple(user().userId, user().username, user().password, user().accessToken,
                      user().refreshToken, user().isGuest, user().links.size(), Saved(),
                      world.fakes.secrets.values);
  };
  const auto before = state();
  int failures = 0;
  const auto count = [&](const auto& answer) { failures += !answer.Succeeded(); };
  struct Case {
    std::string body;
    /// The password change and the verification need no member of their answers.
    bool is_an_object = false;
  };
  for (const Case& c : std::vector<Case>{{""},
                                         {"null"},
                                         {"[]"},
                                         {"7"},
                                         {"<html>"},
                                         {R"({"access":"B","refresh":"S)"},
                                         {"{}", true},
                                         {R"({"access":null,"refresh":null,"username":null})", true},
                                         {R"({"access":{},"refresh":"S","username":[]})", true},
                                         {R"({"access":"B\r\nHost: x","refresh":"S\n"})", true}}) {
    failures = 0;
    http.Once("/api/profile/create/", 201, c.body);
    // Every call gets a success status with the same broken body, so a failure can come only from
    // reading that body.
    http.On("/", 200, c.body);
    user().LoginAsGuest(count);
    user().Login("omid", "x", count);
    user().GetNewToken(count);
    user().Register("omid", "x", "x", count);
    user().ResetPassword("1", "2", "x", "x", count);
    // Any object is a good answer to these two calls, so they are sent only with the other bodies:
    // "{}" gives 5 failures, "null" gives 7.
    if (!c.is_an_object) user().ChangePassword("pw", "x", "x", count);
    if (!c.is_an_object) user().VerifyEmail("1", count);
    world.Settle();
    EXPECT_EQ(failures, c.is_an_object ? 5 : 7) << c.body;
    EXPECT_EQ(state(), before) << c.body;
  }
}

}  // namespace
}  // namespace core
