/// The rewarded-video service.
#pragma once

#include <string>

#include "engine/base/signal.h"

namespace platform {

class RewardedAds {
 public:
  virtual ~RewardedAds() = default;

  virtual void Configure(const std::string& app_id) = 0;
  /// From then on the service keeps the placement supplied.
  virtual void Prepare(const std::string& placement) = 0;
  virtual bool IsLoaded(const std::string& placement) const = 0;
  virtual void Show(const std::string& placement) = 0;

  /// With the placement.
  engine::Signal<const std::string&> loaded;
  /// With whether the reward was earned.
  engine::Signal<bool> closed;
  /// With the reason.
  engine::Signal<const std::string&> failed;
};

}  // namespace platform
