// temporaryhome.h - a fresh home folder for one test: the folder preference's default, the
// documents folder, is made inside it and removed with it
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "scopedvariable.h"

class TemporaryHome {
 public:
  explicit TemporaryHome(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))),
        home_("HOME", (std::filesystem::create_directories(path_), path_.string())) {}
  ~TemporaryHome() { std::filesystem::remove_all(path_); }
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  ScopedVariable home_;
};
