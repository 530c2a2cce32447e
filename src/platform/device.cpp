/*
 * Registers the device with a world by reference and finds it again through the current world, so
 * the answer changes with the world.
 */
#include "platform/device.h"

#include <stdexcept>

#include "engine/audio/audio_output.h"
#include "engine/scene/world.h"

namespace platform {

void Device::InstallIn(engine::World& world) {
  world.Provide<Device>(*this);
  // Without sound the world simply has no such service.
  if (audio) world.Provide<engine::AudioOutput>(*audio);
}

Device* FindDevice() {
  return engine::World::Exists() ? engine::World::Current().Service<Device>() : nullptr;
}

Device& CurrentDevice() {
  Device* device = FindDevice();
  if (!device) throw std::logic_error("The world has no device");
  return *device;
}

// `preferences` must be set; it is not checked.
Preferences& Prefs() { return *CurrentDevice().preferences; }

}  // namespace platform
