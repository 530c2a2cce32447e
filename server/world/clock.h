/// The server's time. Days turn at midnight in Tehran, and weeks start on Saturday.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

using UnixTime = std::int64_t;

inline constexpr UnixTime kMinute = 60;
inline constexpr UnixTime kHour = 60 * kMinute;
inline constexpr UnixTime kDay = 24 * kHour;
inline constexpr UnixTime kWeek = 7 * kDay;

/// From `start` up to, but without, `end`.
struct Period {
  UnixTime start = 0;
  UnixTime end = 0;

  [[nodiscard]] bool Holds(UnixTime time) const { return start <= time && time < end; }
  bool operator==(const Period&) const = default;
};

Period DayOf(UnixTime time);
Period WeekOf(UnixTime time);
/// "2026-03-21T08:30:00Z".
std::string DateText(UnixTime time);

class Clock {
 public:
  [[nodiscard]] UnixTime Now() const;
  void StopAt(UnixTime time);
  void Advance(UnixTime seconds) { offset_ += seconds; }

 private:
  std::optional<UnixTime> stopped_at_;
  UnixTime offset_ = 0;
};

}  // namespace server
