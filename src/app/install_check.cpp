/*
 * Looks for the shaders, then for the bake's list, then for each file that the list names, and
 * throws at the first that is not a regular file. Presence alone is tested: the digests in the
 * list are read but not compared.
 */
#include "app/install_check.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/json/json.h"

namespace app {
namespace fs = std::filesystem;

namespace {

// What the renderer builds its programs from.
constexpr const char* kShaders[] = {"canvas.vert", "canvas.frag",       "mesh.vert",        "mesh.frag",
                                    "sprite.vert", "smooth_edges.vert", "smooth_edges.frag"};
// Written last by the bake, so it lists every font and picture that the bake made.
constexpr const char* kBakedList = "baked_art.json";
constexpr std::string_view kBuildAgain = "run ./run --build-only";

// Gives, for example, "Missing <folder>/baked/baked_art.json; run ./run --build-only".
[[noreturn]] void Missing(const fs::path& what, std::string_view remedy) {
  throw std::runtime_error(fmt::format("Missing {}; {}", what.string(), remedy));
}

}  // namespace

void CheckInstall(const fs::path& install_folder) {
  for (const char* shader : kShaders) {
    const fs::path path = install_folder / "resources" / "shaders" / shader;
    if (!fs::is_regular_file(path)) Missing(path, "the installation is incomplete");
  }
  const fs::path baked = install_folder / "baked";
  const fs::path list = baked / kBakedList;
  if (!fs::is_regular_file(list)) Missing(list, kBuildAgain);
  // TryRead gives nothing for text that is not a JSON object of strings, which is reported apart
  // from a list that is absent.
  const auto files =
      engine::json::TryRead<std::map<std::string, std::string>>(std::string_view(engine::ReadFile(list)));
  if (!files) throw std::runtime_error(fmt::format("Unreadable {}", list.string()));
  // The keys are paths relative to the baked folder; an empty list passes.
  for (const auto& [file, digest] : *files) {
    if (!fs::is_regular_file(baked / file)) Missing(baked / file, kBuildAgain);
  }
}

}  // namespace app
