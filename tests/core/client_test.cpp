/*
 * Follows requests through the client, from sending to the callback: renewing an expired token,
 * ending a refused login, showing the loading overlay, reading typed bodies and masking secrets in
 * what is logged. Scripted answers arrive when the world settles, so most tests send, settle and
 * then inspect the recorded answers and requests. Offline answers are the exception and reach the
 * callback during the call itself.
 */
#include <gmock/gmock.h>

#include "core/http/api.h"
#include "core/http/new_folder.h"
#include "core/http/secrets.h"
#include "engine/base/log.h"
#include "platform/device.h"
#include "tests/support/core_world.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kPath(api::kActiveTest.path);
const std::string kRefresh(api::kRefreshToken.path);

std::string Refusal(const std::string& code) { return R"({"code":")" + code + "\"}"; }

struct Client : testing::Test {
  // Appends each answer instead of keeping the last, so a test can also detect a callback that ran
  // twice or not at all.
  void Ask() {
    world.client().Send(api::kActiveTest,
                        [this](const HttpResponse<>& answer) { answers.push_back(answer); });
  }

  test::CoreWorld world;
  test::FakeHttp& http = world.fakes.http;
  std::vector<HttpResponse<>> answers;
};

TEST_F(Client, SortsRefusals) {
  struct Case {
    std::string refusal;
    platform::HttpAnswer refresh;
    int status;
    std::string body;
    std::size_t requests;
  };
  const std::string expired = Refusal("token_not_valid");
  // An expired token is renewed once. In the first row the request, the renewal and the repeated
  // request make 3, and the second refusal goes to the caller without another renewal. If the
  // renewal fails, the count stops at 2 and the caller gets the renewal's status, or 0 when a 200
  // brings no access token. Other refusals are passed on after 1 request, with an empty body when
  // no code can be read.
  for (const Case& c :
       std::vector<Case>{{expired, {200, R"({"access":"a"})"}, 401, "token_not_valid", 3},
                         {expired, {400, "{}"}, 400, "Error", 2},
                         {expired, {401, expired}, 401, "Error", 2},
                         {expired, {200, "{}"}, 0, "Error", 2},
                         {Refusal("bad_authorization_header"), {}, 401, "bad_authorization_header", 1},
                         {Refusal("user_not_found"), {}, 401, "user_not_found", 1},
                         {"<html>", {}, 401, "", 1},
                         {Refusal("user_inactive"), {}, 401, "user_inactive", 1}}) {
    SCOPED_TRACE(c.refusal + " then " + c.refresh.body);
    answers.clear();
    http.requests.clear();
    http.On(kPath, 401, c.refusal);
    http.On(kRefresh, c.refresh.status, c.refresh.body);
    Ask();
    world.Settle();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].Succeeded());
    EXPECT_EQ(answers[0].StatusCode, StatusCode{c.status});
    EXPECT_EQ(answers[0].Body, c.body);
    EXPECT_EQ(http.requests.size(), c.requests);
    // Nothing in the loop sets isActive back to true, so the row with user_inactive has to stay
    // last.
    EXPECT_EQ(world.client().CurrentUser.isActive, c.body != "user_inactive");
  }
  EXPECT_THAT(world.shell.messages, IsEmpty());
}

// The server's refusal to renew the saved login ends it, once for all the requests it refused; silence, a
// server error or a ban leave it for a retry or the ban notice.
TEST_F(Client, ARefusedRenewalEndsTheSavedLoginOnce) {
  struct MockSessionEnd : SessionEnd {
    MOCK_METHOD(void, SessionEnded, (), (override));
  } end;
  world.Provide<SessionEnd>(end);
  struct Case {
    platform::HttpAnswer refresh;
    bool ends;
  };
  UserClass& user = world.client().CurrentUser;
  for (const Case& c : std::vector<Case>{{{401, Refusal("token_not_valid")}, true},
                                         {{400, R"({"refresh":["This field is required."]})"}, true},
                                         {{503, "busy"}, false},
                                         {{.error = "offline"}, false},
                                         {{401, Refusal("user_inactive")}, false}}) {
    SCOPED_TRACE(c.refresh.status);
    // An earlier row may have ended the login or marked the user inactive, so each row starts from
    // a complete, saved login. Without the save, the check for the stored key would have nothing
    // to find.
    user.isLogin = user.isActive = true;
    user.accessToken = "old-access";
    user.refreshToken = "old-refresh";
    user.Save();
    http.On(kPath, 401, Refusal("token_not_valid"));
    http.On(kRefresh, c.refresh.status, c.refresh.body);
    EXPECT_CALL(end, SessionEnded).Times(c.ends ? 1 : 0);
    // Both requests go out before the world settles, so both are refused under the same login, yet
    // SessionEnded may be called only once.
    Ask();
    Ask();
    world.Settle();
    // Checks this row's expectation now and removes it, so that the next row can set a different
    // count on the same mock.
    testing::Mock::VerifyAndClearExpectations(&end);
    EXPECT_EQ(answers.size(), 2u) << "each caller still hears of its failure";
    answers.clear();
    EXPECT_EQ(user.isLogin, !c.ends);
    EXPECT_EQ(user.refreshToken.empty(), c.ends);
    EXPECT_EQ(platform::Prefs().HasKey(NewFolder::CurrentUserSavePath), !c.ends);
    // A user built afresh from the save path shows that the stored record agrees with the one in
    // memory.
    EXPECT_EQ(UserClass(NewFolder::CurrentUserSavePath).isLogin, !c.ends);
  }
}

