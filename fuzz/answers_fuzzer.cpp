// Reads the input as the answer of one endpoint, chosen by its first byte, the way the backend client does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/http/api.h"
#include "core/http/http_response.h"
#include "model/api/club_records.h"
#include "model/api/event_records.h"
#include "model/api/league_records.h"
#include "model/api/match_records.h"
#include "model/api/profile_records.h"
#include "model/items/game_item_catalogue.h"
#include "model/items/purchases.h"
#include "model/profile/career.h"
#include "model/profile/match_profile.h"

namespace {

// Builds two responses from one body, the first with a status equal to the expected one and the
// second with kBadRequest, so a single input goes through both outcomes.
template <class Record>
void Read(const std::string& body) {
  core::HttpResponse<Record, core::ErrorResponse> answer(core::kOk, body, core::kOk, "fuzz");
  core::HttpResponse<Record, core::ErrorResponse> refusal(core::kBadRequest, body, core::kOk, "fuzz");
  (void)answer.Succeeded();
  (void)refusal.Succeeded();
}

/// An answer of the account's calls, with the call's own success status and record of a refusal.
template <class Request, class Response, class Error>
void ReadAnswerOf(const core::Endpoint<Request, Response, Error>& endpoint, const std::string& body) {
  // The endpoint's own success status is passed as both the received and the expected one, so the
  // two match whatever its value is. Response and Error are deduced from the endpoint, and the
  // caller names neither.
  core::HttpResponse<Response, Error> answer(endpoint.success, body, endpoint.success, "fuzz");
  core::HttpResponse<Response, Error> refusal(core::kBadRequest, body, endpoint.success, "fuzz");
  (void)answer.Succeeded();
  (void)refusal.Succeeded();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Without a first byte there is no choice to make, and size - 1 below would wrap round to a huge
  // length.
  if (size == 0) return 0;
  // The length is given outright, so zero bytes stay in the body. An input of one byte gives an
  // empty body.
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The modulus has to equal the number of branches, default included. A first byte of 45 leaves 3
  // and reads a LeagueResponse; with 21 kept here, an added case 21 would never be reached.
  switch (data[0] % 21) {
    case 0: Read<model::GetProfileResponse>(body); break;
    case 1: Read<model::FindMatchResponse>(body); break;
    case 2: Read<model::EndMatchResponse>(body); break;
    case 3: Read<model::LeagueResponse>(body); break;
    case 4: Read<model::PurchaseResponse>(body); break;
    case 5: Read<model::PlayerLevelUpResponse>(body); break;
    case 6: Read<model::OpenBasketResponse>(body); break;
    case 7: Read<model::LeaderBoardResponse>(body); break;
    case 8: Read<model::TakePrizeResponse>(body); break;
    case 9: Read<core::UnauthorizedResponse>(body); break;
    case 10: Read<model::GameItemDataResponse>(body); break;
    case 11: Read<model::CareerDataResponse>(body); break;
    // From here on the endpoint brings its own error type, where Read uses core::ErrorResponse.
    case 12: ReadAnswerOf(core::api::kLogin, body); break;
    case 13: ReadAnswerOf(core::api::kRefreshToken, body); break;
    case 14: ReadAnswerOf(core::api::kCreateGuest, body); break;
    case 15: ReadAnswerOf(core::api::kRegister, body); break;
    case 16: ReadAnswerOf(core::api::kChangePassword, body); break;
    case 17: ReadAnswerOf(core::api::kResetPassword, body); break;
    case 18: ReadAnswerOf(core::api::kVerifyEmail, body); break;
    case 19: ReadAnswerOf(core::api::kForgetPassword, body); break;
    default: ReadAnswerOf(core::api::kSubmitEmail, body); break;
  }
  return 0;
}
