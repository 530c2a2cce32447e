/// The guide that leads a new user through the menus between and after the tutorial matches. It has ended for
/// good once the user has won four matches; screens ask it before they show what it would be in the way of.
#pragma once

#include "engine/scene/component.h"
#include "match/manager/match_links.h"

namespace screens {

class OnboardingHandler : public engine::Component, public match::Onboarding {
 public:
  static inline OnboardingHandler* Instance = nullptr;
  static constexpr int kWinsToEnd = 4;

  /// With `preRequest`, whether the guide is about to end: three won games are enough.
  static bool IsEnd(bool preRequest);
  bool IsEnd() const override { return IsEnd(false); }

 protected:
  void Awake() override;
};

}  // namespace screens
