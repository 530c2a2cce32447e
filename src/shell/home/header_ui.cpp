/*
 * Keeps the header's counters and bars in step with the profile and starts the icon flights
 * towards them. A number reaches its label either through a tween or as plain text set after the
 * label's tweens are killed, and each counter or bar remembers what it was last given. Refresh
 * relies on that memory: it leaves a count alone that already heads for the profile's amount and
 * overwrites the others at once. Count, ShowLevel and Collect change just what is shown; the
 * profile is only read here.
 */
#include "shell/home/header_ui.h"

#include <fmt/core.h>

#include <limits>

#include "core/http/new_folder.h"
#include "core/services/game_analytics_handler.h"
#include "engine/ui/graphics/text.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/ball_basket_ui.h"
#include "shell/home/collect/collection_controller.h"
#include "shell/home/counting.h"
#include "shell/home/home_links.h"
#include "shell/home/home_menu.h"
#include "shell/settings/faq_popups.h"
#include "shell/widgets/progress_bar_ui.h"

namespace screens {
using core::Use;
using model::CurrencyType;

namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kBarSeconds = 1;
constexpr int kGemSection = 2;
constexpr int kCoinSection = 3;

// A kind without a particle gives nullopt, which makes Collect return without starting an effect.
std::optional<TypeParticle> ParticleOf(CurrencyType type) {
  switch (type) {
    case CurrencyType::Coin: return TypeParticle::Coin;
    case CurrencyType::Gem: return TypeParticle::Gem;
    case CurrencyType::Cup: return TypeParticle::Cup;
    case CurrencyType::Ball: return TypeParticle::Ball;
    case CurrencyType::Xp: return TypeParticle::Xp;
    case CurrencyType::Point: return TypeParticle::Point;
    case CurrencyType::CPoint: return TypeParticle::CPoint;
    default: return std::nullopt;
  }
}

/// A threshold that the server's tables did not give.
bool Unknown(int total) { return total <= 0 || total == std::numeric_limits<int>::max(); }

}  // namespace

void CurrencyInfoUI::Init(int from, int to, bool withAnimation, float delay, CurrencyType type) {
  currencyType = type;
  // Stored before the label gets there, so that CountsOnTo compares with the goal of the count and
  // not with the digits on show.
  amount_ = to;
  if (!withAnimation) {
    // A tween left running would write its own number over the new text on its next step.
    engine::tween::KillAll(*AmountText);
    return AmountText->SetText(Grouped(to));
  }
  CountOn(*AmountText, from, to, kCountSeconds, delay, [](int value) { return Grouped(value); });
}

bool CurrencyInfoUI::CountsOnTo(int amount) const {
  return amount_ == amount && engine::tween::IsTweening(*AmountText);
}

void CurrencyInfoUI::AddCurrency() {
  // The menu changes first, because Scroll expects a shop that is already open.
  UiHandler::Instance->ChangeMenu(MenuNameEnum::Shop);
  if (currencyType == CurrencyType::Gem) Use<ShopLinks>().Scroll(kGemSection);
  if (currencyType == CurrencyType::Coin) Use<ShopLinks>().Scroll(kCoinSection);
}

void CurrencyInfoUI::ShowCupFaq() { PopupHandler::Instance->FaqItemPopup->ShowPopup("Cup"); }

void CurrencyInfoUI::GoToCareer() {
  core::GameAnalyticsHandler::SendDirectEvent("Menu:Career");
  // The event is sent from whatever menu is open, but the career screen opens only from the home
  // menu.
  if (UiHandler::Instance->CurrentMenu == MenuNameEnum::Home) Use<HomeDestinations>().ShowCareer();
}

void LevelBarInfoUI::Init(int level, int current, int total, bool withAnimation, float delay) {
  level_ = level;
  current_ = current;
  total_ = total;
  if (LevelText) LevelText->SetText(std::to_string(level));
  const bool known = !Unknown(total);
  // With 1250 out of 3000 the label reads "1,250/3,000"; with an unknown total it is just "1,250".
  const auto write = [total, known](int value) {
    return known ? fmt::format("{}/{}", Grouped(value), Grouped(total)) : Grouped(value);
  };
  if (withAnimation) {
    // There is no start value among the arguments, so it is read back from the label:
    // "1,250/3,000" makes the count start at 1250, and an empty label at 0.
    CountOn(*XpText, NumberBeforeSlash(XpText->GetText()), current, kBarSeconds, delay, write);
  } else {
    engine::tween::KillAll(*XpText);
    XpText->SetText(write(current));
  }
  // An unknown total is passed as 0, which keeps the int maximum from becoming the range of the
  // bar.
  FillBar->SetAmount(0, known ? static_cast<float>(total) : 0, static_cast<float>(current), withAnimation,
                     delay);
}

bool LevelBarInfoUI::CountsOnTo(int level, int current, int total) const {
  // All three values must match: the same xp at another level or out of another total needs a new
  // text.
  return level_ == level && current_ == current && total_ == total && engine::tween::IsTweening(*XpText);
}

model::ProfileClass& HeaderUI::Profile() {
  // Looked up on first use and then kept, so the profile object must stay at its address while the
  // header lives.
  if (!profile_) profile_ = &model::UserProfile();
  return *profile_;
}

