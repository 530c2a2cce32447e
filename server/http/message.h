/// A request and its reply, free of the HTTP library, and the statuses the backend answers with.
#pragma once

#include <string>

namespace server {

inline constexpr int kOk = 200;
inline constexpr int kCreated = 201;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kNotFound = 404;
inline constexpr int kMethodNotAllowed = 405;
inline constexpr int kTooLarge = 413;
inline constexpr int kInternalError = 500;

struct Request {
  std::string method;
  std::string path;
  std::string authorization;
  std::string version;
  std::string host;
  std::string body;
};

struct Reply {
  int status = kOk;
  std::string body;
  std::string content_type = "application/json";
};

}  // namespace server
