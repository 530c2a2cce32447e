/// What the device keeps between runs: preferences, secrets and files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Every change is on disk, whole, when the call returns.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual std::optional<std::string> Find(const std::string& key) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;

  bool HasKey(const std::string& key) const { return Find(key).has_value(); }
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  int GetInt(const std::string& key, int fallback = 0) const;
  void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
};

class ProtectedStorage {
 public:
  virtual ~ProtectedStorage() = default;

  virtual std::optional<std::string> Find(const std::string& name) const = 0;
  /// False when the secret could not be kept.
  virtual bool Store(const std::string& name, const std::string& secret) = 0;
  virtual void Erase(const std::string& name) = 0;
};

/// Files in the game's data folder, by relative path. A path that would leave the folder is refused.
class Files {
 public:
  virtual ~Files() = default;

  virtual std::optional<std::string> Read(const std::string& path) const = 0;
  /// Makes the folders on the way and replaces the file in one step; false on failure.
  virtual bool Write(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace platform
