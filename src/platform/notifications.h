/// Reminders that the device shows later, whether or not the game runs.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  bool bypass_do_not_disturb = false;
  bool badge = false;
  bool lights = false;
  bool vibration = false;
  LockScreenVisibility lock_screen = LockScreenVisibility::Private;
};

struct Notification {
  std::string channel;
  std::string title;
  std::string text;
  /// A time in the past is due at once.
  std::int64_t fire_unix = 0;
  bool show_in_foreground = false;
};

class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void RequestPermission(const std::string& permission) = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void CancelAll() = 0;
  virtual void Schedule(const Notification& notification) = 0;
};

}  // namespace platform