void HeaderUI::Init(bool withAnimation) {
  model::ProfileClass& profile = Profile();
  if (Coin) Coin->Init(0, profile.coin, withAnimation, 0, CurrencyType::Coin);
  if (Gem) Gem->Init(0, profile.gem, withAnimation, 0, CurrencyType::Gem);
  if (Cup) Cup->Init(0, profile.cup, withAnimation, 0, CurrencyType::Cup);
  // The type is merely stored in the counter. Count and Collect find the point counter through
  // CounterOf, which does not look at it.
  if (Point) Point->Init(0, profile.Point(), withAnimation, 0, CurrencyType::None);
  if (Level)
    Level->Init(profile.level, profile.xp, model::Meta().GetUserLevelXp(profile.level), withAnimation, 0);
  // The ball bar has no level and passes 0. Refresh must ask CountsOnTo with the same 0, or it
  // would cut off each running count.
  if (Ball) Ball->Init(0, profile.basket.ball, BasketCapacity(), withAnimation, 0);
}

void HeaderUI::Refresh() {
  const model::ProfileClass& profile = Profile();
  // A count to 500 goes on while the profile holds 500; if the profile holds 450, it is killed and
  // the label jumps to 450.
  const auto settle = [](CurrencyInfoUI* counter, int amount, CurrencyType type) {
    if (counter && !counter->CountsOnTo(amount)) counter->Init(0, amount, false, 0, type);
  };
  settle(Coin, profile.coin, CurrencyType::Coin);
  settle(Gem, profile.gem, CurrencyType::Gem);
  settle(Cup, profile.cup, CurrencyType::Cup);
  settle(Point, profile.Point(), CurrencyType::None);
  const int needed = model::Meta().GetUserLevelXp(profile.level);
  if (Level && !Level->CountsOnTo(profile.level, profile.xp, needed))
    Level->Init(profile.level, profile.xp, needed, false, 0);
  const int capacity = BasketCapacity();
  if (Ball && !Ball->CountsOnTo(0, profile.basket.ball, capacity))
    Ball->Init(0, profile.basket.ball, capacity, false, 0);
}

int HeaderUI::BasketCapacity() {
  const auto rules =
      core::NewFolder::Instance->RemoteConfig.TryGetKey<model::BallBasketDataConfigResponse>(kBallBasketKey);
  // A capacity of 0 counts as unknown in LevelBarInfoUI::Init, so the label then shows the balls
  // without a total.
  return rules ? rules->capacity : 0;
}

bool HeaderUI::Counting() const {
  const auto counting = [](const ui::Text* text) { return text && engine::tween::IsTweening(*text); };
  for (const CurrencyInfoUI* counter : {Coin, Gem, Cup, Point})
    if (counter && counting(counter->AmountText)) return true;
  for (const LevelBarInfoUI* bar : {Level, Ball})
    if (bar && counting(bar->XpText)) return true;
  return false;
}

void HeaderUI::ShowXpFaq() { PopupHandler::Instance->FaqItemPopup->ShowPopup("Xp"); }

// Balls and xp have bars, not counters, so they end in the default: Count does nothing for them,
// and Collect picks their targets itself.
CurrencyInfoUI* HeaderUI::CounterOf(CurrencyType type) const {
  switch (type) {
    case CurrencyType::Coin: return Coin;
    case CurrencyType::Gem: return Gem;
    case CurrencyType::Cup: return Cup;
    case CurrencyType::Point: return Point;
    default: return nullptr;
  }
}

void HeaderUI::Count(CurrencyType type, int from, int to) {
  if (CurrencyInfoUI* counter = CounterOf(type)) counter->Init(from, to, true, 0, type);
}

void HeaderUI::ShowLevel(int level, int xp, int needed_xp) {
  if (Level) Level->Init(level, xp, needed_xp, true, 0);
}

void HeaderUI::Collect(CurrencyType type, int count, engine::Node* stand_in) {
  const std::optional<TypeParticle> particle = ParticleOf(type);
  CollectionController* effects = UiHandler::Instance->CollectionController;
  if (!particle || !effects) return;
  engine::Node* target = nullptr;
  if (type == CurrencyType::Ball) {
    const screens::HomeMenu* home = UiHandler::Instance->HomeMenu;
    // Balls fly to the pack of the home menu's basket if there is one, otherwise to the header's
    // own ball bar.
    target = home && home->BallBasket ? home->BallBasket->Pack : (Ball ? Ball->IconNode : nullptr);
  } else if (type == CurrencyType::Xp) {
    target = Level ? Level->IconNode : nullptr;
  } else if (CurrencyInfoUI* counter = CounterOf(type)) {
    target = counter->IconNode;
  }
  // Icons that fly to a counter hidden behind the open menu would vanish in the middle of it.
  if (stand_in && (!target || !target->ActiveInHierarchy())) target = stand_in;
  // No start is given, so the icons pop up at the controller's default. The count decides just the
  // number of icons; the digits in the header change through Count or Refresh.
  effects->AddTask({*particle, count, std::nullopt, target});
}

}  // namespace screens
