/// Ads and billing for a device that has neither: no video plays and no money moves.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "platform/billing.h"
#include "platform/rewarded_ads.h"
#include "platform/stand_ins/prompt.h"
#include "platform/system.h"

namespace platform {

// Ads that are loaded as soon as they are prepared. Showing one does not use it up: the placement
// stays loaded for as long as this object lives.
class StandInAds : public RewardedAds, public engine::Tracked {
 public:
  void Configure(const std::string& app_id) override;
  void Prepare(const std::string& placement) override;
  bool IsLoaded(const std::string& placement) const override { return prepared_.contains(placement); }
  void Show(const std::string& placement) override;

 private:
  // Follows the latest `Configure`; an empty identifier clears it but leaves prepared placements
  // loaded.
  bool configured_ = false;
  std::set<std::string> prepared_;
};

// A store whose purchases exist only in this object's memory and are gone with it.
class StandInBilling : public Billing, public engine::Tracked {
 public:
  explicit StandInBilling(std::shared_ptr<const DeviceInfo> info) : info_(std::move(info)) {}

  void Init(const std::string& public_key) override;
  void Purchase(const std::string& sku, const std::string& developer_payload) override;
  void Consume(const std::string& sku) override;

 private:
  void Sell(const std::string& sku, const std::string& developer_payload);

  // Supplies the purchase time, so it must not be null.
  std::shared_ptr<const DeviceInfo> info_;
  bool ready_ = false;
  // By product, from `Sell` to `Consume`; at most one purchase of each.
  std::map<std::string, StorePurchase> unconsumed_;
};

}  // namespace platform
