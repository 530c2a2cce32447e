/// What the start-up asks of the screens and services it leads to. Each provides its part to the world when
/// it wakes; until one does, its default lets the start-up go straight on.
#pragma once

#include <string>
#include <vector>

#include "core/http/status_code.h"
#include "core/upward.h"
#include "engine/assets/image.h"
#include "model/items/purchases.h"
#include "model/items/shop_item.h"

namespace screens {

class AccountLinks {
 public:
  virtual ~AccountLinks() = default;
  virtual void ShowLoginPopup() {}
};

class SettingsLinks {
 public:
  virtual ~SettingsLinks() = default;
  virtual void LoadSettings() {}
};

/// The home menu, its header, banners and prompts.
class HomeLinks {
 public:
  virtual ~HomeLinks() = default;
  virtual void InitHeader(bool /*animated*/) {}
  virtual void InitRatingCounters() {}
  /// `closed` runs when the banner is closed.
  virtual void ShowPromoteBanner(const std::vector<engine::ImagePtr>& /*pictures*/, engine::Action closed) {
    engine::Call(closed);
  }
  /// Opens the detail of the home menu's offer banner.
  virtual void ShowOfferDetail() {}
};

/// The shop, its recovery of unfinished purchases and the store's page.
class StoreLinks {
 public:
  virtual ~StoreLinks() = default;
  virtual void Init() {}
  /// The shop's items, for the item catalogue's packs.
  virtual std::vector<model::ShopItemClass> ShopItems() { return {}; }
  /// False when the purchase's token is already among the profile's purchases.
  virtual bool IsPurchaseFailed(const model::FailedPurchase& /*purchase*/) { return false; }
  /// `credited` runs once the server has credited the purchase; closing the popup runs nothing.
  virtual void ShowFailedPurchase(const model::FailedPurchase& /*purchase*/, engine::Action /*credited*/) {}
  virtual void OpenStorePage() {}
  virtual void OpenDeveloperPage() {}
};

/// The onboarding guide.
class GuideLinks {
 public:
  virtual ~GuideLinks() = default;
  /// True when the guide is finished; otherwise it starts its next step.
  virtual bool StartOnboarding() { return true; }
};

/// A coming live-operations challenge, as the promotion banners need it.
struct ComingChallenge {
  /// "Challenge", "Carnival" or "GloryRoad".
  std::string type;
  std::int64_t startUnix = 0;
  std::int64_t timeToShowUnix = 0;
};

/// Leagues, prizes, quests, live operations, stories and social channels.
class EventLinks {
 public:
  virtual ~EventLinks() = default;
  virtual void InitQuests() {}
  virtual void InitLiveOps() {}
  virtual void InitStories() {}
  /// In the calendar's order.
  virtual std::vector<ComingChallenge> ChallengeData() { return {}; }
  virtual void ShowLeagueResult(engine::Action done) { engine::Call(done); }
  virtual void TakePrizes(engine::Action done) { engine::Call(done); }
  /// Whether the social-channel popup showed itself.
  virtual bool AutoShowSocialMedia() { return false; }
};

inline void OpenLoginPopup() { core::Use<AccountLinks>().ShowLoginPopup(); }

/// The member's name, such as "HTTP_500_InternalServerError", or the number when there is none.
std::string StatusName(core::StatusCode status);

/// "{status}-{body}" for the analytics error of a guest login the server refused, with the password and the
/// tokens masked.
std::string FailedGuestLoginReport(core::StatusCode status, const std::string& body);

/// The ban notice's mail to the support, its subject and body percent-encoded.
std::string SupportMailLink(const std::string& address, const std::string& username);

}  // namespace screens
