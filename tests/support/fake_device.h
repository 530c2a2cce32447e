/// A device in memory whose every service a test can steer and inspect. It may outlive a game, to restart it.
#pragma once

#include <algorithm>
#include <map>
#include <set>

#include "engine/audio/audio_output.h"
#include "platform/device.h"
#include "platform/notifications.h"
#include "platform/stand_ins/stand_ins.h"
#include "tests/support/fake_http.h"

namespace test {

// The in-memory table that the preference, secret and file fakes share. It inherits the platform
// interface it is given, so a derived fake adds just the methods of that interface, and a test can
// seed or inspect `values` directly.
template <class Interface>
struct FakeStore : Interface {
  std::map<std::string, std::string> values;

  // Kept under a name of its own because the interfaces differ: two of them call their lookup
  // `Find`, one `Read`. A missing key gives nullopt, while a key stored with an empty string gives
  // an optional that holds the empty string.
  std::optional<std::string> Lookup(const std::string& key) const {
    return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
  }
};

struct FakePreferences : FakeStore<platform::Preferences> {
  std::optional<std::string> Find(const std::string& key) const override { return Lookup(key); }
  void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
  void DeleteKey(const std::string& key) override { values.erase(key); }
  void DeleteAll() override { values.clear(); }
};

struct FakeSecrets : FakeStore<platform::ProtectedStorage> {
  // While true, `Store` writes nothing and returns false, so an earlier secret under the same name
  // survives. `Find` and `Erase` go on working.
  bool broken = false;

  std::optional<std::string> Find(const std::string& name) const override { return Lookup(name); }
  bool Store(const std::string& name, const std::string& secret) override {
    if (!broken) values[name] = secret;
    return !broken;
  }
  void Erase(const std::string& name) override { values.erase(name); }
};

struct FakeFiles : FakeStore<platform::Files> {
  std::optional<std::string> Read(const std::string& path) const override { return Lookup(path); }
  // Replaces the earlier content whole and reports success every time. The bytes are copied, so
  // the caller's buffer may go away afterwards.
  bool Write(const std::string& path, std::string_view bytes) override {
    values[path] = bytes;
    return true;
  }
};

/// Its clock stands still, at 10:00 in Tehran on Wednesday 15 January 2025, until a test moves it.
struct FakeDeviceInfo : platform::DeviceInfo {
  std::string version = "1.0";
  // This is 06:30 UTC; the 12600 seconds of `utc_offset` are 3.5 hours, which makes it 10:00 local
  // time.
  std::int64_t unix_seconds = 1736922600;
  int utc_offset = 12600;

  std::string AppVersion() const override { return version; }
  std::string UniqueId() const override { return "test-device"; }
  // Derived from whole seconds, so a test sees no time finer than a second.
  std::int64_t UnixMilliseconds() const override { return unix_seconds * 1000; }
  // Ignores the moment it is asked about: past and future times get the same offset, with no
  // daylight saving in between.
  int UtcOffsetSeconds(std::int64_t) const override { return utc_offset; }
};

struct FakeClipboard : platform::Clipboard {
  std::string text;

  std::string Text() const override { return text; }
  void SetText(const std::string& value) override { text = value; }
};

struct FakeUrlOpener : platform::UrlOpener {
  std::vector<std::string> opened;
  std::string last_package;

  // Goes through `View` with an empty package, so a plain open is also listed in `opened` and
  // clears the `last_package` of an earlier view.
  void Open(const std::string& url) override { View(url, ""); }
  void View(const std::string& url, const std::string& package) override {
    opened.push_back(url);
    last_package = package;
  }
};

struct FakeShareSheet : platform::ShareSheet {
  std::vector<platform::Share> shared;

  void Open(const platform::Share& share) override { shared.push_back(share); }
};

struct FakeNotifications : platform::Notifications {
  std::set<std::string> permissions;
  std::map<std::string, platform::NotificationChannel> channels;
  std::vector<platform::Notification> scheduled;

  void RequestPermission(const std::string& permission) override { permissions.insert(permission); }
  void RegisterChannel(const platform::NotificationChannel& channel) override {
    // Registering an id again replaces its channel, so `channels` holds the latest form of each.
    channels[channel.id] = channel;
  }
  // Empties the schedule alone; permissions and channels stay. Nothing is ever delivered, so
  // without this call `scheduled` keeps growing, even past the times of its entries.
  void CancelAll() override { scheduled.clear(); }
  void Schedule(const platform::Notification& notification) override { scheduled.push_back(notification); }
};

struct FakeAnalytics : platform::Analytics {
  bool initialized = false;
  std::vector<platform::DesignEvent> events;
  std::vector<platform::ErrorEvent> errors;
  std::vector<platform::ResourceEvent> resources;
  std::vector<platform::BusinessEvent> business;
  std::map<int, std::string> dimensions;

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event.name);
    return names;
  }
  // Compares whole names of design events: after "a:b" and "a:b:c", `Count("a:b")` is 1. Errors,
  // resources and business events are not counted.
  int Count(const std::string& name) const { return static_cast<int>(std::ranges::count(Names(), name)); }

  void Initialize() override { initialized = true; }
  void Design(const platform::DesignEvent& event) override { events.push_back(event); }
  void Error(const platform::ErrorEvent& event) override { errors.push_back(event); }
  void Resource(const platform::ResourceEvent& event) override { resources.push_back(event); }
  void Business(const platform::BusinessEvent& event) override { business.push_back(event); }
  void SetDimension(const platform::Dimension& dimension) override {
    // A value outside the dimension's own `allowed` list is dropped silently and the earlier one
    // stays: with "a" and "b" allowed, setting "c" after "a" leaves "a".
    if (std::ranges::count(dimension.allowed, dimension.value) > 0)
      dimensions[dimension.number] = dimension.value;
  }
};

