/// One call of the backend: its verb, path, records, overlay and success status, fixed together.
#pragma once

#include <string_view>

#include "core/http/status_code.h"
#include "engine/json/enum_names.h"

namespace core {

enum class Method { GET, POST, PUT, DELETE, HEAD, OPTIONS, PATCH, MERGE };
BOOST_DESCRIBE_ENUM(Method, GET, POST, PUT, DELETE, HEAD, OPTIONS, PATCH, MERGE)

enum class Overlay { Shown, Hidden };

/// The request type of a call that sends an empty body.
struct NoBody {};

/// A `Response` of `std::string` leaves the answer as text; `Error` is the record of a 400, if there is one.
template <class Request, class Response, class Error = void>
struct Endpoint {
  Method method;
  std::string_view path;
  Overlay overlay = Overlay::Shown;
  StatusCode success = kOk;

  /// Only a GET may drop the overlay: while a call that changes something is on its way, the user must not
  /// tap on. Any other verb fails to compile.
  consteval Endpoint WithoutOverlay() const {
    if (method != Method::GET) throw "only a GET may go without the overlay";
    return {method, path, Overlay::Hidden, success};
  }
};

}  // namespace core
