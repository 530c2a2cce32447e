/*
 * Claims a career prize from the server and advances the profile when the claim succeeds.
 */
#include "model/profile/career.h"

#include "model/api/endpoints.h"

namespace model {

void CareerProfile::TakePrize(OnRecord<CareerPrizeResponse> callback) {
  Backend().Send(api::kTakeCareerPrize,
                 Guard([this, callback](const core::HttpResponse<CareerPrizeResponse>& answer) {
                   // Advanced before the callback runs, so the callback sees the new step; a
                   // failure leaves it unchanged.
                   if (answer.Succeeded()) ++step;
                   engine::Call(callback, RecordOf(answer));
                 }));
}

}  // namespace model
