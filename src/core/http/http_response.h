/// A typed answer of the backend, and the error records that any endpoint may return.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <variant>

#include "core/http/status_code.h"
#include "engine/json/json.h"

namespace core {

struct UnauthorizedMessagesResponse {
  std::string token_class;
  std::string token_type;
  std::string message;
};
BOOST_DESCRIBE_STRUCT(UnauthorizedMessagesResponse, (), (token_class, token_type, message))

/// The body of a 401.
struct UnauthorizedResponse {
  std::string detail;
  std::string code;
  std::vector<UnauthorizedMessagesResponse> messages;
};
BOOST_DESCRIBE_STRUCT(UnauthorizedResponse, (), (detail, code, messages))

/// The body of a 400.
struct ErrorResponse {
  std::string error;
};
BOOST_DESCRIBE_STRUCT(ErrorResponse, (), (error))

/// Runs a step of reading or writing JSON; a fault becomes an analytics error naming `where`, and false.
bool ReportingFaults(std::string_view where, const std::function<void()>& step);

/// Leaves `record` alone and returns false when the body is empty or unreadable. A record with a
/// `bool Complete() const` also counts as unreadable when that says no.
template <class Record>
bool ReadBody(std::string_view body, std::string_view where, Record& record) {
  return !body.empty() && ReportingFaults(where, [&] {
    auto read = engine::json::Read<Record>(body);
    if constexpr (requires { read.Complete(); }) {
      if (!read.Complete()) throw engine::json::Error("the answer lacks a member that it needs");
    }
    record = std::move(read);
  });
}

template <class BodyType = std::string, class ErrorType = void>
class HttpResponse {
 public:
  HttpResponse() = default;

  /// Reads the body as the status calls for. `success` is the status that the endpoint answers when all is
  /// well.
  HttpResponse(core::StatusCode status, std::string body, core::StatusCode success = kOk,
               std::string_view where = "")
      : StatusCode(status), Body(std::move(body)), succeeded_(status == success) {
    if constexpr (!std::is_same_v<BodyType, std::string>) {
      if ((status == kOk || status == kCreated) && !ReadBody(Body, where, SerializedBody)) MarkFailed();
    }
    if constexpr (!std::is_void_v<ErrorType>) {
      if (status == kBadRequest) ReadBody(Body, where, SerializedError);
    }
  }

  /// For a value that has been read already.
  HttpResponse(core::StatusCode status, BodyType serialized_body, std::string body)
      : StatusCode(status),
        SerializedBody(std::move(serialized_body)),
        Body(std::move(body)),
        succeeded_(status == kOk) {}

  /// The endpoint's own success status, with a body that could be read. Test this, never the status alone.
  bool Succeeded() const { return succeeded_; }
  void MarkFailed() { succeeded_ = false; }

  core::StatusCode StatusCode = kNoAnswer;
  BodyType SerializedBody{};
  std::conditional_t<std::is_void_v<ErrorType>, std::monostate, ErrorType> SerializedError{};
  /// The answer's text; for a 401, its `code`.
  std::string Body;

 private:
  bool succeeded_ = false;
};

template <class BodyType = std::string, class ErrorType = void>
using ResponseCallback = std::function<void(const HttpResponse<BodyType, ErrorType>&)>;

}  // namespace core
