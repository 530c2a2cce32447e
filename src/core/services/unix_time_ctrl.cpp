/*
 * Keeps a running copy of the server's time and does UTC calendar arithmetic on timestamps. `init`
 * stores the record with the real time of its arrival and starts a loop that recomputes both
 * readings about once a second. Each pass adds the whole elapsed time to the stored record, so a
 * late tick causes no lasting drift.
 */
#include "core/services/unix_time_ctrl.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/scene/world.h"

namespace core {
namespace {

using namespace std::chrono;

// Values past 2147483647 stay there instead of wrapping to a negative time.
int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

int UnixOf(sys_seconds time) { return Saturate(time.time_since_epoch().count()); }

}  // namespace

void UnixTimeCtrl::init(const TimeDataResponse& timedata) {
  TimeData = timedata;
  sincstartupdelay = static_cast<int>(world().RealTime());
  // Set before the loop starts, because `SetUnix` does nothing without it.
  inited_ = true;
  tick_.Stop();
  tick_ = StartBackgroundTask(MyUpdate());
}

void UnixTimeCtrl::SetUnix() {
  if (!inited_) return;
  const std::int64_t elapsed = static_cast<int>(world().RealTime()) - sincstartupdelay;
  Now_unix = Saturate(TimeData.now_unix + elapsed);
  Now_second = Saturate(TimeData.now_second + elapsed);
}

engine::Task UnixTimeCtrl::MyUpdate() {
  for (;;) {
    SetUnix();
    co_await engine::RealSeconds(1);
  }
}

int UnixTimeCtrl::GetUnixAfterMonths(int currentUnixTime, int monthsAhead) {
  const sys_seconds now{seconds(currentUnixTime)};
  const sys_days today = floor<days>(now);
  year_month_day later = year_month_day(today) + months(monthsAhead);
  // January 31 plus one month is February 31, which becomes February 28 or 29.
  if (!later.ok()) later = later.year() / later.month() / last;
  return UnixOf(sys_days(later) + (now - today));
}

int UnixTimeCtrl::GetNextMonthSameDayUnix(int currentUnixTime, int targetDay) {
  const year_month_day today(floor<days>(sys_seconds(seconds(currentUnixTime))));
  const year_month next = today.year() / today.month() + months(1);
  const bool exists = targetDay >= 1 && static_cast<unsigned>(targetDay) <= unsigned((next / last).day());
  return UnixOf(sys_days(next / (exists ? targetDay : 1)));
}

}  // namespace core
