/*
 * Carries requests to the backend and their answers back to callbacks. The verb helpers lead
 * through RunFunction to Dispatch, which answers from a parsed JSON file in FileServer mode or
 * else starts Exchange, a coroutine that sends the request and waits for the answer. A 401 goes to
 * SortUnauthorized, which may renew the access token and dispatch the same request once more. The
 * account in CurrentUser is shared by all of this: its token goes into the headers, and a refused
 * renewal can end its session.
 */
#include "core/http/new_folder.h"

#include <algorithm>

#include "core/http/api.h"
#include "core/http/secrets.h"
#include "core/services/game_analytics_handler.h"
#include "core/upward.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/http_client.h"

namespace core {
namespace {

using engine::Call;
using engine::EnumName;
using engine::LogInfo;

constexpr int kTimeoutSeconds = 20;
// Built anew for each exchange, so a request that is sent again after a refresh carries the new
// access token.
platform::HttpRequest::Headers Headers(const UserClass& user) {
  const platform::DeviceInfo& info = *platform::CurrentDevice().info;
  return {{"Content-Type", "application/json"},
          {"Authorization", "Bearer " + user.accessToken},
          {"Version", info.AppVersion()},
          {"Device", info.UniqueId()}};
}

// A developer's saved account often outlives the local server's database.
void OfferSignOut() {
  Use<MessageBox>().Show(
      {.description = "SignOutEditor", .type = MsgBoxType::Question, .callback = [](bool yes) {
         if (yes) Use<SignOut>().LogoutAction();
       }});
}

// The server has read the refresh token and will not renew it, so no retry can help. Silence, a time-out and
// a server error may pass; they keep the retry.
bool RefusesRenewal(StatusCode status) { return status == kUnauthorized || status == kBadRequest; }

}  // namespace

NewFolder::NewFolder(const BuildSettings& settings)
    : ApkName(settings.ApkName),
      DEBUG(settings.Debug),
      TEST(settings.Test),
      Server(settings.Server),
      ServerAddress(settings.ServerAddress()),
      offline_answers_(settings.FileBaseServerTxt) {}

void NewFolder::Awake() {
  Publish(Instance);
  // Read whatever the server choice, so the offline answers must be valid JSON even in a build
  // that talks to a real server.
  FileBaseServerJS = engine::json::Value::Parse(world().assets().ReadText(offline_answers_));
}

void NewFolder::RunFunction(Method method, std::string funcName, std::string body, bool WithLaoding,
                            ResponseCallback<> callback) {
  // A 401 to the refresh call itself must not ask for another refresh, or the two would chase each
  // other without end.
  const bool may_refresh = funcName != api::kRefreshToken.path;
  Dispatch({method, std::move(funcName), std::move(body), WithLaoding, std::move(callback), may_refresh});
}

void NewFolder::RunFunction(Method method, std::string funcName, std::string body,
                            ResponseCallback<> callback) {
  RunFunction(method, std::move(funcName), std::move(body), true, std::move(callback));
}

void NewFolder::Get(std::string funcName, std::string body, ResponseCallback<> callback) {
  RunFunction(Method::GET, std::move(funcName), std::move(body), std::move(callback));
}

void NewFolder::Post(std::string funcName, std::string body, ResponseCallback<> callback) {
  RunFunction(Method::POST, std::move(funcName), std::move(body), std::move(callback));
}

void NewFolder::Put(std::string funcName, std::string body, ResponseCallback<> callback) {
  RunFunction(Method::PUT, std::move(funcName), std::move(body), std::move(callback));
}

void NewFolder::Patch(std::string funcName, std::string body, ResponseCallback<> callback) {
  RunFunction(Method::PATCH, std::move(funcName), std::move(body), std::move(callback));
}

void NewFolder::Delete(std::string funcName, std::string body, ResponseCallback<> callback) {
  RunFunction(Method::DELETE, std::move(funcName), std::move(body), std::move(callback));
}

void NewFolder::Dispatch(Request request) {
  if (DEBUG) {
    LogInfo("{} Request to: {} => Body:{}", EnumName(request.method), request.path,
            WithoutSecrets(request.body, Direction::Request));
  }
  // The file's answer goes straight to the callback, so an offline 401 neither refreshes the token
  // nor touches the account.
  if (Server == Server::FileServer) return Call(request.callback, OfflineAnswer(request.path));
  StartBackgroundTask(Exchange(std::move(request)));
}

HttpResponse<> NewFolder::OfflineAnswer(const std::string& path) const {
  const engine::json::Value entry = FileBaseServerJS[path];
  // A path without an entry counts as a success with an empty object, so the file need list only
  // the answers that matter.
  if (entry.IsNull()) return {kOk, "{}"};
  const auto text = [](const engine::json::Value& value) {
    return value.IsString() ? value.AsString() : value.Text();
  };
  // Both members may be strings or other JSON: 404 and "404" give the same status, and a body
  // written as an object is passed on as its JSON text. A status that can't be parsed becomes
  // kNoAnswer.
  return {ParseStatusCode(text(entry["StatusCode"])).value_or(kNoAnswer), text(entry["Body"])};
}

// Takes the request by value: the coroutine frame then owns it, and the references to it and its
// path stay valid across the wait.
engine::Task NewFolder::Exchange(Request request) {
  const double started = world().RealTime();
  const std::string& path = request.path;
  const platform::HttpRequest outgoing{EnumName(request.method), ServerAddress + path, Headers(CurrentUser),
                                       request.body, kTimeoutSeconds};
  // Whatever the transport, a value must not end its header line and smuggle in lines of its own.
  if (std::ranges::any_of(outgoing.headers,
                          [](const auto& header) { return BreaksHeaderLine(header.second); })) {
    engine::LogWarning("{} was not sent: a header holds a line break", path);
    // This exit comes before the overlay and the counter are touched, so there is nothing to undo.
    engine::Protect([&] { Call(request.callback, HttpResponse<>(kNoAnswer, "")); });
    co_return;
  }
  if (request.overlay) Use<LoadingOverlay>().StartLoading();
  const auto call = platform::CurrentDevice().http->Send(outgoing);
  ++in_flight_;
  co_await engine::Until([&] { return call->Poll() != nullptr; });
  // Lowered before the callback runs, so a callback that asks RequestsInFlight() no longer finds
  // this request counted.
  --in_flight_;

  const platform::HttpAnswer& answer = *call->Poll();
  // Seconds to whole milliseconds, cutting the fraction: 1.25 gives 1250.
  const int milliseconds = static_cast<int>((world().RealTime() - started) * 1000);
  if (DEBUG) LogInfo("{} Request took {} milliseconds", path, milliseconds);
  GameAnalyticsHandler::SendEvent("RequestTime:" + path, static_cast<float>(milliseconds));
  // Secrets are removed once for both log lines, and the work is skipped when DEBUG is off.
  const std::string loggable = DEBUG ? WithoutSecrets(answer.body, Direction::Answer) : std::string();
  if (DEBUG) {
    LogInfo("{} Response from {}, ResponseCode:{} , body:{} ", EnumName(request.method), path, answer.status,
            loggable);
  }

  engine::Protect([&] {
    if (StatusCode{answer.status} == kUnauthorized) return SortUnauthorized(request, answer.body);
    Call(request.callback, HttpResponse<>(StatusCode{answer.status}, answer.body));
  });
  if (DEBUG) LogInfo("{}", loggable);
  // Closed after the callback, and only if this request opened it, which keeps the start and end
  // calls paired.
  if (request.overlay) Use<LoadingOverlay>().EndLoading();
}

void NewFolder::SortUnauthorized(const Request& request, const std::string& text) {
  UnauthorizedResponse refusal;
  // An unreadable body leaves the record empty. No code matches then, and the callback gets a 401
  // with an empty Body.
  ReadBody(text, request.path, refusal);
  const std::string& code = refusal.code;
  // A first "token_not_valid" ends here and the callback waits for the resend. If the resend is
  // refused in the same way, may_refresh is false and the callback gets the 401.
  if (code == "token_not_valid" && request.may_refresh) return RefreshAndResend(request);

  if (DEBUG && (code == "user_inactive" || code == "bad_authorization_header")) LogInfo("{}", code);
  // Set before the callback, so that it already sees the account as inactive.
  if (code == "user_inactive") CurrentUser.isActive = false;
  Call(request.callback, HttpResponse<>(kUnauthorized, code));
  if (code == "user_not_found" && Settings().Development) OfferSignOut();
}

// Needs its own copy of the request, as the caller's belongs to an exchange that can finish before
// the refresh is answered.
void NewFolder::RefreshAndResend(Request request) {
  request.overlay = true;
  // Allows one refresh per request; without this a server that kept refusing new tokens would
  // cause an endless loop.
  request.may_refresh = false;
  CurrentUser.GetNewToken([this, request](const HttpResponse<GetNewTokenResponse>& refresh) {
    if (refresh.Succeeded()) return Dispatch(request);
    // The 200 of a refresh without a token must not pass for the success of the refused request.
    const bool misleading = refresh.StatusCode == kOk || refresh.StatusCode == kCreated;
    // An inactive account keeps its login, for the ban notice; requests refused after the end find none.
    const bool ended = RefusesRenewal(refresh.StatusCode) && CurrentUser.isLogin && CurrentUser.isActive;
    if (ended) {
      engine::LogWarning("The server will not renew the saved login; it is forgotten");
      CurrentUser.EndSession();
    }
    // The caller gets the refresh's status, not the first 401: a 500 arrives as 500 with the login
    // kept, while a 200 without a token arrives as kNoAnswer. The session has ended by now if it
    // had to, and its notice follows the callback.
    Call(request.callback, HttpResponse<>(misleading ? kNoAnswer : refresh.StatusCode, "Error"));
    if (ended) Use<SessionEnd>().SessionEnded();
  });
}

}  // namespace core