TEST_F(Client, ADevelopmentBuildOffersToSignAnUnknownUserOut) {
  struct MockSignOut : SignOut {
    MOCK_METHOD(void, LogoutAction, (), (override));
  } sign_out;
  world.Provide<SignOut>(sign_out);
  world.settings.Development = true;
  http.On(kPath, 401, Refusal("user_not_found"));
  Ask();
  world.Settle();
  EXPECT_CALL(sign_out, LogoutAction).Times(1);
  EXPECT_EQ(world.shell.messages.at(0).description, "SignOutEditor");
  // The message's callback is run by hand with both answers, and the two together must lead to a
  // single sign-out.
  world.shell.messages.at(0).callback(false);
  world.shell.messages.at(0).callback(true);
}

TEST_F(Client, TheOverlayOutlastsTheCallbackEvenOneThatThrows) {
  // This request does not raise the overlay, unlike the one below.
  world.client().Send(api::kInitialConfig);
  EXPECT_FALSE(world.shell.loading);
  bool shown_in_callback = false;
  world.client().Send(api::kActiveTest, [&](const auto&) {
    shown_in_callback = world.shell.loading;
    // The exception must not escape from Settle, and the overlay must still be taken down after
    // it.
    throw std::runtime_error("a broken screen");
  });
  world.Settle();
  EXPECT_TRUE(shown_in_callback);
  EXPECT_FALSE(world.shell.loading);
}

TEST_F(Client, TimesARequestAndDropsOneThatOutlivesIt) {
  http.Hold(true);
  Ask();
  world.Run(2);
  http.Hold(false);
  world.Settle();
  // The answer was held for 2 seconds and the value is near 2000, so the duration is reported in
  // milliseconds.
  EXPECT_NEAR(world.fakes.analytics.events.at(0).value.value(), 2020, 2);
  EXPECT_EQ(http.requests.at(0).timeout_seconds, 20);

  http.Hold(true);
  Ask();
  // The second request is still held when the world restarts. Its late answer must not reach the
  // old callback, so the count stays at the 1 from the first request.
  world.Restart();
  http.Hold(false);
  world.Run(1);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Client, OfflineAnswersArriveBeforeTheCallReturns) {
  world.settings.Server = Server::FileServer;
  // The restart comes after the change of server, so that the client starts with the new setting.
  world.Restart();
  // A status may be written as an enum name or as a number. An object body is handed on as JSON
  // text, a string body without its quotes, and a path that is not listed answers 200 with "{}".
  world.client().FileBaseServerJS = engine::json::Value::Parse(
      R"({"/a/":{"StatusCode":"HTTP_201_Created","Body":{"x":[1]}},"/b/":{"StatusCode":401,"Body":"text"}})");
  std::vector<std::pair<int, std::string>> seen;
  for (const char* path : {"/a/", "/b/", "/c/"}) {
    world.client().Post(path, "",
                        [&](const auto& answer) { seen.emplace_back(int(answer.StatusCode), answer.Body); });
  }
  EXPECT_THAT(seen,
              ElementsAre(std::pair(201, R"({"x":[1]})"), std::pair(401, "text"), std::pair(200, "{}")));
  EXPECT_EQ(world.shell.times_loading, 0);
  EXPECT_THAT(world.fakes.analytics.events, IsEmpty());
}

TEST_F(Client, TypedAnswersSucceedOnlyWithTheirOwnStatusAndAReadableBody) {
  using Answer = HttpResponse<ForgetPasswordResponse, ErrorResponse>;
  const std::string body = R"({"user_id":7,"error":"e"})";
  // The third argument is the status that counts as success, so a 200 fails where 201 is required,
  // even with a readable body.
  EXPECT_TRUE(Answer(kCreated, body, kCreated).Succeeded());
  EXPECT_FALSE(Answer(kOk, body, kCreated).Succeeded());
  EXPECT_EQ(Answer(kCreated, body).SerializedBody.user_id, "7");
  // The status decides which record is filled: a 400 leaves the success record at its defaults and
  // reads the same text as the error.
  EXPECT_EQ(Answer(kBadRequest, body).SerializedBody.user_id, "");
  EXPECT_EQ(Answer(kBadRequest, body).SerializedError.error, "e");
  // An empty body fails a typed answer without reporting an error, while an untyped answer needs
  // no body. Text that is not JSON fails and is reported.
  EXPECT_FALSE(Answer(kOk, "").Succeeded());
  EXPECT_TRUE(HttpResponse<>(kCreated, "", kCreated).Succeeded());
  EXPECT_THAT(world.fakes.analytics.errors, IsEmpty());

  EXPECT_FALSE(Answer(kOk, "<html>").Succeeded());
  ASSERT_EQ(world.fakes.analytics.errors.size(), 1u);
  EXPECT_THAT(world.fakes.analytics.errors[0].text, testing::MatchesRegex("Message:.+  Stack:.*"));
}

