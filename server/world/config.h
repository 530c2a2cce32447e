/// The configuration folder: the keys that games are served, the rules kept from them, and the story
/// pictures.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "server/json.h"

namespace server {

class Config {
 public:
  /// Throws std::runtime_error, naming the file, when one is not JSON.
  explicit Config(std::filesystem::path folder);
  ~Config();
  Config(const Config&) = delete;
  Config& operator=(const Config&) = delete;

  /// The value to play by: the override when there is one that is not null, else the file.
  [[nodiscard]] const Json& Key(const std::string& key) const;
  /// A file of `rules/`.
  [[nodiscard]] const Json& Rule(const std::string& name) const;

  /// Every key as games see it: `computed`, the files, and the overrides over both.
  [[nodiscard]] Json Served(Json computed) const;
  /// The empty text withholds the key.
  void Override(const std::string& key, const std::string& json_text);

  [[nodiscard]] std::optional<std::string> StoryPicture(const std::string& file_name) const;

 private:
  struct Trees;
  std::filesystem::path folder_;
  std::unique_ptr<Trees> trees_;
};

/// The first object of `list` whose `key` equals `value`, or null.
const Json* FindEntry(const Json& list, const char* key, const Json& value);

}  // namespace server
