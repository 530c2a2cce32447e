/// HTTP status codes by name. A status without a member keeps its number; 0 means that no answer came.
#pragma once

#include <optional>
#include <string_view>

namespace core {

// One list makes both the members and their names: it is too long for BOOST_DESCRIBE_ENUM.
// clang-format off
#define VELMORA_STATUS_CODES(X) \
  X(100, Continue) \
  X(101, SwitchingProtocols) \
  X(102, Processing) \
  X(103, EarlyHints) \
  X(200, OK) \
  X(201, Created) \
  X(202, Accepted) \
  X(203, NonAuthoritativeInformation) \
  X(204, NoContent) \
  X(205, ResetContent) \
  X(206, PartialContent) \
  X(207, MultiStatus) \
  X(208, AlreadyReported) \
  X(226, IMUsed) \
  X(300, Ambiguous) \
  X(300, MultipleChoices) \
  X(301, Moved) \
  X(301, MovedPermanently) \
  X(302, Found) \
  X(302, Redirect) \
  X(303, RedirectMethod) \
  X(303, SeeOther) \
  X(304, NotModified) \
  X(305, UseProxy) \
  X(306, Unused) \
  X(307, RedirectKeepVerb) \
  X(307, TemporaryRedirect) \
  X(308, PermanentRedirect) \
  X(400, BadRequest) \
  X(401, Unauthorized) \
  X(402, PaymentRequired) \
  X(403, Forbidden) \
  X(404, NotFound) \
  X(405, MethodNotAllowed) \
  X(406, NotAcceptable) \
  X(407, ProxyProfileHandlerRequired) \
  X(408, RequestTimeout) \
  X(409, Conflict) \
  X(410, Gone) \
  X(411, LengthRequired) \
  X(412, PreconditionFailed) \
  X(413, RequestEntityTooLarge) \
  X(414, RequestUriTooLong) \
  X(415, UnsupportedMediaType) \
  X(416, RequestedRangeNotSatisfiable) \
  X(417, ExpectationFailed) \
  X(421, MisdirectedRequest) \
  X(422, UnprocessableEntity) \
  X(423, Locked) \
  X(424, FailedDependency) \
  X(426, UpgradeRequired) \
  X(428, PreconditionRequired) \
  X(429, TooManyRequests) \
  X(431, RequestHeaderFieldsTooLarge) \
  X(451, UnavailableForLegalReasons) \
  X(500, InternalServerError) \
  X(501, NotImplemented) \
  X(502, BadGateway) \
  X(503, ServiceUnavailable) \
  X(504, GatewayTimeout) \
  X(505, HttpVersionNotSupported) \
  X(506, VariantAlsoNegotiates) \
  X(507, InsufficientStorage) \
  X(508, LoopDetected) \
  X(510, NotExtended) \
  X(511, NetworkProfileHandlerRequired)
// clang-format on

enum class StatusCode {
// Pastes the code and the name together, so `X(404, NotFound)` becomes `HTTP_404_NotFound = 404`.
// `ParseStatusCode` builds its strings on the same pattern, and the two must stay alike for a name
// to read back as its member.
#define VELMORA_STATUS_MEMBER(code, name) HTTP_##code##_##name = (code),
  // Some codes are listed twice, such as 302 as `Found` and `Redirect`. Such members are equal, so
  // a `switch` cannot have a case for both, and the value alone cannot tell which name was meant.
  VELMORA_STATUS_CODES(VELMORA_STATUS_MEMBER)
#undef VELMORA_STATUS_MEMBER
};

// No listed code is 0, so this never equals a named member. It is also what a value-initialized
// `StatusCode{}` holds.
inline constexpr StatusCode kNoAnswer{0};
// Equals 200 alone: a comparison with it is false for 201, 204 and the other 2xx codes.
inline constexpr StatusCode kOk = StatusCode::HTTP_200_OK;
inline constexpr StatusCode kCreated = StatusCode::HTTP_201_Created;
inline constexpr StatusCode kBadRequest = StatusCode::HTTP_400_BadRequest;
// Stands for 401 alone; 403 is the separate member `HTTP_403_Forbidden`.
inline constexpr StatusCode kUnauthorized = StatusCode::HTTP_401_Unauthorized;

/// From a number or a member's name.
std::optional<StatusCode> ParseStatusCode(std::string_view text);

}  // namespace core
