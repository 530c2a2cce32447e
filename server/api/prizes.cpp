/*
 * Hands out what an account has earned: mission, season, career, social, carnival and quest
 * prizes, queued prizes and gift codes. An endpoint that gives something looks the prize up,
 * checks that it is due, records it as taken and then lets a Ledger grant it. Those records sit
 * mostly in call.account, which the router saves after the endpoint returns, so a Refusal thrown
 * on the way discards them along with the prize.
 */
#include <cctype>
#include <nlohmann/json.hpp>

#include "server/api/endpoints.h"
#include "server/api/views.h"
#include "server/lookup.h"
#include "server/rules/events.h"
#include "server/rules/leagues.h"
#include "server/rules/ledger.h"
#include "server/world/calendar.h"

namespace server::api {
namespace {

// Turns the null of a failed lookup into a 404. The result refers into the container that was
// searched, so that container has to outlive it.
template <typename T>
T& Found(T* prize) {
  if (prize == nullptr) throw Refusal("prize_not_found", kNotFound);
  return *prize;
}

// Reaching the target exactly is enough: 50 of 50 passes, 49 is refused.
void RequireReached(int progress, const Json& target) {
  if (progress < target) throw Refusal("prize_not_reached");
}

// Checks and records in one step, so a second claim of the same id is refused.
void MarkTaken(std::vector<std::string>& taken, const std::string& id) {
  if (Contains(taken, id)) throw Refusal("prize_already_taken");
  taken.push_back(id);
}

/// The running carnival that has a day of that id.
Json CarnivalOfQuest(const Call& call, const std::string& quest_id) {
  for (const Json& carnival : RunningEvents(call, "Carnival")) {
    // A carnival without a "quest" list counts as having no days and is passed over.
    if (Contains(carnival.value("quest", Json::array()), quest_id)) return carnival;
  }
  throw Refusal("prize_not_found", kNotFound);
}

// Drops spaces and raises letters, so "ab c1" becomes "ABC1". Codes in the rules have to be
// written in that form to be found.
std::string NormalisedCode(std::string code) {
  std::erase(code, ' ');
  // toupper is undefined for a negative char, hence the cast to unsigned first.
  for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return code;
}

}  // namespace

Json TakeMissionPrize(Call& call) {
  Season& season = Found(FindBy(call.account.seasons, &Season::id, call.in.Int("league_id")));
  // The counter moves first, so the claim is for the step after the last one taken: from 2 it
  // looks up step 3. If there is no such step, or it is not reached yet, the throw keeps the
  // raised counter from being saved.
  const Json& step = Found(FindEntry(TierOf(call, season).at("mission"), "step", ++season.mission_step));
  RequireReached(season.highest_point, step.at("point"));
  return {{"mission_prize", Ledger(call).Grant(step.at("earn"), Loose::Apart)}};
}

Json TakeSeasonPrize(Call& call) {
  SeasonRecord& record =
      Found(FindBy(call.account.season_records, &SeasonRecord::id, call.in.Int("league_id")));
  // exchange sets the flag and returns what it was before, so the first claim passes and later
  // ones are refused.
  if (std::exchange(record.take, true)) throw Refusal("prize_already_taken");
  return Ledger(call).Grant(record.prize, Loose::Wrapped);
}

Json ListLeaderboardPrizes(Call& call) {
  Json prizes = Json::array();
  for (const QueuedPrize& prize : call.account.prizes) {
    if (prize.type == "Top") prizes.push_back(PrizeView(prize));
  }
  return prizes;
}

Json TakeQueuedPrize(Call& call) {
  const int id = call.in.Int("id");
  // A copy, because the erase below destroys the queued prize that holds the bundle.
  const Bundle bundle = Found(FindBy(call.account.prizes, &QueuedPrize::id, id)).earn;
  std::erase_if(call.account.prizes, [&](const QueuedPrize& prize) { return prize.id == id; });
  return {{"earn", Ledger(call).Grant(bundle, Loose::Wrapped)}};
}

Json TakeCareerPrize(Call& call) {
  const Json& step = Found(FindEntry(call.Key("careerData"), "step", ++call.account.career_step));
  RequireReached(call.account.statistics.highest_trophy, step.at("trophy"));
  return {{"career_prize", Ledger(call).Grant(step.at("earn"), Loose::Apart)}};
}

Json TakeSocialPrize(Call& call) {
  const std::string media = call.in.Text("media");
  const Json& prizes = call.Key("socialMediaPrize");
  const Json& prize = Found(prizes.contains(media) ? &prizes.at(media) : nullptr);
  MarkTaken(call.account.social_rewards, media);
  return Ledger(call).Grant(prize, Loose::Apart);
}

Json TakeCarnivalPrize(Call& call) {
  // Kept in a local, since carnival and prize below refer into it.
  const Json carnivals = RunningEvents(call, "Carnival");
  const Json& carnival = Found(FindEntry(carnivals, "id", call.in.Text("challenge_id")));
  const Json& prize = Found(FindEntry(carnival.at("prize"), "id", call.in.Text("prize_id")));
  EventProgress& progress = ProgressIn(call.account.carnivals, carnival.at("id"), carnival);
  RequireReached(progress.points, prize.at("point"));
  MarkTaken(progress.taken, prize.at("id"));
  const Json earn = Ledger(call).Grant(prize.at("earn"), Loose::Wrapped);
  return {{"earn", earn}, {"temporary_data", TemporaryDataView(call.account)}};
}

Json TakeQuestPrize(Call& call) {
  const std::string quest_id = call.in.Text("quest_id");
  const std::string step_id = call.in.Text("step_id");
  const Json carnival = CarnivalOfQuest(call, quest_id);
  EventProgress& progress = ProgressIn(call.account.quests, quest_id, carnival);
  // A day holds several quests. The one that contains the step decides which counter is compared
  // with the target.
  for (const Json& quest : Found(FindEntry(call.Key("quest"), "id", quest_id)).at("quests")) {
    const Json* step = FindEntry(quest.at("steps"), "id", step_id);
    if (step == nullptr) continue;
    RequireReached(progress.counters[quest.at("condition")], step->at("target"));
    MarkTaken(progress.taken, step_id);
    Ledger ledger(call);
    ledger.CountTowards(&ProgressIn(call.account.carnivals, carnival.at("id"), carnival), &progress);
    return {{"quest", QuestView(progress)}, {"earn", ledger.Grant(step->at("earn"), Loose::Wrapped)}};
  }
  throw Refusal("prize_not_found", kNotFound);
}

Json RedeemGiftCode(Call& call) {
  const std::string code = NormalisedCode(call.in.Text("gift_code"));
  const Json* gift = FindEntry(call.Rule("giftCodes"), "code", code);
  Store& store = call.world.store;
  if (gift == nullptr) throw Refusal("The entered gift code is invalid.");
  // A code is already expired in the second that "expires" names. A gift without that key has no
  // end.
  if (gift->contains("expires") && gift->at("expires") <= call.now)
    throw Refusal("This gift code has expired.");
  if (store.HasUsedGift(code, call.account.id)) throw Refusal("You have already submited this gift code.");
  // With a limit of 100, the request that finds 99 uses recorded passes and the next one is
  // refused.
  if (gift->contains("limit") && gift->at("limit") <= store.GiftUses(code)) {
    throw Refusal("The usage limit for this gift code has been reached.");
  }
  store.UseGift(code, call.account.id);
  return Ledger(call).Grant(gift->at("earn"), Loose::Wrapped);
}

}  // namespace server::api
