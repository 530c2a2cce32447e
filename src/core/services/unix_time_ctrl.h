/// The server's clock, started from the remote record "time_data" and advanced by real time.
#pragma once

#include "engine/json/record.h"
#include "engine/scene/component.h"

namespace core {

struct TimeDataResponse {
  std::string date;
  int now_second = 0;
  int now_unix = 0;
  int week_day = 0;

  void OnJsonError(std::string_view /*member*/) { week_day = 0; }
};
BOOST_DESCRIBE_STRUCT(TimeDataResponse, (), (date, now_second, now_unix, week_day))

class UnixTimeCtrl : public engine::Component {
 public:
  static inline UnixTimeCtrl* ins = nullptr;

  void init(const TimeDataResponse& timedata);
  void SetUnix();

  /// The same UTC date and time, months later; a day that the month lacks becomes its last.
  static int GetUnixAfterMonths(int currentUnixTime, int monthsAhead);
  /// Midnight UTC of that day in the next month, or of the month's first when it has no such day.
  static int GetNextMonthSameDayUnix(int currentUnixTime, int targetDay);

  TimeDataResponse TimeData;
  /// Both are 0 until `init`.
  int Now_unix = 0;
  /// The server's second of the day. It does not wrap at midnight.
  int Now_second = 0;
  int sincstartupdelay = 0;

 protected:
  void Awake() override { Publish(ins); }

 private:
  engine::Task MyUpdate();

  bool inited_ = false;
  engine::TaskHandle tick_;
};

}  // namespace core
