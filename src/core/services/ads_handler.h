/// Shows a rewarded video for an offer and tells the requester whether the reward was earned.
#pragma once

#include <map>

#include "core/services/ads_type.h"
#include "engine/scene/component.h"

namespace core {

class AdsHandler : public engine::Component {
 public:
  static inline AdsHandler* ins = nullptr;

  /// With no ad loaded the callback is not called, and the answer is false. It is kept until the next
  /// request, and any later error of the service calls it again with false: wrap it in `Guard`.
  bool show(AdsType type, std::function<void(bool rewarded)> callback);

  std::map<AdsType, std::string> PlacmentKey;

 protected:
  void Awake() override { Publish(ins); }
  void Start() override;

 private:
  void OnRewardedClosed(bool rewarded);
  void OnError(const std::string& reason);

  std::function<void(bool)> callback_;
};

}  // namespace core
