/*
 * Looks up and removes offers, and measures the attention an offer gets. For the watch time,
 * SetWindowStartTime marks the opening of the box and SetWatchTime adds the span since then.
 */
#include "model/items/offers.h"

#include "engine/json/json.h"
#include "model/look_up.h"
#include "platform/device.h"

namespace model {
namespace {

std::int64_t DeviceNow() { return platform::CurrentDevice().info->UnixSeconds(); }

}  // namespace

std::optional<OfferClass> OfferProfile::GetOffer(std::string_view sku) const {
  return FindCopy(OfferCollection, [&](const OfferClass& offer) { return offer.Sku == sku; });
}

std::string OfferProfile::GetOfferPlayer() const {
  // Offers without items are passed over, so front() below has an entry to read.
  const auto offer = FindCopy(OfferCollection, [](const OfferClass& entry) { return !entry.items.empty(); });
  return offer ? offer->items.front().player_id : "";
}

void OfferProfile::DeleteOffer(int id) {
  std::erase_if(OfferCollection, [&](const OfferClass& offer) { return offer.Id == id; });
}

void OfferProfile::ClearExpiredOffer() {
  std::erase_if(OfferCollection,
                [now = DeviceNow()](const OfferClass& offer) { return offer.EndUnix < now; });
}

std::int64_t OfferMetaDataClass::dur() const { return DeviceNow() - offer_start_time_; }

void OfferMetaDataClass::SetWindowStartTime() { window_start_time_ = DeviceNow(); }

// The start mark does not move. Opened at 100, a call at 130 adds 30, and another at 140 would add
// 40 more, so each opening needs its own SetWindowStartTime.
void OfferMetaDataClass::SetWatchTime() { watch += DeviceNow() - window_start_time_; }

void OfferMetaDataClass::WriteJson(engine::json::Writer& writer) const {
  writer.BeginObject();
  writer.Member("click", click);
  writer.Member("view", view);
  writer.Member("id", id);
  writer.Member("watch", watch);
  // Worked out at the moment of writing, so it grows from one save to the next.
  writer.Member("dur", dur());
  writer.EndObject();
}

}  // namespace model
