/*
 * Clears what has expired from an account and closes or renews what is tied to a period.
 */
#include "server/rules/upkeep.h"

#include "server/rules/leaderboards.h"
#include "server/rules/leagues.h"
#include "server/rules/offers.h"

namespace server {

void CatchUp(Session& session) {
  Account& account = session.account;
  // The daily count starts over unless the last opening was today.
  if (!DayOf(session.now).Holds(account.basket.openUnix)) {
    account.basket.dayBasket = 0;
    account.basket.ads = false;
  }
  std::erase_if(account.boosters, [&](const Booster& booster) { return booster.expires_at <= session.now; });
  const auto is_over = [&](const EventProgress& progress) { return progress.until <= session.now; };
  std::erase_if(account.carnivals, is_over);
  std::erase_if(account.quests, is_over);
  // Ended seasons only get their rank here; new ones start in JoinSeasons.
  CloseEndedSeasons(session);
  CloseEndedBoards(session);
  RenewOffers(session);
}

}  // namespace server
