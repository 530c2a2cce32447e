/*
 * Passes requests for rewarded videos to the device's ad service and the outcome back to the
 * requester. `Start` subscribes to the service and prepares each placement; `show` stores one
 * callback, which the closed and failed events then answer.
 */
#include "core/services/ads_handler.h"

#include "core/config/build_settings.h"
#include "core/services/game_analytics_handler.h"
#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/rewarded_ads.h"

namespace core {

void AdsHandler::Start() {
  PlacmentKey = Settings().Ads.Placements;
  platform::RewardedAds& ads = *platform::CurrentDevice().ads;
  ads.Configure(Settings().Ads.AppId);
  // Subscribed before `Prepare`, so that no outcome of the first loads is missed.
  ads.failed.Subscribe(*this, [this](const std::string& reason) { OnError(reason); });
  ads.loaded.Subscribe(*this, [](const std::string&) { engine::LogInfo("OnRewardedLoaded"); });
  ads.closed.Subscribe(*this, [this](bool rewarded) { OnRewardedClosed(rewarded); });
  for (const auto& [type, placement] : PlacmentKey) ads.Prepare(placement);
}

bool AdsHandler::show(AdsType type, std::function<void(bool)> callback) {
  GameAnalyticsHandler::SendEvent("Ads:Click:" + engine::EnumName(type));
  // Replaces the callback of an earlier request, so one requester at a time gets the answers.
  callback_ = std::move(callback);
  if (Settings().Development) {
    // In development the reward is granted before `show` returns, and the ad service is not asked.
    engine::Call(callback_, true);
    return true;
  }
  engine::LogInfo("PrepareRewardedAd");
  platform::RewardedAds& ads = *platform::CurrentDevice().ads;
  if (!ads.IsLoaded(PlacmentKey[type])) return false;
  ads.Show(PlacmentKey[type]);
  return true;
}

void AdsHandler::OnRewardedClosed(bool rewarded) {
  engine::LogInfo("OnRewardedClosed");
  engine::Call(callback_, rewarded);
}

void AdsHandler::OnError(const std::string& reason) {
  engine::LogInfo("OnError :{}", reason);
  engine::Call(callback_, false);
}

}  // namespace core
