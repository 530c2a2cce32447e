/*
 * Schedules local reminders with the device's notification service. `SetNotification`, which
 * `Start` runs, registers the channel, clears what was scheduled and adds the league and ball
 * reminders again. The challenge reminders are added by separate calls. The league and ball times
 * are worked out on the local clock and then turned into Unix seconds, which `StartTime` can
 * replace for testing.
 */
#include "core/services/notification_handler.h"

#include "core/config/build_settings.h"
#include "core/util/local_time.h"
#include "platform/device.h"
#include "platform/notifications.h"

namespace core {
namespace {

using namespace std::chrono;

// `RegisterNotificationChannel` and `Schedule` must share this id, as Android does not show a
// notification whose channel does not exist.
constexpr const char* kChannel = "Return";
constexpr hours kLeagueStart{11};
constexpr hours kDailyLeagueClosing{21};

platform::Notifications& Service() { return *platform::CurrentDevice().notifications; }

local_days Today() { return floor<days>(LocalNow()); }

void Schedule(std::int64_t fire_unix, std::string title, std::string text) {
  Service().Schedule({kChannel, std::move(title), std::move(text), fire_unix, /*show_in_foreground=*/true});
}

}  // namespace

void NotificationHandler::Awake() {
  Publish(Instance);
  TEST = Settings().NotificationTest;
}

void NotificationHandler::Start() {
  Service().RequestPermission("android.permission.POST_NOTIFICATIONS");
  SetNotification();
}

void NotificationHandler::SetNotification() const {
  RegisterNotificationChannel();
  // Without this each start would add another set of the same reminders. It clears challenge
  // reminders as well, so those have to be scheduled after it.
  Service().CancelAll();
  DailyLeagueStartNotification();
  DailyLeagueEndNotification();
  VelmoraStartNotification();
  BallBacketNotification();
}

void NotificationHandler::RegisterNotificationChannel() const {
  Service().RegisterChannel({.id = kChannel,
                             .name = "Default Channel",
                             .description = "Generic notifications",
                             .importance = platform::Importance::High,
                             .badge = true,
                             .lights = true,
                             .vibration = true,
                             .lock_screen = platform::LockScreenVisibility::Public});
}

std::int64_t NotificationHandler::StartTime(std::int64_t unix_seconds) const {
  // In a test the given time is ignored for one second past today's local midnight.
  return TEST ? ToUnix(Today() + seconds(1)) : unix_seconds;
}

void NotificationHandler::DailyLeagueStartNotification() const {
  local_seconds start = Today() + kLeagueStart;
  // At 10:00 the reminder is set for 11:00 today; at 11:00 sharp or later it moves to tomorrow.
  if (start <= LocalNow()) start += days(1);
  Schedule(StartTime(ToUnix(start)), "لیگ روزانه جدید شروع شد🌟", "! برگرد و رتبه دیروزت و ببین🏆");
}

void NotificationHandler::DailyLeagueEndNotification() const {
  Schedule(ToUnix(Today() + kDailyLeagueClosing), "عجله کن",
           "🏆🌟زمان زیادی تا اتمام لیگ روزانه باقی نمونده! همین حالا وارد بازی شو و امتیازات رو درو کن");
}

void NotificationHandler::VelmoraStartNotification() const {
  // A difference of weekdays wraps into 0 to 6 days, so the date is never before today: Wednesday
  // adds 2, Friday 0 and Saturday 6.
  const local_days friday = Today() + (Friday - weekday(Today()));
  Schedule(StartTime(ToUnix(friday + kLeagueStart)), "Velmora جدید شروع شده",
           "🏆🌟 به بازی برگرد و نتیجه لیگ قبلی رو ببین ");
}

void NotificationHandler::BallBacketNotification() const {
  // The coming local midnight, whatever the hour is now.
  Schedule(ToUnix(Today() + days(1)), "سبد توپت خالی شده",
           "🏆🌟 همین الان وارد بازی شو. با پر کردن سبد توپت جایزه بگیر");
}

void NotificationHandler::ChallengeStartNotification(std::int64_t startUnix,
                                                     const std::string& challangeName) const {
  Schedule(StartTime(startUnix), "چالش " + challangeName + " شروع شده",
           "🏆🌟! همین حالا وارد بازی شو و قدرتتو به رخ حرفات بکش");
}

void NotificationHandler::ChallengeEndNotification(std::int64_t endUnix,
                                                   const std::string& challangeName) const {
  // Does not pass through `StartTime`, so `TEST` leaves it alone.
  Schedule(endUnix, "چالش " + challangeName + " به اتمام رسید",
           "🏆🌟! همین حالا وارد بازی شو و جایزه ات رو بگیر");
}

}  // namespace core
