/// The game's files, found by key and kept once loaded. It may outlive any number of worlds.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/image.h"

namespace engine {

class StringTables;

/// Sprites are stored at this many pixels a canvas unit.
inline constexpr float kSpritePixelsPerUnit = 1.5f;

/// A sprite's key is "<folder>/<Name>" under art/; every other key is the stem of its file.
enum class AssetKind { Sprite, Texture, Model, AnimationStates, Sound, Font };

/// The folder that holds resources/, baked/ and server-config/: that of the program, or the one above it.
/// Throws when there is none.
std::string InstallFolder();

class Assets {
 public:
  /// Throws when the resources are missing.
  explicit Assets(const std::string& install_folder = InstallFolder());
  ~Assets();

  /// The full path of a file under resources/, such as "data/PlayerData.json".
  std::string PathOf(std::string_view relative) const;
  /// Throws when the file is missing.
  std::string ReadText(std::string_view relative) const;

  /// The file behind a key. A key never becomes part of a path, so one from the server is safe.
  std::optional<std::string> Locate(AssetKind kind, std::string_view key) const;
  bool Has(AssetKind kind, std::string_view key) const { return Locate(kind, key).has_value(); }
  /// In alphabetical order.
  std::vector<std::string> Keys(AssetKind kind, std::string_view prefix = "") const;

  /// Null for an unknown key.
  ImagePtr FindSprite(std::string_view key);
  ImagePtr FindTexture(std::string_view key);
  /// For a key that must exist: a missing one is logged as an error.
  ImagePtr Sprite(std::string_view key);
  const StringTables& Strings();

  /// Whatever `load` made the first time this type and key were asked for.
  template <class T, class Load>
  std::shared_ptr<T> Cached(std::string_view key, Load load) {
    return std::static_pointer_cast<T>(Cached(&kCacheKey<T>, key, [&]() -> std::shared_ptr<void> {
      return std::const_pointer_cast<std::remove_const_t<T>>(std::shared_ptr<T>(load()));
    }));
  }

 private:
  struct State;
  template <class T>
  static inline char kCacheKey = 0;

  std::shared_ptr<void> Cached(const void* type, std::string_view key,
                               const std::function<std::shared_ptr<void>()>& load);
  ImagePtr FindImage(AssetKind kind, std::string_view key);

  std::unique_ptr<State> state_;
};

/// The whole of a file; throws when it cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace engine
