/// The bar above the menus: the coin, gem, cup and point counters, the level bar and the ball bar.
#pragma once

#include "engine/ui/element.h"
#include "model/items/currency.h"
#include "model/menu_links.h"

namespace model {
class ProfileClass;
}

namespace screens {

class ProgressBarUI;

/// One counter with its currency's picture.
class CurrencyInfoUI : public engine::Component {
 public:
  /// With animation it counts from `from` to `to` in 0.5 s after `delay`, on real time.
  void Init(int from, int to, bool withAnimation, float delay, model::CurrencyType type);
  void Init(int amount, bool withAnimation, float delay, model::CurrencyType type) {
    Init(0, amount, withAnimation, delay, type);
  }

  /// The "+" button: the shop, at the gems or the coins.
  void AddCurrency();
  void ShowCupFaq();
  void GoToCareer();

  /// Whether a count runs that ends at `amount`.
  bool CountsOnTo(int amount) const;

  ui::Text* AmountText = nullptr;
  /// Where reward icons land.
  engine::Node* IconNode = nullptr;
  model::CurrencyType currencyType = model::CurrencyType::None;

 private:
  int amount_ = 0;
};

struct CurrencyLook {
  model::CurrencyType type;
  std::string sprite;
  /// With a "+" that opens the shop.
  bool buyable = false;
};
ui::Element Layout(CurrencyInfoUI& counter, const CurrencyLook& look);

/// A level or fill bar with "current/total" on it.
class LevelBarInfoUI : public engine::Component {
 public:
  /// An unknown or empty `total` gives an empty bar.
  void Init(int level, int current, int total, bool withAnimation, float delay);
  /// Whether a count runs that ends at `current` out of `total`, at that level.
  bool CountsOnTo(int level, int current, int total) const;

  ui::Text* LevelText = nullptr;
  ui::Text* XpText = nullptr;
  ProgressBarUI* FillBar = nullptr;
  engine::Node* IconNode = nullptr;

 private:
  int level_ = 0;
  int current_ = 0;
  int total_ = 0;
};

struct LevelBarLook {
  std::string sprite;
  /// A badge with the level number over the sprite.
  bool level_badge = false;
  float width = 190;
};
ui::Element Layout(LevelBarInfoUI& bar, const LevelBarLook& look);

class HeaderUI : public engine::Component, public model::HeaderCounters {
 public:
  void Init(bool withAnimation);
  /// Shows the profile as it is now. A count that runs on to the profile's amount, such as the start's or
  /// that of a match's rewards, is left to end there.
  void Refresh();
  /// Whether a counter or bar is counting on: it ends at the amount that it was given.
  bool Counting() const;
  void ShowXpFaq();

  // The menus' animation of what the profile earned.
  void Count(model::CurrencyType type, int from, int to) override;
  void ShowLevel(int level, int xp, int needed_xp) override;
  using model::HeaderCounters::Collect;
  void Collect(model::CurrencyType type, int count, engine::Node* stand_in) override;

  CurrencyInfoUI* Coin = nullptr;
  CurrencyInfoUI* Gem = nullptr;
  CurrencyInfoUI* Cup = nullptr;
  CurrencyInfoUI* Point = nullptr;
  LevelBarInfoUI* Ball = nullptr;
  LevelBarInfoUI* Level = nullptr;

 private:
  model::ProfileClass& Profile();
  CurrencyInfoUI* CounterOf(model::CurrencyType type) const;
  /// The ball bar's capacity; 0 while the basket's rules are unknown.
  static int BasketCapacity();

  model::ProfileClass* profile_ = nullptr;
};

ui::Element Layout(HeaderUI& header);

}  // namespace screens
