// modulememoryfile.cpp - confining, writing and reading module memory files
#include "core/moduleio/modulememoryfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "basetypes/conditionreport.h"
#include "basetypes/confinedpath.h"
#include "basetypes/dstring.h"
#include "core/moduleio/modulememory.h"

namespace {

constexpr std::size_t kDumpBufferBytes = 5120;
constexpr std::size_t kBytesPerLine = 16;

ExState FileError(ConditionList& conditions, const char* text) {
  return Report(conditions, 2, "FW_FILE_IO", text);
}

// The system's text for the last error; `otherwise` when the system saw none.
const char* SystemErrorText(const char* otherwise) {
  return errno != 0 ? std::strerror(errno) : otherwise;
}

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

}  // namespace

ExState ConfineMemoryFile(const Dstring& directory, const Dstring& name, std::string& path,
                          ConditionList& conditions) {
  if (ConfinePath(directory.c_str(), name.c_str(), path)) return 0;
  return Report(conditions, 2, "FW_FILE_OUTSIDE_DIRECTORY", name, directory);
}

MemoryDumpFile::~MemoryDumpFile() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  std::remove(path_.c_str());
}

ExState MemoryDumpFile::Create(const std::string& path, const MemoryRequest& request,
                               ConditionList& conditions) {
  errno = 0;
  file_ = std::fopen(path.c_str(), "w");
  if (file_ == nullptr) return FileError(conditions, SystemErrorText("cannot open the file"));
  path_ = path;
  std::setvbuf(file_, nullptr, _IOFBF, kDumpBufferBytes);
  std::fprintf(file_, "%s %s %lu %lu %lu\n", MemoryName(request.memory),
               WidthName(request.width), request.parameter, request.length, request.start);
  return 0;
}

ExState MemoryDumpFile::Finish(const std::string& bytes, bool complete,
                               ConditionList& conditions) {
  if (file_ == nullptr || !complete) return 0;  // the destructor removes the file
  errno = 0;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  for (std::size_t line = 0; line < bytes.size(); line += kBytesPerLine) {
    const std::size_t end = std::min(bytes.size(), line + kBytesPerLine);
    for (std::size_t i = line; i < end; i += 2) {
      // An odd last byte is completed with 00; a load reads only the header's length.
      const unsigned second = i + 1 < end ? data[i + 1] : 0;
      std::fprintf(file_, i == line ? "%02x%02x" : " %02x%02x", data[i], second);
    }
    std::fputc('\n', file_);
  }
  const bool written = std::ferror(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (written && closed) return 0;
  std::remove(path_.c_str());
  return FileError(conditions, SystemErrorText("the file cannot be written"));
}

ExState ReadMemoryFile(const std::string& path, MemoryRequest& request, std::string& bytes,
                       ConditionList& conditions) {
  errno = 0;
  File file(std::fopen(path.c_str(), "r"), &std::fclose);
  if (!file) return FileError(conditions, SystemErrorText("cannot open the file"));
  char line[512];
  char memory[64];
  char width[64];
  errno = 0;
  if (std::fgets(line, sizeof line, file.get()) == nullptr ||
      std::sscanf(line, "%63s %63s %lu %lu %lu", memory, width, &request.parameter,
                  &request.length, &request.start) != 5)
    return FileError(conditions, SystemErrorText("Header corrupt"));
  if (!FindMemory(memory, request.memory) || !FindWidth(width, request.width))
    return FileError(conditions, "Header corrupt");
  bytes.clear();
  while (bytes.size() < request.length) {
    char group[5];
    if (std::fscanf(file.get(), " %4[0-9a-fA-F]", group) != 1 || std::strlen(group) != 4)
      return FileError(conditions, "Data corrupt!");
    const unsigned long word = std::strtoul(group, nullptr, 16);
    bytes.push_back(static_cast<char>(word >> 8));
    if (bytes.size() < request.length) bytes.push_back(static_cast<char>(word & 0xFF));
  }
  return 0;
}
