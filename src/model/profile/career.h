/// The trophy road and the user's place on it.
#pragma once

#include "engine/json/record.h"

#include "engine/base/ref.h"
#include "model/api/answer.h"
#include "model/items/item_response.h"
#include "model/items/shop_item.h"

namespace model {

/// One entry of the remote table "careerData".
struct CareerDataResponse {
  int step = 0;
  /// The trophies that unlock it.
  int trophy = 0;
  EarnShopClass earn;
};
BOOST_DESCRIBE_STRUCT(CareerDataResponse, (), (step, trophy, earn))

/// `ItemResponseHandler` splits it into packs and loose entries.
struct CareerPrizeResponse {
  ItemList career_prize;
};
BOOST_DESCRIBE_STRUCT(CareerPrizeResponse, (), (career_prize))

class CareerProfile : public engine::Tracked {
 public:
  /// The number of prizes taken.
  int step = 0;

  void Set(int taken) { step = taken; }
  void Clone(const CareerProfile& career) { step = career.step; }
  /// Takes the next prize. The caller applies what was earned.
  void TakePrize(OnRecord<CareerPrizeResponse> callback);
};

}  // namespace model
