// demodescription.cpp - a temporary copy of the offline demonstration system's description files
#include "testsupport/demodescription.h"

#include <stdlib.h>

#include <filesystem>

DemoDescription::DemoDescription() {
  std::string pattern = (std::filesystem::temp_directory_path() / "rigdaemon-demo-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return;
  directory_ = pattern;
  for (const char* file : {"vyrsys.txt", "vyrits.txt", "dut.txt"})
    std::filesystem::copy_file(std::filesystem::path(VYR_DEMO_DESCRIPTION_DIR) / file,
                               std::filesystem::path(directory_) / file);
}

DemoDescription::~DemoDescription() {
  std::error_code ignored;
  if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
}
