/// Everything a device provides, handed to the world in one piece.
#pragma once

#include <memory>

#include "platform/analytics.h"
#include "platform/storage.h"
#include "platform/system.h"

namespace engine {
class AudioOutput;
class World;
}  // namespace engine

namespace platform {

class Billing;
class HttpClient;
class Notifications;
class RewardedAds;

/// Shared pointers, so that a test can mix real and fake services and keep them across a restart.
struct Device {
  std::shared_ptr<HttpClient> http;
  std::shared_ptr<Preferences> preferences;
  std::shared_ptr<ProtectedStorage> secrets;
  std::shared_ptr<Files> files;
  std::shared_ptr<DeviceInfo> info;
  std::shared_ptr<Clipboard> clipboard;
  std::shared_ptr<UrlOpener> urls;
  std::shared_ptr<ShareSheet> share;
  std::shared_ptr<Notifications> notifications;
  std::shared_ptr<Analytics> analytics;
  std::shared_ptr<RewardedAds> ads;
  std::shared_ptr<Billing> billing;
  /// The only one that may be null.
  std::shared_ptr<engine::AudioOutput> audio;

  /// The device must outlive the world.
  void InstallIn(engine::World& world);
};

/// The device of the current world; throws when there is none.
Device& CurrentDevice();
/// Null when there is no world or it has no device.
Device* FindDevice();
/// The current device's preferences.
Preferences& Prefs();

}  // namespace platform
