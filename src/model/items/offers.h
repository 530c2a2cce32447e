/// Time-limited offers, and how much attention the user pays them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/json/record.h"

#include "model/items/item_response.h"

namespace model {

struct OfferClass {
  int Id = 0;
  int StartUnix = 0;
  int EndUnix = 0;
  /// The `ShopSku` name of the offered pack.
  std::string Sku;
  /// The first entry's `player_id` is the offered player.
  std::vector<ItemExtradataResponse> items;
};
BOOST_DESCRIBE_STRUCT(OfferClass, (), (Id, StartUnix, EndUnix, Sku, items))

class OfferProfile {
 public:
  std::vector<OfferClass> OfferCollection;

  std::optional<OfferClass> GetOffer(std::string_view sku) const;
  /// The template id of the first offered player; empty when there is none.
  std::string GetOfferPlayer() const;
  void DeleteOffer(int id);
  /// Goes by the device's clock, not the server's.
  void ClearExpiredOffer();
};

/// Saved under "OfferMetaData" and sent with the purchase of an offer. Its times are the device's.
class OfferMetaDataClass {
 public:
  int click = 0;
  int view = 0;
  /// The template id of the offered player.
  std::optional<std::string> id;
  /// Seconds for which the offer box has been open.
  std::int64_t watch = 0;

  /// Seconds since the offer began.
  std::int64_t dur() const;
  void SetOfferStartTime(std::int64_t unix_time) { offer_start_time_ = unix_time; }
  void SetWindowStartTime();
  /// Adds the time since `SetWindowStartTime` to `watch`.
  void SetWatchTime();

  /// Adds "dur", which is never read back.
  void WriteJson(engine::json::Writer& writer) const;
  /// A saved member that cannot be read keeps its default; the others are kept.
  void OnJsonError(std::string_view /*member*/) {}

 private:
  std::int64_t offer_start_time_ = 0;
  std::int64_t window_start_time_ = 0;
};
BOOST_DESCRIBE_STRUCT(OfferMetaDataClass, (), (click, view, id, watch))

}  // namespace model
