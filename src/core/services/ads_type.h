/// The offers for which the player can watch a rewarded video.
#pragma once

#include "engine/json/enum_names.h"

namespace core {

enum class AdsType { DoubleCoin, DoublePoint, MoreBallBacket, ChangeOfferPlayer };
BOOST_DESCRIBE_ENUM(AdsType, DoubleCoin, DoublePoint, MoreBallBacket, ChangeOfferPlayer)

}  // namespace core
