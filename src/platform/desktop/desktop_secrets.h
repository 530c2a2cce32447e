/// Secrets in the desktop's keyring or, where there is none, in a file that only its owner can read.
#pragma once

#include <map>

#include "platform/desktop/folder_files.h"

namespace platform {

/// Each data folder has entries of its own.
class DesktopSecrets : public ProtectedStorage {
 public:
  DesktopSecrets(const std::filesystem::path& data_folder, bool use_keyring);

  std::optional<std::string> Find(const std::string& name) const override;
  bool Store(const std::string& name, const std::string& secret) override;
  void Erase(const std::string& name) override;

 private:
  using Entries = std::map<std::string, std::string>;

  Entries ReadFile() const;
  bool DropFromFile(const std::string& name);

  std::string folder_;
  FolderFiles files_;
  bool use_keyring_;
};

}  // namespace platform
