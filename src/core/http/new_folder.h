/// The one client of the backend, and owner of the account and the configuration cache.
#pragma once

#include "core/account/user_class.h"
#include "core/config/build_settings.h"
#include "core/config/config_class.h"
#include "core/http/endpoint.h"
#include "core/http/http_response.h"
#include "engine/scene/component.h"

namespace core {

/// A callback runs once: later for a real server, before the call returns in `FileServer` mode, never when
/// the client has gone. Wrap it in `Guard` if its owner can end first.
class NewFolder : public engine::Component {
 public:
  static inline NewFolder* Instance = nullptr;
  static constexpr const char* CurrentUserSavePath = "NewFolderUserData";

  explicit NewFolder(const BuildSettings& settings);

  template <class Request, class Response, class Error>
  void Send(const Endpoint<Request, Response, Error>& endpoint, const std::type_identity_t<Request>& request,
            std::type_identity_t<ResponseCallback<Response, Error>> result = {}) {
    std::string body;
    if constexpr (!std::is_same_v<Request, NoBody>) {
      ReportingFaults(endpoint.path, [&] { body = engine::json::Write(request); });
    }
    const std::string path(endpoint.path);
    RunFunction(endpoint.method, path, std::move(body), endpoint.overlay == Overlay::Shown,
                [path, success = endpoint.success, result = std::move(result)](const HttpResponse<>& raw) {
                  engine::Call(result,
                               HttpResponse<Response, Error>(raw.StatusCode, raw.Body, success, path));
                });
  }

  template <class Response, class Error>
  void Send(const Endpoint<NoBody, Response, Error>& endpoint,
            std::type_identity_t<ResponseCallback<Response, Error>> result = {}) {
    Send(endpoint, NoBody{}, std::move(result));
  }

  void RunFunction(Method method, std::string funcName, std::string body, bool WithLaoding,
                   ResponseCallback<> callback);
  /// These take a ready JSON text and show the overlay.
  void RunFunction(Method method, std::string funcName, std::string body, ResponseCallback<> callback);
  void Get(std::string funcName, std::string body, ResponseCallback<> callback);
  void Post(std::string funcName, std::string body, ResponseCallback<> callback);
  void Put(std::string funcName, std::string body, ResponseCallback<> callback);
  void Patch(std::string funcName, std::string body, ResponseCallback<> callback);
  void Delete(std::string funcName, std::string body, ResponseCallback<> callback);

  int RequestsInFlight() const { return in_flight_; }

  ApkType ApkName;
  bool DEBUG;
  bool TEST;
  core::Server Server;
  std::string ServerAddress;
  engine::json::Value FileBaseServerJS;
  ConfigClass RemoteConfig{*this};
  UserClass CurrentUser{CurrentUserSavePath};

 protected:
  void Awake() override;

 private:
  struct Request {
    Method method;
    std::string path;
    std::string body;
    bool overlay;
    ResponseCallback<> callback;
    bool may_refresh;
  };

  void Dispatch(Request request);
  HttpResponse<> OfflineAnswer(const std::string& path) const;
  engine::Task Exchange(Request request);
  void SortUnauthorized(const Request& request, const std::string& text);
  void RefreshAndResend(Request request);

  std::string offline_answers_;
  int in_flight_ = 0;
};

}  // namespace core
