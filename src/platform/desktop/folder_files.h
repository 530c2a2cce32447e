/// Files below one folder, readable by their owner alone.
#pragma once

#include <filesystem>

#include "platform/storage.h"

namespace platform {

class FolderFiles : public Files {
 public:
  explicit FolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> Read(const std::string& path) const override;
  bool Write(const std::string& path, std::string_view bytes) override;

 private:
  std::optional<std::filesystem::path> Resolve(const std::string& path) const;

  std::filesystem::path folder_;
};

}  // namespace platform
