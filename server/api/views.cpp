/*
 * Builds the JSON in which answers show an account, its cards and its prizes. PublicProfileView is
 * the base that anybody may see; OwnProfileView starts from it and replaces or adds what the owner
 * gets. ProfileBlock is also sent alone by endpoints that change the wallet, so that the game can
 * update its totals. Nothing here changes the account.
 */
#include "server/api/views.h"

#include <nlohmann/json.hpp>
#include <numeric>

#include "server/lookup.h"
#include "server/rules/events.h"
#include "server/rules/leaderboards.h"
#include "server/rules/leagues.h"
#include "server/rules/offers.h"

namespace server {
namespace {

template <typename Range, typename View>
Json ListOf(const Range& range, View view) {
  // Starts as an array, so that an empty range shows as [] and not as null.
  Json list = Json::array();
  for (const auto& element : range) list.push_back(view(element));
  return list;
}

// Counts finished seasons by league type and level, and within those by rank. Two first places and
// one third at the same type and level give the ranks {"1": 2, "3": 1}.
Json LeagueSummary(const Account& account) {
  std::map<std::pair<std::string, int>, std::map<std::string, int>> finishes;
  for (const SeasonRecord& record : account.season_records) {
    // The rank is turned into text because a map with text keys becomes a JSON object; with int
    // keys it would become a list of pairs.
    ++finishes[{record.typ, record.lvl}][std::to_string(record.rank)];
  }
  return ListOf(finishes, [](const auto& tier) {
    return Json{{"type", tier.first.first}, {"level", tier.first.second}, {"ranks", tier.second}};
  });
}

Json FeedbackView(const Session& session) {
  const Json& support = session.Rule("support");
  return ListOf(session.account.feedback, [&](const auto& entry) {
    const auto& [category, feedback] = entry;
    // The answer is not stored but appears once enough time has passed: with 3600 seconds,
    // feedback sent at 1000 is answered from 4600 on. It is the same text for all feedback.
    const bool answered = session.now - feedback.sent >= support.at("answerAfterSeconds").template get<int>();
    return Json{{"version", feedback.version},
                {"category", category},
                {"feedback", feedback.text},
                {"response", answered ? support.at("answer") : Json("")}};
  });
}

Json LinksView(const Account& account) {
  if (account.login.email.empty()) return Json::array();
  // The outer array and inner Json are spelled out, as nested braces alone could be read as an
  // object instead of a list with one object.
  return Json::array({Json{{"user", account.id}, {"type", "email"}, {"link", account.login.email}}});
}

}  // namespace

Json CardView(const Roster& roster, const Card& card) {
  const Player& player = roster.Of(card);
  // Skills are numbered from 1 up to the smaller of what the player has and the shown level: 4
  // skills at shown level 2 give [1, 2]. Neither number may be negative, as the cast would ask for
  // a huge vector.
  std::vector<int> skills(static_cast<std::size_t>(std::min(player.skills, player.ShownLevel(card.level))));
  std::iota(skills.begin(), skills.end(), 1);
  return {{"id", card.id},       {"player_id", card.player_id}, {"number", player.number},
          {"level", card.level}, {"card", card.card},           {"rarity", player.rarity},
          {"skills", skills}};
}

Json PrizeView(const QueuedPrize& prize) {
  Json view = prize;
  // Constant, because TakeQueuedPrize removes a prize from the queue when it is taken; what is
  // still listed is untaken.
  view["take_prize"] = false;
  return view;
}

// Shows the whole queue of prizes as "remote_prize", whereas ListLeaderboardPrizes picks out the
// "Top" ones. The last two fields are fixed values that do not depend on the account.
Json ProfileBlock(const Session& session) {
  const Account& account = session.account;
  return {{"level", account.wallet.level},
          {"xp", account.wallet.xp},
          {"coin", account.wallet.coin},
          {"gem", account.wallet.gem},
          {"basket", account.basket},
          {"active_test", account.active_test},
          {"offer", OffersView(session)},
          {"career_step", account.career_step},
          {"remote_prize", ListOf(account.prizes, PrizeView)},
          {"temporary_data", TemporaryDataView(account)},
          {"is_cheater", false},
          {"notification_token", ""}};
}

Json StatisticsView(const Session& session) {
  // Starts from all the statistics, unlike the few fields that the public view names, so a field
  // added to their JSON reaches the owner by itself.
  Json view = session.account.statistics;
  view["league_records"] = session.account.season_records;
  view["league_summary"] = LeagueSummary(session.account);
  return view;
}

Json OwnProfileView(const Session& session) {
  const Account& account = session.account;
  Json view = PublicProfileView(session.world.roster, account);
  // update replaces whole top-level keys and does not merge inside them. "profile", "league" and
  // "meta_data" of the public view are dropped for the owner's versions, which have to be complete
  // in themselves; "id", "cup", "team" and "players" stay as they were.
  view.update({{"username", account.username},
               {"is_guest", account.login.guest},
               {"is_active", account.login.active},
               {"links", LinksView(account)},
               {"profile", ProfileBlock(session)},
               {"inventory", ListOf(account.inventory,
                                    [](const ClubItem& item) {
                                      // The item's itemId is called item_id in answers, as it is
                                      // in requests.
                                      return Json{{"type", item.type}, {"item_id", item.itemId}};
                                    })},
               {"leaderboard", OwnStandingsView(session)},
               {"league", LeaguesView(session)},
               {"purchases", account.purchases},
               {"meta_data", StatisticsView(session)},
               {"quests", ListOf(account.quests, QuestView)},
               {"feedbacks", FeedbackView(session)},
               {"boosters", account.boosters}});
  return view;
}

Json PublicProfileView(const Roster& roster, const Account& account) {
  const Statistics& statistics = account.statistics;
  // Screens read another team's cups from its place in the cup ranking.
  const Json cup_ranking{{"id", kCupRankingId},
                         {"type", "t"},
                         {"level", 1},
                         {"active", true},
                         {"user_in_league", {{"point", account.wallet.cup}}}};
  // The owner's view is built on this one, so a key removed here disappears there too unless
  // OwnProfileView sets it itself.
  return {{"id", account.id},
          {"cup", account.wallet.cup},
          {"profile", {{"level", account.wallet.level}}},
          {"team", account.team},
          {"players", ListOf(account.cards, [&](const Card& card) { return CardView(roster, card); })},
          {"league", Json::array({cup_ranking})},
          {"meta_data",
           {{"play_count", statistics.play_count},
            {"win_count", statistics.win_count},
            {"highest_trophy", statistics.highest_trophy},
            {"league_summary", LeagueSummary(account)}}}};
}

}  // namespace server
