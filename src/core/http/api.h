/// The backend's configuration and account endpoints. The others stand beside their records, in model/api/.
#pragma once

#include "core/account/account_records.h"
#include "core/http/endpoint.h"

namespace core {

// Sent as a JSON body even though the call is a GET, for example {"key":"UIData"}.
struct GetKeyRequest {
  std::string key;
};
BOOST_DESCRIBE_STRUCT(GetKeyRequest, (), (key))

namespace api {

// The text response type leaves the body unparsed; ConfigClass reads it itself, as the members are
// not known at compile time.
inline constexpr Endpoint<NoBody, std::string> kInitialConfig{Method::GET, "/api/config/initial/",
                                                              Overlay::Hidden};
// Shows the overlay by default. The ConfigClass fetch that returns a string uses a copy without
// it.
inline constexpr Endpoint<GetKeyRequest, std::string> kConfigKey{Method::GET, "/api/config/key/"};
inline constexpr Endpoint<NoBody, std::string> kActiveTest{Method::PATCH, "/api/profile/activetest/"};

inline constexpr Endpoint<LoginRequest, LoginResponse> kLogin{Method::POST, "/api/jwt/login/"};
// NewFolder compares a request's path with this one to keep a refused refresh from starting
// another refresh.
inline constexpr Endpoint<GetNewTokenRequest, GetNewTokenResponse> kRefreshToken{Method::POST,
                                                                                 "/api/jwt/refresh/"};
// Success here is kCreated alone: a plain 200 still has its body read, but Succeeded() is false.
inline constexpr Endpoint<LoginAsGuestRequest, LoginAsGuestResponse> kCreateGuest{
    Method::POST, "/api/profile/create/", Overlay::Shown, kCreated};
// The third type is filled only from a 400; after other statuses SerializedError keeps its
// defaults.
inline constexpr Endpoint<RegisterRequest, RegisterResponse, RegisterErrorResponse> kRegister{
    Method::PATCH, "/api/user/register/"};
inline constexpr Endpoint<ChangePasswordRequest, ChangePasswordResponse, ChangePasswordErrorResponse>
    kChangePassword{Method::PATCH, "/api/user/password/"};
inline constexpr Endpoint<ResetPasswordRequest, ResetPasswordResponse, ResetPasswordErrorResponse>
    kResetPassword{Method::POST, "/api/user/resetpassword/"};
inline constexpr Endpoint<VerifyEmailRequest, LinkResponse> kVerifyEmail{Method::POST, "/api/user/verify/"};
inline constexpr Endpoint<ForgetPasswordRequest, ForgetPasswordResponse> kForgetPassword{Method::POST,
                                                                                         "/api/user/forget/"};
inline constexpr Endpoint<SubmitEmailRequest, SubmitEmailResponse> kSubmitEmail{Method::POST,
                                                                                "/api/user/email/"};

}  // namespace api
}  // namespace core
