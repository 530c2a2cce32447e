/// The live-operations events of the remote key "liveOps": contests ranked on a leaderboard and carnivals of
/// daily quests with point prizes.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"
#include "model/league/league_config.h"

namespace screens {

/// `GloryRoad` is declared by the server and has no behaviour of its own.
BOOST_DEFINE_ENUM_CLASS(ChallengeType, Challenge, Carnival, GloryRoad)
BOOST_DEFINE_ENUM_CLASS(ChallengeRepeat, None, Once, Daily, Weekly, Monthly)

/// One event, or once the calendar is built one occurrence of it. A value that cannot be read keeps its
/// default, so a faulty member never costs the whole event.
struct ChallengeResponse {
  /// Every occurrence of a repeating event has the same id; prize claims send it.
  std::string id;
  ChallengeType type = ChallengeType::Challenge;
  bool show = false;
  std::string leaderBoardEvent;
  std::vector<std::string> rule;
  /// An inactive event is left out of the calendar.
  bool active = true;
  /// The name of the event's leaderboard.
  std::string key;
  /// Keys of "UiTable", or texts shown as they are.
  std::string title;
  std::string desc;
  std::string longDesc;
  /// For a monthly event, the day of the month on which later occurrences start.
  int start = 0;
  /// Seconds.
  int duration = 0;
  ChallengeRepeat repeat = ChallengeRepeat::None;
  int minLvl = 0;
  /// Seconds before the start at which an occurrence becomes visible.
  int timeToShow = 0;
  /// A carnival's quest collections, one a day, in display order.
  std::vector<std::string> quest;
  /// Rank prizes of a contest, point prizes of a carnival; the records are shared between clones.
  std::vector<std::shared_ptr<model::LeaguePrizeDataResponse>> prize;
  /// Server Unix seconds. A `Once` event carries them; the calendar computes them for the others.
  int startUnix = 0;
  int endUnix = 0;
  int timeToShowUnix = 0;

  /// The user's level is at least `minLvl`.
  bool IsLevelReached() const;
  /// The server clock has reached `startUnix` - `timeToShow`.
  bool IsTimeToShow() const;
  bool IsEnded() const;
  bool IsActive() const { return IsLevelReached() && IsTimeToShow() && !IsEnded(); }
  /// The lists are copied; the prize records in them are shared.
  std::shared_ptr<ChallengeResponse> Clone() const { return std::make_shared<ChallengeResponse>(*this); }

  void OnJsonError(std::string_view member) {
    if (member == "repeat") repeat = ChallengeRepeat::None;
  }
};
BOOST_DESCRIBE_STRUCT(ChallengeResponse, (),
                      (id, type, show, leaderBoardEvent, rule, active, key, title, desc, longDesc, start,
                       duration, repeat, minLvl, timeToShow, quest, prize, startUnix, endUnix,
                       timeToShowUnix))

using ChallengePtr = std::shared_ptr<ChallengeResponse>;

/// Reads the text of a "liveOps" list; an unreadable list is empty, an unreadable event is left out.
std::vector<ChallengePtr> ReadChallenges(std::string_view json_text);

/// 0 before the server's clock has started.
int ChallengeServerNow();

}  // namespace screens
