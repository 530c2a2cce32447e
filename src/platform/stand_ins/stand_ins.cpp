/*
 * Imitates the ad and billing services by asking a `Prompt` how each request should end and
 * raising the matching event. Ads must be configured and then prepared before they can be shown;
 * billing needs `Init` before a purchase. A sold item stays owned, and cannot be bought again,
 * until it is consumed.
 */
#include "platform/stand_ins/stand_ins.h"

#include "engine/scene/world.h"
#include "platform/random_id.h"

namespace platform {
namespace {

using Outcome = Prompt::Outcome;

void AskPlayer(Prompt::Kind kind, const std::string& subject, const Prompt::Reply& reply) {
  Prompt* prompt = engine::World::Exists() ? engine::World::Current().Service<Prompt>() : nullptr;
  // Without a prompt the reply runs at once, so the failure event is raised before `Show` or
  // `Purchase` returns.
  prompt ? prompt->Ask(kind, subject, reply) : reply(Outcome::Fail);
}

}  // namespace

void StandInAds::Configure(const std::string& app_id) { configured_ = !app_id.empty(); }

void StandInAds::Prepare(const std::string& placement) {
  if (!configured_) return failed.Raise("No application identifier");
  // Recorded before the event, so that a listener may call `Show` straight away.
  prepared_.insert(placement);
  loaded.Raise(placement);
}

void StandInAds::Show(const std::string& placement) {
  if (!IsLoaded(placement)) return failed.Raise("The placement is not loaded");
  AskPlayer(Prompt::Kind::RewardedAd, placement, Guard([this](Outcome outcome) {
              if (outcome == Outcome::Fail) return failed.Raise("The stand-in ad failed");
              // Cancelling counts as closed without a reward, not as a failure.
              closed.Raise(outcome == Outcome::Finish);
            }));
}

void StandInBilling::Init(const std::string& public_key) {
  ready_ = !public_key.empty();
  ready_ ? billingSupportedEvent.Raise() : billingNotSupportedEvent.Raise("No public key");
}

void StandInBilling::Purchase(const std::string& sku, const std::string& developer_payload) {
  if (!ready_) return purchaseFailedEvent.Raise("Billing is not set up");
  // Owned means sold and not yet consumed.
  if (unconsumed_.contains(sku)) return purchaseFailedEvent.Raise("Item already owned");
  AskPlayer(
      Prompt::Kind::Purchase, sku, Guard([this, sku, developer_payload](Outcome outcome) {
        // The reply may come long after `Purchase` has returned, hence the captured copies of both
        // strings.
        if (outcome == Outcome::Finish) return Sell(sku, developer_payload);
        purchaseFailedEvent.Raise(outcome == Outcome::Cancel ? "User canceled" : "The stand-in store failed");
      }));
}

void StandInBilling::Sell(const std::string& sku, const std::string& developer_payload) {
  const StorePurchase purchase{.productId = sku,
                               .purchaseToken = "standin-" + RandomId(),
                               .orderId = RandomId(),
                               .developerPayload = developer_payload,
                               .purchaseTime = info_->UnixMilliseconds()};
  unconsumed_[sku] = purchase;
  // Raises the local copy, not the map's entry, because a listener may call `Consume` and remove
  // that entry during the event.
  purchaseSucceededEvent.Raise(purchase);
}

void StandInBilling::Consume(const std::string& sku) {
  // Taken out before the event, so a listener can buy the item again at once; the extracted node
  // keeps the purchase alive meanwhile.
  const auto owned = unconsumed_.extract(sku);
  if (!owned) return consumePurchaseFailedEvent.Raise("Item not owned");
  consumePurchaseSucceededEvent.Raise(owned.mapped());
}

}  // namespace platform
