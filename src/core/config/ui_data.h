/// The remote records "UIData" and "AdsOption": switches of the menus, the flow and the match.
#pragma once

#include "engine/json/record.h"

namespace core {

// When the cache holds no readable value, ConfigClass::GetKey returns a record built from these
// initialisers, so each must be a usable setting by itself.
struct UIDataClass {
  using Order = std::optional<std::vector<std::string>>;

  std::string startButton;
  std::string leagueStartButton;
  int clubDefaultTab = 0;
  float timeScale = 1;
  float nearLineSize = 0.4f;
  int nearLineRndPercent = 50;
  int offerDesign = 1;
  int offerAnimation = 1;
  bool offerOnStart = true;
  int offerFirstSession = 1;
  int offerAutoShow = 0;
  bool offerCountPlay = true;
  bool showPrizeEarn = true;
  int backgroundMusic = 0;
  int homeMenuIconsOrder = 0;
  bool assistantCoach = true;
  bool uncompleteMatchAlarm = true;
  bool tutorialAfterCreateAcount = false;
  bool storyV2 = true;
  bool promotionBanner = true;
  bool socialMediaAfterCloseMenu = true;
  bool topPrizeShow = true;
  // A plain vector, unlike the orders below: an absent list and an empty one look the same.
  std::vector<int> socialMediaAutoShow;
  // Being optional, an order that was not given stays distinct from one given as an empty list.
  Order shopItemOrder;
  Order OfferOrder;
  Order PackOrder;
  Order BundleOrder;
  Order GemOrder;
  Order CoinOrder;
  Order BoosterOrder;

  // Tests presence, not content: an order given as an empty list already makes this true. A new
  // Order member must be added here as well.
  bool HasOrdering() const {
    return shopItemOrder || OfferOrder || PackOrder || BundleOrder || GemOrder || CoinOrder || BoosterOrder;
  }
};
// Boost.Describe publishes members under their C++ names, so odd spellings such as
// `tutorialAfterCreateAcount` are part of the data format. A member missing from this list is
// invisible to code that works from the description.
BOOST_DESCRIBE_STRUCT(UIDataClass, (),
                      (startButton, leagueStartButton, clubDefaultTab, timeScale, nearLineSize,
                       nearLineRndPercent, offerDesign, offerAnimation, offerOnStart, offerFirstSession,
                       offerAutoShow, offerCountPlay, showPrizeEarn, backgroundMusic, homeMenuIconsOrder,
                       assistantCoach, uncompleteMatchAlarm, tutorialAfterCreateAcount, storyV2,
                       promotionBanner, socialMediaAfterCloseMenu, topPrizeShow, socialMediaAutoShow,
                       shopItemOrder, OfferOrder, PackOrder, BundleOrder, GemOrder, CoinOrder, BoosterOrder))

struct AdsOptionClass {
  bool doubleCoin = true;
  bool doublePoint = true;
  bool moreDayBasket = true;
  bool changeOfferPlayer = true;
};
BOOST_DESCRIBE_STRUCT(AdsOptionClass, (), (doubleCoin, doublePoint, moreDayBasket, changeOfferPlayer))

}  // namespace core
