/// The reminders that call the player back. They are rebuilt from scratch at every start.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace core {

class NotificationHandler : public engine::Component {
 public:
  static inline NotificationHandler* Instance = nullptr;

  void SetNotification() const;
  void RegisterNotificationChannel() const;
  void DailyLeagueStartNotification() const;
  void DailyLeagueEndNotification() const;
  void VelmoraStartNotification() const;
  void BallBacketNotification() const;
  /// Every call schedules one more.
  void ChallengeStartNotification(std::int64_t startUnix, const std::string& challangeName) const;
  void ChallengeEndNotification(std::int64_t endUnix, const std::string& challangeName) const;

  /// Makes the start reminders due at once.
  bool TEST = false;

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::int64_t StartTime(std::int64_t unix_seconds) const;
};

}  // namespace core
