/*
 * Reads and replaces files below one folder, passing each path through one check before touching
 * the disk. A write goes to a draft beside the target, is flushed, and is then renamed over it, so
 * a reader finds the old bytes or the new ones. A draft that cannot be finished is removed.
 */
#include "platform/desktop/folder_files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

// `write` may take fewer bytes than offered: of 10 it may take 6, and the loop then offers the
// other 4. The descriptor is closed even after a failure.
bool WriteAndClose(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written <= 0) break;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  const bool whole = bytes.empty() && fsync(descriptor) == 0;
  return close(descriptor) == 0 && whole;
}

}  // namespace

// Whole components are compared, so `a..b` passes but `a/../b` does not; `saves/` has no file name
// and is refused.
std::optional<fs::path> FolderFiles::Resolve(const std::string& path) const {
  const fs::path relative(path);
  const bool escapes = relative.is_absolute() || std::ranges::count(relative, fs::path("..")) > 0;
  if (escapes || !relative.has_filename() || path.find('\0') != std::string::npos) return std::nullopt;
  return folder_ / relative;
}

std::optional<std::string> FolderFiles::Read(const std::string& path) const {
  const auto source = Resolve(path);
  std::error_code ignored;
  if (!source || !fs::is_regular_file(*source, ignored)) return std::nullopt;
  const std::ifstream file(*source, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  // An empty file gives an empty string, as against nothing for a missing one.
  bytes << file.rdbuf();
  return bytes.str();
}

bool FolderFiles::Write(const std::string& path, std::string_view bytes) {
  const auto target = Resolve(path);
  if (!target) return false;
  std::error_code ignored;
  fs::create_directories(target->parent_path(), ignored);
  // mkstemp makes the file for its owner alone from the start.
  std::string draft = target->string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return false;
  if (WriteAndClose(descriptor, bytes) && std::rename(draft.c_str(), target->c_str()) == 0) return true;
  fs::remove(draft, ignored);
  return false;
}

}  // namespace platform