/// End a shown ad with `closed.Raise(rewarded)` or `failed.Raise(reason)`.
struct FakeAds : platform::RewardedAds {
  std::string app_id;
  bool in_stock = true;
  std::vector<std::string> prepared;
  std::vector<std::string> shown;

  void Configure(const std::string& id) override { app_id = id; }
  void Prepare(const std::string& placement) override { prepared.push_back(placement); }
  // A placement is loaded as soon as it has been prepared. `Show` does not use it up, so it stays
  // loaded until a test clears `in_stock` or `prepared`.
  bool IsLoaded(const std::string& placement) const override {
    return in_stock && std::ranges::count(prepared, placement) > 0;
  }
  void Show(const std::string& placement) override { shown.push_back(placement); }
};

/// The stand-in store, with the failures that a player cannot ask it for. It needs a `Prompt`.
struct FakeBilling : platform::StandInBilling {
  using StandInBilling::StandInBilling;

  bool supported = true;
  int consumes_to_fail = 0;

  // `supported` is read here and not later, so a test must clear it before the game calls `Init`.
  void Init(const std::string& public_key) override { StandInBilling::Init(supported ? public_key : ""); }
  void Consume(const std::string& sku) override {
    if (consumes_to_fail == 0) return StandInBilling::Consume(sku);
    --consumes_to_fail;
    consumePurchaseFailedEvent.Raise("The store cannot be reached");
  }
};

/// Answers at once. Provide it to a world that has no screens, or to bypass their dialog.
struct FakePrompt : platform::Prompt {
  Outcome outcome = Outcome::Finish;
  std::vector<std::string> asked;

  // The reply runs before `Ask` returns, so a caller must have its own state ready before it asks.
  // The subject is recorded first, so `asked` already holds it inside the reply.
  void Ask(Kind, const std::string& subject, Reply reply) override {
    asked.push_back(subject);
    reply(outcome);
  }
};

/// A voice plays until it is stopped, and stands at its `start_seconds`.
struct FakeAudio : engine::AudioOutput {
  struct Sound : engine::SoundRequest {
    std::string key;
    bool playing = true;
  };
  // A voice is its index here plus one. Stopped sounds stay in the list, since removing one would
  // shift the voices already handed out.
  std::vector<Sound> sounds;

  // Counts every sound started under the key, including those that have been stopped.
  int Count(const std::string& key) const {
    return static_cast<int>(std::ranges::count(sounds, key, &Sound::key));
  }

  Voice Play(const engine::SoundRequest& request) override {
    // The key is the file name without folders and extension: "sounds/ui/click.wav" gives "click".
    // With no slash, `rfind` returns npos and adding 1 wraps it to 0, which keeps the whole path.
    const std::string file = request.path.substr(request.path.rfind('/') + 1);
    sounds.push_back({request, file.substr(0, file.rfind('.'))});
    return static_cast<Voice>(sounds.size());
  }
  void Stop(Voice voice) override { sounds.at(voice - 1).playing = false; }
  void SetVolume(Voice voice, float volume) override { sounds.at(voice - 1).volume = volume; }
  bool IsPlaying(Voice voice) const override { return voice != kNoVoice && sounds.at(voice - 1).playing; }
  float Position(Voice voice) const override { return sounds.at(voice - 1).start_seconds; }
};

/// Any member of `device` can be replaced by a real service before it is installed.
struct FakeDevice {
  FakeDevice() = default;
  // A copy's references would be bound to the fakes of the original, so the two devices would
  // share their state.
  FakeDevice(const FakeDevice&) = delete;

  // Must stay ahead of the references below: members are initialized in order of declaration, and
  // each `Fit` writes into a slot of this one.
  platform::Device device;
  FakeHttp& http = Fit<FakeHttp>(device.http);
  FakePreferences& preferences = Fit<FakePreferences>(device.preferences);
  FakeSecrets& secrets = Fit<FakeSecrets>(device.secrets);
  FakeFiles& files = Fit<FakeFiles>(device.files);
  FakeDeviceInfo& info = Fit<FakeDeviceInfo>(device.info);
  FakeClipboard& clipboard = Fit<FakeClipboard>(device.clipboard);
  FakeUrlOpener& urls = Fit<FakeUrlOpener>(device.urls);
  FakeShareSheet& share = Fit<FakeShareSheet>(device.share);
  FakeNotifications& notifications = Fit<FakeNotifications>(device.notifications);
  FakeAnalytics& analytics = Fit<FakeAnalytics>(device.analytics);
  FakeAds& ads = Fit<FakeAds>(device.ads);
  // Has to follow `info`, whose slot must be filled by now. The billing fake gets its own copy of
  // that pointer, so replacing `device.info` later does not reach it.
  FakeBilling& billing = Fit<FakeBilling>(device.billing, device.info);
  FakeAudio& audio = Fit<FakeAudio>(device.audio);

 private:
  // Puts a new fake into the slot under its interface and returns it under its own type, which the
  // cast may assume because the slot was filled one line earlier.
  template <class Fake, class Interface, class... Args>
  static Fake& Fit(std::shared_ptr<Interface>& slot, Args... args) {
    slot = std::make_shared<Fake>(args...);
    return static_cast<Fake&>(*slot);
  }

  // Keeps a fake alive when its place in `device` is given to another service.
  const platform::Device fakes_ = device;
};

}  // namespace test
