/*
 * Runs what follows the splash as a chain of steps, each handed the next one as its `done`:
 * promotion banners, an unfinished purchase, the guide, the league result, prizes, the level
 * check, an uncompleted match and at last the offer. A step with nothing to show calls `done` at
 * once. A step that keeps it back ends the chain there, so a new step has to call it on each path
 * that should go on.
 */
#include "core/config/live_options.h"
#include "core/services/unix_time_ctrl.h"
#include "engine/base/log.h"
#include "match/manager/match_handler.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "platform/device.h"
#include "platform/storage.h"
#include "shell/controller/ui_handler.h"
#include "shell/startup/startup_links.h"

namespace screens {
using core::LiveOptions;
using engine::Action;

namespace {

constexpr int kLeastMatchesForBanners = 3;
constexpr int kLeastLoginsForOffer = 3;

const core::UIDataClass& Flags() { return LiveOptions::Instance->UIData; }
model::ProfileClass& Profile() { return model::UserProfile(); }

}  // namespace

void UiHandler::SplashDeactive() {
  PlayCounter = 0;
  AutoShowOffer = Flags().offerAutoShow == 0;
  ShowPromoteBanner(Guard([this] { ApplyFailedPurchase(Guard([this] { AfterApplyFailedPurchase(); })); }));
}

void UiHandler::ShowPromoteBanner(const Action& done) {
  // The count has to exceed the limit: with 3, the fourth played match is the first to bring
  // banners.
  if (!Flags().promotionBanner || Profile().userMetaData.gamePlayedCount <= kLeastMatchesForBanners)
    return engine::Call(done);
  engine::LogInfo("ShowPromoteBanner:");
  PromoteNextChallenge(0, done);
}

// Shows one banner at a time: it stops at the first that is due, and closing that banner goes on
// from the next index. The list is fetched anew on each call, so the index relies on an unchanged
// order.
void UiHandler::PromoteNextChallenge(std::size_t index, const Action& done) {
  const std::vector<ComingChallenge> challenges = core::Use<EventLinks>().ChallengeData();
  const std::int64_t now = core::UnixTimeCtrl::ins->Now_unix;
  for (; index < challenges.size(); ++index) {
    const ComingChallenge& challenge = challenges[index];
    // Due from its show time until just before its start: with show time 900 and start 1000 it is
    // shown at 950, but no more at 1000.
    if (challenge.startUnix - now > 0 && challenge.timeToShowUnix - now <= 0) {
      core::Use<HomeLinks>().ShowPromoteBanner(
          Option.GetChallengeSprites(challenge.type),
          Guard([this, index, done] { PromoteNextChallenge(index + 1, done); }));
      return;
    }
  }
  engine::Call(done);
}

void UiHandler::ApplyFailedPurchase(const Action& done) {
  if (!platform::Prefs().HasKey("FailedPurchase")) return engine::Call(done);
  engine::LogWarning("FAILED");
  const auto purchase =
      engine::json::TryRead<model::FailedPurchase>(platform::Prefs().GetString("FailedPurchase"));
  // A record that no longer reads cannot be credited; it stays saved and the start-up goes on.
  if (!purchase) return engine::Call(done);
  StoreLinks& store = core::Use<StoreLinks>();
  if (!store.IsPurchaseFailed(*purchase)) return engine::Call(done);
  // Closing this popup uncredited does not run `done`, so the later steps are left out for this
  // launch.
  store.ShowFailedPurchase(*purchase, done);
}

void UiHandler::AfterApplyFailedPurchase() {
  // An unfinished guide takes over here, and the league result and all after it are not run.
  if (!core::Use<GuideLinks>().StartOnboarding()) return;
  LeagueResult(Guard([this] { AfterLeagueResult(); }));
}

void UiHandler::LeagueResult(const Action& done) {
  if (!model::Meta().LeagueConfig.active) return engine::Call(done);
  core::Use<EventLinks>().ShowLeagueResult(done);
}

void UiHandler::AfterLeagueResult() {
  // The steps are written last first, since each lambda captures the one that follows it.
  const auto offer = [this] {
    if (Flags().offerOnStart && Profile().userMetaData.loginCount >= Flags().offerFirstSession) ShowOffer();
  };
  const auto match_question = [this, offer] {
    if (!Flags().uncompleteMatchAlarm || !platform::Prefs().HasKey("MatchId")) return offer();
    match::MatchHandler::Instance->KillMatch(Guard([offer](bool go_on) {
      // A false answer ends the chain without the offer.
      if (go_on) offer();
    }));
  };
  TakeRemotePrize(
      Guard([match_question] { model::ProfileHandler::Instance->UserLevelCheck(match_question); }));
}

void UiHandler::TakeRemotePrize(const Action& done) { core::Use<EventLinks>().TakePrizes(done); }

void UiHandler::ShowOffer() {
  // When the social popup has shown itself, the offer is held back, so that the two do not stack.
  if (!Flags().socialMediaAfterCloseMenu && core::Use<EventLinks>().AutoShowSocialMedia()) return;
  if (Profile().userMetaData.loginCount >= kLeastLoginsForOffer && !Profile().offer.OfferCollection.empty())
    core::Use<HomeLinks>().ShowOfferDetail();
}

}  // namespace screens
