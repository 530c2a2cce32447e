/// How long a sound lasts, known even where nothing can play it.
#pragma once

#include <string_view>

namespace engine {

class Assets;

/// In seconds. Throws when the key names no Ogg Vorbis file.
float SoundLength(Assets& assets, std::string_view key);

}  // namespace engine
