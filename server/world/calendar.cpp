/*
 * Turns the weekly and relative dates of the configuration into Unix times around a given moment.
 * ServedKeys merges the configuration first and then replaces its lists with dated copies. Quests
 * depend on events, as each takes its day from the dated event that lists it. Nothing is written
 * back, so the same configuration and time give the same result.
 */
#include "server/world/calendar.h"

#include <nlohmann/json.hpp>

#include "server/lookup.h"
#include "server/world/config.h"

namespace server {
namespace {

void SetPeriod(Json& entry, UnixTime start, UnixTime length) {
  entry["startUnix"] = start;
  entry["endUnix"] = start + length;
}

void DateStories(Json& stories, UnixTime now, const std::string& host) {
  const Period week = WeekOf(now);
  for (UnixTime id = week.start; Json & story : stories) {
    // A story with its own id is left as it is. The others are numbered from the start of the
    // week, so their ids hold for the week and are new in the next.
    if (!story.is_object() || story.contains("id")) continue;
    story["id"] = id++;
    story["expire_time"] = week.end;
    if (const std::string url = story.value("image_url", ""); url.starts_with('/')) {
      story["image_url"] = host.empty() ? "" : std::string("http://").append(host).append(url);
    }
  }
}

Json TimeData(UnixTime now) {
  return {{"date", DateText(now)},
          {"now_second", now - DayOf(now).start},
          {"now_unix", now},
          {"week_day", (now - WeekOf(now).start) / kDay}};
}

}  // namespace

Json DatedEvents(const Config& config, UnixTime now) {
  Json events = config.Key("liveOps");
  for (Json& event : events) {
    if (!event.contains("weekDay")) continue;
    const UnixTime duration = event.at("duration");
    // Starts a week back to catch an event that runs over the turn of the week. With weekDay 5 and
    // three days' duration, the first try covers days -2 to 1: on day 0 it is still running and
    // kept, on day 3 it is over and moves to days 5 to 8.
    UnixTime start = WeekOf(now).start - kWeek + event.at("weekDay").get<UnixTime>() * kDay;
    while (start + duration <= now) start += kWeek;
    SetPeriod(event, start, duration);
    event["timeToShowUnix"] = start - event.value("timeToShow", 0);
    event.erase("weekDay");
  }
  return events;
}

Json DatedQuests(const Config& config, UnixTime now) {
  Json quests = config.Key("quest");
  for (const Json& event : DatedEvents(config, now)) {
    if (!event.contains("quest")) continue;
    for (Json& day : quests) {
      // An entry that has a start, from the file or from an earlier event, keeps it, so the first
      // event that lists it wins.
      if (!day.contains("day") || day.contains("startUnix") || !Contains(event.at("quest"), day.at("id")))
        continue;
      SetPeriod(day, PeriodOf(event).start + (day.at("day").get<UnixTime>() - 1) * kDay, kDay);
    }
  }
  return quests;
}

Period PeriodOf(const Json& dated) {
  const UnixTime start = dated.value("startUnix", UnixTime{0});
  return {start, dated.value("endUnix", start + dated.value("duration", 0))};
}

Json ServedKeys(const Config& config, UnixTime now, const std::string& host) {
  Json keys = config.Served({{"time_data", TimeData(now)}});
  // A key that is withheld or overridden with null is no list here and stays that way.
  const auto is_list = [&](const char* key) { return keys.contains(key) && keys.at(key).is_array(); };
  if (is_list("liveOps")) keys["liveOps"] = DatedEvents(config, now);
  if (is_list("quest")) keys["quest"] = DatedQuests(config, now);
  if (is_list("story")) DateStories(keys["story"], now, host);
  return keys;
}

}  // namespace server
