/// Prizes that the server has granted and the user has yet to take.
#pragma once

#include <string>
#include <string_view>
#include "engine/json/record.h"

#include "model/items/shop_item.h"

namespace model {

/// `Top` is a leaderboard prize.
BOOST_DEFINE_ENUM_CLASS(PrizeType, None, Top, InviteFriend, Challenge)

struct PrizeDataResponse {
  std::string title;
  std::string challangeId;
  int rank = 0;
  float score = 0;
  std::string champion;
  std::string championTeam;
  float championScore = 0;
};
BOOST_DESCRIBE_STRUCT(PrizeDataResponse, (),
                      (title, challangeId, rank, score, champion, championTeam, championScore))

struct PrizeResponse {
  int id = 0;
  PrizeType type = PrizeType::None;
  EarnShopClass earn;
  PrizeDataResponse data;
  bool take_prize = false;

  /// How many reward views it opens: one a pack, and one for everything loose.
  int GetPackCount() const {
    const bool loose =
        earn.coin > 0 || earn.gem > 0 || earn.point > 0 || !earn.gameItem.empty() || !earn.card.empty();
    return earn.PackCount() + (loose ? 1 : 0);
  }

  void OnJsonError(std::string_view member) {
    if (member == "type") type = PrizeType::None;
  }
};
BOOST_DESCRIBE_STRUCT(PrizeResponse, (), (id, type, earn, data, take_prize))

}  // namespace model
