/*
 * Reads the JSON files of the folder and of its rules once, at construction, and answers from
 * memory afterwards. Overrides and withheld names are kept beside the files' values, which never
 * change. Key and Served read these layers differently: one gives the value to play by, the other
 * what games are shown. Story pictures are read from disk at each request.
 */
#include "server/world/config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace server {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

Json ReadFolder(const std::filesystem::path& folder) {
  Json files = Json::object();
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    // Parsing without exceptions lets the error name the file. One that cannot be read comes as
    // empty text and ends here too.
    Json value = Json::parse(ReadFile(entry.path()), nullptr, false);
    if (value.is_discarded()) throw std::runtime_error(entry.path().string() + " is not JSON");
    // The name without its extension becomes the key: quest.json is "quest". Subfolders are not
    // entered.
    files[entry.path().stem().string()] = std::move(value);
  }
  return files;
}

}  // namespace

struct Config::Trees {
  Json keys;
  Json rules;
  Json overrides = Json::object();
  std::set<std::string> withheld;
};

Config::Config(std::filesystem::path folder) : folder_(std::move(folder)), trees_(std::make_unique<Trees>()) {
  trees_->keys = ReadFolder(folder_);
  trees_->rules = ReadFolder(folder_ / "rules");
}

// Must stand here, where Trees is complete, for unique_ptr to delete it.
Config::~Config() = default;

// Takes no notice of withholding: a key hidden from games still has its value for play. An unknown
// key throws.
const Json& Config::Key(const std::string& key) const {
  const auto changed = trees_->overrides.find(key);
  return changed != trees_->overrides.end() && !changed->is_null() ? *changed : trees_->keys.at(key);
}

const Json& Config::Rule(const std::string& name) const { return trees_->rules.at(name); }

Json Config::Served(Json computed) const {
  // Later layers replace whole top-level values and do not merge inside them. A null override is
  // served as null, though Key falls back to the file.
  computed.update(trees_->keys);
  computed.update(trees_->overrides);
  for (const std::string& key : trees_->withheld) computed.erase(key);
  return computed;
}

void Config::Override(const std::string& key, const std::string& json_text) {
  if (json_text.empty()) {
    trees_->withheld.insert(key);
  } else {
    // Text that does not parse throws before anything changes. Withholding, in turn, keeps an
    // earlier override, which Key goes on using.
    trees_->overrides[key] = Json::parse(json_text);
    trees_->withheld.erase(key);
  }
}

std::optional<std::string> Config::StoryPicture(const std::string& file_name) const {
  // The name comes from outside: it is compared with what the folder holds, never made into a path.
  std::error_code no_folder;
  // With the error code, a missing folder gives no entries instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder_ / "stories", no_folder)) {
    if (entry.path().filename() == file_name) return ReadFile(entry.path());
  }
  return std::nullopt;
}

// The result points into `list`, which must outlive it.
const Json* FindEntry(const Json& list, const char* key, const Json& value) {
  for (const Json& entry : list) {
    if (entry.contains(key) && entry.at(key) == value) return &entry;
  }
  return nullptr;
}

}  // namespace server
