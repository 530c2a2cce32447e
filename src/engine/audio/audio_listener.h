/// The ears of a scene: while it is disabled, no audio source on or below its node starts a sound.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class AudioListener final : public Component {};

}  // namespace engine
