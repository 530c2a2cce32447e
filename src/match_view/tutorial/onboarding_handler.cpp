#include "match_view/tutorial/onboarding_handler.h"

#include "engine/scene/world.h"
#include "model/profile/profile_handler.h"

namespace screens {

bool OnboardingHandler::IsEnd(bool preRequest) {
  return model::UserProfile().userMetaData.gameWinCount >= (preRequest ? kWinsToEnd - 1 : kWinsToEnd);
}

void OnboardingHandler::Awake() {
  Publish(Instance);
  world().Provide<match::Onboarding>(*this, this);
}

}  // namespace screens
