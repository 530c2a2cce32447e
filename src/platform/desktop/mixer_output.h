/// Sound through SDL_mixer.
#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace platform {

/// Null when there is no sound device. There can be one at a time.
std::shared_ptr<engine::AudioOutput> OpenMixerOutput();

}  // namespace platform
