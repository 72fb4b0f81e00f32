// documentsfolder.cpp - where the log file lives by default: the user's documents folder, else
// the folder of this library
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "errgauge/qzBERMeasModelAttributes.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLogFileName = "BERLogFile.txt";

std::string DocumentsFolder() {
  if (const char* documents = std::getenv("XDG_DOCUMENTS_DIR"); documents != nullptr && *documents != '\0')
    return documents;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return (fs::path(home) / "Documents").string();
  return std::string();
}

std::string ModuleFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&ModuleFolder), &info) == 0 || info.dli_fname == nullptr)
    return std::string();
  return fs::path(info.dli_fname).parent_path().string();
}

}  // namespace

std::string DefaultBERLogFileName() {
  const std::string documents = DocumentsFolder();
  std::error_code error;
  if (!documents.empty() && (fs::is_directory(documents, error) || fs::create_directories(documents, error)))
    return documents + "/" + kLogFileName;
  return (fs::path(ModuleFolder()) / kLogFileName).string();
}
