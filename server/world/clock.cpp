/*
 * Cuts time into Tehran days and weeks by shifting it before taking the remainder, and tells a
 * time that can be stopped and moved.
 */
#include "server/world/clock.h"

#include <fmt/chrono.h>

#include <ctime>

namespace server {
namespace {

constexpr UnixTime kTehranOffset = 3 * kHour + 30 * kMinute;
/// Unix time starts on a Thursday.
constexpr UnixTime kSinceSaturday = 5 * kDay;

Period Containing(UnixTime time, UnixTime length, UnixTime phase) {
  // Time 0 is 03:30 in Tehran, so its day starts at -12600, and its week five days earlier.
  const UnixTime start = time - (time + phase) % length;
  return {start, start + length};
}

}  // namespace

Period DayOf(UnixTime time) { return Containing(time, kDay, kTehranOffset); }

Period WeekOf(UnixTime time) { return Containing(time, kWeek, kTehranOffset + kSinceSaturday); }

std::string DateText(UnixTime time) { return fmt::format("{:%FT%TZ}", fmt::gmtime(time)); }

UnixTime Clock::Now() const { return stopped_at_.value_or(std::time(nullptr)) + offset_; }

void Clock::StopAt(UnixTime time) {
  stopped_at_ = time;
  // Drops earlier advances, so that Now gives exactly `time`.
  offset_ = 0;
}

}  // namespace server
