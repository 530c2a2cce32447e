/*
 * Serves the configuration and the profiles, and takes level-ups, feedback and reports. Changes go
 * into call.account for the router to save, except reports, which are written to the store
 * directly. Profiles are built by the shared views, and a lookup of another user covers rivals as
 * well as stored accounts.
 */
#include <nlohmann/json.hpp>

#include "server/api/endpoints.h"
#include "server/api/views.h"
#include "server/lookup.h"
#include "server/world/calendar.h"

namespace server::api {
namespace {

constexpr std::size_t kLongestMessage = 2000;
constexpr std::array<std::string_view, 6> kFeedbackCategories{"Game", "LineUp", "League",
                                                              "Club", "Shop",   "Challenge"};
constexpr int kFirstReportSubject = 2;
constexpr int kLastReportSubject = 5;

// Rivals are looked up first, so a rival hides a stored account of the same id. The result is a
// copy either way: changing it changes nobody's account.
Account UserOrRival(const Call& call, const std::string& id) {
  if (const Account* rival = call.world.rivals.ById(id)) return *rival;
  auto user = call.world.store.AccountById(id);
  if (!user) throw Refusal("user_not_found", kNotFound);
  return std::move(*user);
}

}  // namespace

Json InitialConfig(Call& call) {
  // A game asks for this once a start, whereas it logs in only once a device.
  ++call.account.statistics.login_count;
  return {{"config", ServedKeys(call.world.config, call.now, call.request.host)}};
}

Json ConfigKey(Call& call) {
  const std::string key = call.in.Text("key");
  // Reads the same served set as InitialConfig, so a key left out there is not found here either.
  const Json keys = ServedKeys(call.world.config, call.now, call.request.host);
  if (!keys.contains(key)) throw Refusal("key_not_found", kNotFound);
  return {{key, keys.at(key)}};
}

Json OwnProfile(Call& call) {
  Json view = OwnProfileView(call);
  view["meta_data"]["current_version"] = call.request.version;
  return view;
}

Json OthersProfile(Call& call) {
  return PublicProfileView(call.world.roster, UserOrRival(call, call.in.Text("user_id")));
}

Json LevelUpUser(Call& call) {
  Wallet& wallet = call.account.wallet;
  const auto needs = call.Key("userLevelXp").get<std::vector<int>>();
  // Entry level - 1 is the price of leaving that level, and the last entry holds for all levels
  // beyond the table. With {100, 200, 300}, level 2 needs 200 and level 5 needs 300. An empty
  // table or a level of 0 wraps the index, and at() throws.
  const int need = needs.at(std::min(static_cast<std::size_t>(wallet.level), needs.size()) - 1);
  if (wallet.xp < need) throw Refusal("Not-Enough-Xp");
  // Spare experience is kept: 250 at a need of 200 leaves 50. One call raises one level.
  wallet.xp -= need;
  ++wallet.level;
  return ProfileBlock(call);
}

Json SwitchActiveTest(Call& call) {
  call.account.active_test = call.account.active_test.empty() ? "TestDevice" : "";
  return {{"active_test", call.account.active_test}};
}

Json SendFeedback(Call& call) {
  const std::string category = call.in.Text("category");
  const std::string text = call.in.Text("feedback", kLongestMessage);
  if (!Contains(kFeedbackCategories, category) || text.empty()) throw Refusal("feedback_not_valid");
  // One entry is kept per category, so new feedback replaces the old and restarts the wait for its
  // answer in FeedbackView.
  call.account.feedback[category] = {call.request.version, text, call.now};
  return Json::object();
}

Json ReportUser(Call& call) {
  const Account reported = UserOrRival(call, call.in.Text("reported"));
  if (reported.id == call.account.id) throw Refusal("cannot_report_yourself");
  call.world.store.SaveReport(call.account.id, reported.id,
                              call.in.Int("category", kFirstReportSubject, kLastReportSubject),
                              call.in.TextOrEmpty("message", kLongestMessage));
  return Json::object();
}

}  // namespace server::api
