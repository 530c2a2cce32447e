/*
 * Turns durations into countdown or clock text and converts between timestamps and the device's
 * local dates. Both `ToTime` forms are pure arithmetic on seconds, while the date functions get
 * the time zone offset through `ToLocal` and `ToUnix`.
 */
#include <fmt/core.h>
#include <unicode/calendar.h>

#include <algorithm>
#include <memory>

#include "core/util/extention.h"
#include "core/util/local_time.h"

namespace core::Extention {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

constexpr std::string_view kShamsiMonths[] = {"فروردین", "اردیبهشت", "خرداد", "تیر", "مرداد", "شهریور",
                                              "مهر",     "آبان",     "آذر",   "دی",  "بهمن",  "اسفند"};

std::string WithUnit(std::int64_t number, char unit) {
  return fmt::format("{}<size=80%>{} </size>", number, unit);
}

}  // namespace

std::string ToTime(std::int64_t value) {
  // Less than a minute is plain text without the size tag, so 0 gives "0s".
  if (value < kMinute) return fmt::format("{}s", value);
  // The remainders decide which units appear. 3725 shows 1h and 2m and drops the 5 seconds because
  // a full hour is left; 93784 shows 1d and 2h, as minutes need a value under a day.
  const std::int64_t in_day = value % kDay;
  const std::int64_t in_hour = value % kHour;
  const std::int64_t seconds = value % kMinute;
  std::string text;
  if (value >= kDay) text += WithUnit(value / kDay, 'd');
  if (in_day >= kHour) text += WithUnit(in_day / kHour, 'h');
  if (value < kDay && in_hour >= kMinute) text += WithUnit(in_hour / kMinute, 'm');
  if (in_day < kHour && seconds != 0) text += WithUnit(seconds, 's');
  return text;
}

std::string ToTime(std::int64_t value, std::string_view format) {
  if (format.find("h:m:s") == std::string_view::npos) return "";
  // Hours do not roll over into days: 90000 gives "25:00:00".
  return fmt::format("{:02}:{:02}:{:02}", value / kHour, value % kHour / kMinute, value % kMinute);
}

std::string ConvertUnixToShamsi(std::int64_t unixTime) {
  UErrorCode status = U_ZERO_ERROR;
  // The calendar runs in GMT because `ToLocal` has already added the device's offset; a local zone
  // here would add it twice.
  const std::unique_ptr<icu::Calendar> calendar(
      icu::Calendar::createInstance(*icu::TimeZone::getGMT(), "fa_IR@calendar=persian", status));
  if (U_FAILURE(status)) return "";
  const std::chrono::duration<double, std::milli> local = ToLocal(unixTime).time_since_epoch();
  calendar->setTime(local.count(), status);
  const auto month = static_cast<std::size_t>(calendar->get(UCAL_MONTH, status));
  if (month >= std::size(kShamsiMonths)) return "";
  return fmt::format("{} {}", calendar->get(UCAL_DATE, status), kShamsiMonths[month]);
}

std::string ToUnixTime(std::chrono::local_seconds dateTime) { return std::to_string(ToUnix(dateTime)); }

std::string ToUnixTimeMilliSeconds(std::chrono::local_time<std::chrono::milliseconds> dateTime) {
  // `ToUnix` takes whole seconds, so the fraction is split off and added back. With an offset of
  // 3600, local 3610.250 s becomes 10 s plus 250 ms, written "10250".
  const auto whole = std::chrono::floor<std::chrono::seconds>(dateTime);
  return std::to_string((std::chrono::seconds(ToUnix(whole)) + (dateTime - whole)).count());
}

}  // namespace core::Extention
