/// Records the text from which a game without any server answers itself.
#pragma once

#include <filesystem>
#include <string>

namespace server {

/// Plays a short visit of a seasoned account against a throw-away backend, and gives its answers by path.
/// One configuration always gives one text.
std::string RecordOfflineAnswers(const std::filesystem::path& config_dir);

}  // namespace server
