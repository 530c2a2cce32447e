/*
 * Indexes the asset folders once, on construction, and answers later lookups from that index. Scan
 * fills one map from key to path for each kind, and Locate and Keys read it. Loaded objects are
 * kept in a second map, by type and then by name, which the Find methods reach through Cached.
 * Keys absent from the index give no path, so nothing is loaded for them.
 */
#include "engine/assets/assets.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/log.h"
#include "engine/text/string_tables.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

using Index = std::map<std::string, std::string, std::less<>>;

struct Shelf {
  AssetKind kind;
  std::string_view folder;
  std::string_view suffix;
};

// The order matters where two folders serve one kind: Scan keeps the first path found for a key,
// so a file in resources/ wins over its namesake in baked/.
constexpr Shelf kShelves[] = {
    {AssetKind::Sprite, "resources/art", ".png"},
    {AssetKind::Sprite, "baked/art", ".png"},
    {AssetKind::Texture, "resources/textures", ".png"},
    {AssetKind::Texture, "baked/textures", ".png"},
    {AssetKind::Model, "resources/models", ".glb"},
    {AssetKind::AnimationStates, "resources/models", ".states.json"},
    {AssetKind::Sound, "resources/sounds", ".ogg"},
    {AssetKind::Font, "baked/fonts", ".ttf"},
};

void Scan(const fs::path& install, const Shelf& shelf, Index& index) {
  const fs::path folder = install / shelf.folder;
  if (!fs::is_directory(folder)) return;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string& path = entry.path().native();
    if (!path.ends_with(shelf.suffix)) continue;
    // A sprite keeps its subfolder, so resources/art/ui/Button.png becomes "ui/Button". For other
    // kinds the folders are dropped: resources/models/npc/Hero.states.json becomes "Hero".
    const std::size_t start =
        shelf.kind == AssetKind::Sprite ? folder.native().size() + 1 : path.rfind('/') + 1;
    index.emplace(path.substr(start, path.size() - start - shelf.suffix.size()), path);
  }
}

}  // namespace

struct Assets::State {
  fs::path resources;
  std::map<AssetKind, Index> files;
  // The outer key is the address of a variable that exists once for each type, so the same name
  // can be cached for two types.
  std::map<const void*, std::map<std::string, std::shared_ptr<void>, std::less<>>> cache;
  std::unique_ptr<StringTables> strings;
};

std::string InstallFolder() {
  // On Linux this link leads to the running program, whatever the current directory is.
  const fs::path program_folder = fs::read_symlink("/proc/self/exe").parent_path();
  for (const fs::path& folder : {program_folder, program_folder.parent_path()}) {
    if (fs::is_directory(folder / "resources")) return folder;
  }
  throw std::runtime_error(fmt::format("No resources folder in {}", program_folder.string()));
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(fmt::format("Cannot read {}", path));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

Assets::Assets(const std::string& install_folder) : state_(std::make_unique<State>()) {
  state_->resources = fs::path(install_folder) / "resources";
  for (const fs::path& folder : {state_->resources, fs::path(install_folder) / "baked"}) {
    if (!fs::is_directory(folder))
      throw std::runtime_error(fmt::format("Missing folder {}", folder.string()));
  }
  for (const Shelf& shelf : kShelves) Scan(install_folder, shelf, state_->files[shelf.kind]);
}

Assets::~Assets() = default;

std::string Assets::PathOf(std::string_view relative) const { return state_->resources / relative; }

std::string Assets::ReadText(std::string_view relative) const { return ReadFile(PathOf(relative)); }

std::optional<std::string> Assets::Locate(AssetKind kind, std::string_view key) const {
  // Each kind has a shelf, so its entry was made by the constructor and this lookup adds nothing.
  const Index& index = state_->files[kind];
  const auto found = index.find(key);
  return found == index.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> Assets::Keys(AssetKind kind, std::string_view prefix) const {
  const Index& index = state_->files[kind];
  std::vector<std::string> keys;
  // The map is sorted, so keys with the prefix stand side by side, and the walk can stop at the
  // first that lacks it.
  for (auto entry = index.lower_bound(prefix); entry != index.end() && entry->first.starts_with(prefix);
       ++entry) {
    keys.push_back(entry->first);
  }
  return keys;
}

ImagePtr Assets::FindImage(AssetKind kind, std::string_view key) {
  const std::optional<std::string> path = Locate(kind, key);
  // Cached by path rather than key: a sprite and a texture may share a key, and both are stored
  // under the type Image.
  return path ? Cached<Image>(*path, [&] { return Image::FromFile(*path); }) : nullptr;
}

ImagePtr Assets::FindSprite(std::string_view key) { return FindImage(AssetKind::Sprite, key); }

ImagePtr Assets::FindTexture(std::string_view key) { return FindImage(AssetKind::Texture, key); }

ImagePtr Assets::Sprite(std::string_view key) {
  ImagePtr sprite = FindSprite(key);
  if (!sprite) LogError("Missing sprite {}", key);
  return sprite;
}

const StringTables& Assets::Strings() {
  // Loaded on the first request; later calls return the same tables.
  if (!state_->strings) state_->strings = std::make_unique<StringTables>(PathOf("texts"));
  return *state_->strings;
}

std::shared_ptr<void> Assets::Cached(const void* type, std::string_view key,
                                     const std::function<std::shared_ptr<void>()>& load) {
  auto& shelf = state_->cache[type];
  if (const auto found = shelf.find(key); found != shelf.end()) return found->second;
  // A load that throws leaves nothing behind, so the next request tries again. A null result is
  // stored like any other and is not retried.
  return shelf.emplace(key, load()).first->second;
}

}  // namespace engine
