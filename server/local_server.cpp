/*
 * Puts the backend together inside one process and gives tests their controls over it. A request
 * goes from a listener thread through the fault injector to Serve, which answers it from the world
 * under one mutex. Controls that touch the world take the same mutex, while those for faults and
 * seen requests go to the injector, which has a lock of its own. The mutex is not recursive, so
 * code that runs under it must not call back into these controls.
 */
#include "server/local_server.h"

#include <fmt/core.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "server/api/router.h"
#include "server/http/fault_injector.h"
#include "server/http/listener.h"
#include "server/rules/staging.h"
#include "server/world/world.h"

namespace server {

// Members are built in the order of their declaration, so all that a request needs exists before
// the listener accepts one. The lambdas hold `this`, so a Parts must never move; LocalServer keeps
// it behind a pointer.
struct LocalServer::Parts {
  explicit Parts(const Options& options)
      : world(options),
        faults([this](const Request& request) { return Serve(request); }, options.harness),
        listener(options.port, [this](const Request& request) { return faults.Handle(request); }) {}

  Reply Serve(const Request& request) {
    const std::scoped_lock lock(mutex);
    return Answer(world, request);
  }

  // Loads an account, lets `change` work on it, and writes it back within one transaction, all
  // under the mutex. If the lookup or `change` throws, neither Save nor Commit is reached.
  // `change` must not call Serve or a control that locks, or it would wait for itself.
  template <typename Change>
  void ChangeAccount(const std::string& username, Change change) {
    const std::scoped_lock lock(mutex);
    Transaction transaction = world.store.Begin();
    auto account = username.empty() ? world.store.NewestAccount() : world.store.AccountByName(username);
    // For an empty name this means that there is no newest account either, and the message shows
    // empty quotes.
    if (!account) throw std::runtime_error(fmt::format("no account \"{}\"", username));
    Session session{world, *account, world.clock.Now()};
    change(session);
    // Edits to the loaded account, such as the flag that Ban clears, reach the store only here.
    // RevokeTokens works on the store directly, inside the same transaction.
    world.store.Save(*account);
    transaction.Commit();
  }

  /// Guards `world`: requests are served one at a time.
  std::mutex mutex;
  World world;
  FaultInjector faults;
  /// Last, so that its threads have ended before the rest goes.
  Listener listener;
};

LocalServer::LocalServer(const Options& options) : parts_(std::make_unique<Parts>(options)) {}

// The listener waits for its connections, so none may be left stalling.
LocalServer::~LocalServer() { parts_->faults.Clear(); }

std::string LocalServer::Address() const {
  return fmt::format("http://127.0.0.1:{}", parts_->listener.Port());
}

std::int64_t LocalServer::Now() const {
  const std::scoped_lock lock(parts_->mutex);
  return parts_->world.clock.Now();
}

void LocalServer::SetClock(std::int64_t unix_seconds) {
  const std::scoped_lock lock(parts_->mutex);
  parts_->world.clock.StopAt(unix_seconds);
}

void LocalServer::AdvanceClock(std::chrono::seconds by) {
  const std::scoped_lock lock(parts_->mutex);
  parts_->world.clock.Advance(by.count());
}

void LocalServer::Inject(const Fault& fault) { parts_->faults.Add(fault); }

void LocalServer::ClearFaults() { parts_->faults.Clear(); }

std::vector<SeenRequest> LocalServer::Requests() const { return parts_->faults.Seen(); }

// Drops by kind and names no account, so it is not limited to one user as RevokeTokens is.
void LocalServer::ExpireAccessTokens() {
  const std::scoped_lock lock(parts_->mutex);
  parts_->world.store.DropTokens(TokenKind::Access);
}

void LocalServer::ExpireRefreshTokens() {
  const std::scoped_lock lock(parts_->mutex);
  parts_->world.store.DropTokens(TokenKind::Refresh);
}

void LocalServer::RevokeTokens(const std::string& username) {
  parts_->ChangeAccount(username,
                        [](Session& session) { session.world.store.DropTokensOf(session.account.id); });
}

// Clears only the login's flag; no token is dropped here.
void LocalServer::Ban(const std::string& username) {
  parts_->ChangeAccount(username, [](Session& session) { session.account.login.active = false; });
}

void LocalServer::OverrideConfig(const std::string& key, const std::string& json_text) {
  const std::scoped_lock lock(parts_->mutex);
  parts_->world.config.Override(key, json_text);
}

std::vector<Mail> LocalServer::Outbox() const {
  const std::scoped_lock lock(parts_->mutex);
  return parts_->world.store.Outbox();
}

// Calls Serve directly, past the listener and the injector, so no fault can hit this request, it
// uses up no fault's count and Requests() does not list it. An answer that lacks one of the
// fields, as a refusal would, ends in a JSON exception from at().
Credentials LocalServer::CreateAccount() {
  Request request;
  request.method = "POST";
  request.path = "/api/profile/create/";
  const Json guest = Json::parse(parts_->Serve(request).body);
  return {guest.at("id"), guest.at("username"), guest.at("password"), guest.at("access"),
          guest.at("refresh")};
}

void LocalServer::SetAccountState(const AccountState& state, const std::string& username) {
  // Capturing `state` by reference holds because ChangeAccount runs the lambda before it returns.
  parts_->ChangeAccount(username, [&](Session& session) { Stage(session, state); });
}

}  // namespace server