TEST_F(Client, ARecordThatCannotBeWrittenIsReportedAndSentEmpty) {
  // This byte is not valid UTF-8, so the record cannot become JSON; the request still goes out.
  world.client().Send(api::kConfigKey, {"\xff"});
  EXPECT_EQ(http.requests.at(0).body, "");
  EXPECT_EQ(world.fakes.analytics.errors.size(), 1u);
}

TEST_F(Client, NoLogLineOrAnalyticsTextHoldsASecret) {
  std::string seen;
  // The hook writes into the string above it, which must be declared first so that it outlives the
  // hook.
  const engine::LogHook hook([&](engine::LogLevel, std::string_view line) { seen += line; });
  world.client().DEBUG = true;
  world.client().CurrentUser.accessToken = "SECRET";
  for (const std::string path :
       {"jwt/login", "jwt/refresh", "profile/create", "user/register", "user/password", "user/resetpassword",
        "profile/get", "purchase/purchase", "match/find"}) {
    http.On(path + "/", 200, R"({"password":"SECRET","profile":{"notification_token":"SECRET","coin":5}})");
    world.client().Post("/api/" + path + "/", R"({"token":"SECRET","old_password" : ["SECRET"]})", {});
  }
  world.client().Post("/api/user/verify/", R"({"code":"SECRET"})", {});
  // The cut-off answer makes the login fail and produces an error text, which is searched along
  // with the log lines.
  http.Once("login/", 200, R"({"access":"SECRET)");
  world.client().CurrentUser.Login("sara", "SECRET", {});
  world.client().Send(api::kConfigKey, {"public"});
  world.Settle();
  seen += world.fakes.analytics.errors.at(0).text;
  EXPECT_THAT(seen, Not(HasSubstr("SECRET")));
  // These positive checks matter because a client that logged nothing would pass the search for
  // the secret too.
  EXPECT_THAT(seen, HasSubstr(R"(GET Request to: /api/config/key/ => Body:{"key":"public"})"));
  EXPECT_THAT(seen, HasSubstr(R"({"password":"***","profile":{"notification_token":"***","coin":5}})"));
}

TEST(Secrets, AreMaskedByNameAtAnyDepthInWholeOrCutOffBodies) {
  struct Case {
    std::string body;
    std::string logged;
    Direction direction = Direction::Answer;
  };
  // An escaped quote does not end a value, names match in any letter case, and a number or a whole
  // object is replaced by one masked string, even if it contains a brace in quotes. "code" is
  // masked only in requests, since in answers it names the error. A value cut off at the end is
  // masked as far as it goes; a name without a value and plain text stay unchanged.
  for (const Case& c : std::vector<Case>{
           {R"({"access":"a\"b","refresh":"r","user":"u"})",
            R"({"access":"***","refresh":"***","user":"u"})"},
           {R"([{"p":{"Token" : 7}},{"confirm_password":{"x":["}"]},"n":1}])",
            R"([{"p":{"Token" : "***"}},{"confirm_password":"***","n":1}])"},
           {R"({"code":"token_not_valid"})", R"({"code":"token_not_valid"})"},
           {R"({"user_id":"1","code":"555"})", R"({"user_id":"1","code":"***"})", Direction::Request},
           {R"({"refresh":"abc)", R"({"refresh":"***")"},
           {R"({"password":)", R"({"password":)"},
           {"<html>token</html>", "<html>token</html>"}}) {
    EXPECT_EQ(WithoutSecrets(c.body, c.direction), c.logged) << c.body;
  }
}

TEST_F(Client, AHeaderValueWithALineBreakIsNeverSent) {
  // The line break would end the header and start another one, so the request is dropped before
  // the HTTP layer. The caller still gets one answer, and the overlay goes away.
  world.client().CurrentUser.accessToken = "A\r\nX-Admin: 1";
  Ask();
  world.Settle();
  EXPECT_THAT(http.requests, IsEmpty());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].StatusCode, kNoAnswer);
  EXPECT_FALSE(world.shell.loading);
}

}  // namespace
}  // namespace core
