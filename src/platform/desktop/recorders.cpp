/*
 * Writes each service call as one JSON line in a journal instead of carrying it out. A recorder is
 * both the service's interface and a `Journal`: its overrides hand their argument to `Add`, which
 * turns it into JSON, and `Append` stamps it with the device's time and puts it at the end of the
 * file. The three recorders share the device's clock but no file.
 */
#include "platform/desktop/recorders.h"

#include <fstream>

#include "engine/json/json.h"
#include "platform/notifications.h"

namespace platform {

// Boost.Describe needs these in the namespace of the types themselves. A member left out of a list
// is not described, so add new fields here as well as in the struct.
BOOST_DESCRIBE_ENUM(Severity, Undefined, Debug, Info, Warning, Error, Critical)
BOOST_DESCRIBE_ENUM(ResourceFlow, Source, Sink)
BOOST_DESCRIBE_ENUM(Importance, None, Low, Default, High)
BOOST_DESCRIBE_ENUM(LockScreenVisibility, Secret, Private, Public)
BOOST_DESCRIBE_STRUCT(DesignEvent, (), (name, value))
BOOST_DESCRIBE_STRUCT(ErrorEvent, (), (severity, text, fields))
BOOST_DESCRIBE_STRUCT(ResourceEvent, (), (flow, currency, amount, item_type, item_id))
BOOST_DESCRIBE_STRUCT(BusinessEvent, (), (currency, amount, item_type, item_id, cart_type))
BOOST_DESCRIBE_STRUCT(Dimension, (), (number, allowed, value))
BOOST_DESCRIBE_STRUCT(NotificationChannel, (),
                      (id, name, description, importance, bypass_do_not_disturb, badge, lights, vibration,
                       lock_screen))
BOOST_DESCRIBE_STRUCT(Notification, (), (channel, title, text, fire_unix, show_in_foreground))
BOOST_DESCRIBE_STRUCT(Share, (), (subject, text, file))

namespace {

namespace fs = std::filesystem;

// It never logs: a logged error would come straight back to it as an analytics event.
class Journal {
 public:
  Journal(fs::path file, std::shared_ptr<const DeviceInfo> clock)
      : file_(std::move(file)), clock_(std::move(clock)) {}

  template <class Entry>
  void Add(std::string_view kind, const Entry& entry) const {
    // The entry is turned into JSON before the file is touched, so a failure leaves no half line.
    // The reason is journalled in its place, quoted because `Append` copies its text unescaped.
    try {
      Append(kind, engine::json::Write(entry));
    } catch (const engine::json::Error& fault) {
      Append("unwritable", engine::json::Quote(fault.what()));
    }
  }

 private:
  // `kind` must be plain text that needs no escaping, and `json` one complete value. With the
  // clock at 12, `Initialize` gives {"time":12,"start":true}.
  void Append(std::string_view kind, const std::string& json) const {
    std::error_code missing;
    // For a missing file the size is the largest possible number, so the error must be tested too.
    // The size is checked before the line is added: a journal of exactly 262144 bytes takes one
    // more line, and the call after that moves it away.
    if (fs::file_size(file_, missing) > kJournalBytes && !missing)
      fs::rename(file_, file_.string() + ".1", missing);
    // The stream lives for this statement alone, so the line is handed over and the file closed
    // before the call returns.
    std::ofstream(file_, std::ios::app)
        << "{\"time\":" << clock_->UnixSeconds() << ",\"" << kind << "\":" << json << "}\n";
  }

  fs::path file_;
  std::shared_ptr<const DeviceInfo> clock_;
};

struct RecordedAnalytics : Analytics, Journal {
  using Journal::Journal;

  // `true` is a filler for calls that carry no data.
  void Initialize() override { Add("start", true); }
  void Design(const DesignEvent& event) override { Add("design", event); }
  void Error(const ErrorEvent& event) override { Add("error", event); }
  void Resource(const ResourceEvent& event) override { Add("resource", event); }
  void Business(const BusinessEvent& event) override { Add("business", event); }
  void SetDimension(const Dimension& dimension) override { Add("dimension", dimension); }
};

struct RecordedNotifications : Notifications, Journal {
  using Journal::Journal;

  void RequestPermission(const std::string& permission) override { Add("permission", permission); }
  void RegisterChannel(const NotificationChannel& channel) override { Add("channel", channel); }
  // Only adds a line: the schedules before it stay in the journal, which therefore has to be read
  // in order.
  void CancelAll() override { Add("cancel_all", true); }
  void Schedule(const Notification& notification) override { Add("schedule", notification); }
};

struct RecordedShareSheet : ShareSheet, Journal {
  using Journal::Journal;

  void Open(const Share& share) override { Add("share", share); }
};

}  // namespace

// Each recorder keeps the `info` it is given here; replacing `device.info` later does not change
// their clock. The folder must exist, as nothing here makes it.
void AddRecorders(Device& device, const fs::path& folder) {
  device.analytics = std::make_shared<RecordedAnalytics>(folder / "analytics.jsonl", device.info);
  device.notifications = std::make_shared<RecordedNotifications>(folder / "notifications.jsonl", device.info);
  device.share = std::make_shared<RecordedShareSheet>(folder / "shares.jsonl", device.info);
}

}  // namespace platform
