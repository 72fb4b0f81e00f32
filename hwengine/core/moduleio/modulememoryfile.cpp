// modulememoryfile.cpp - confining, writing and reading module memory files
#include "core/moduleio/modulememoryfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "basetypes/conditionreport.h"
#include "basetypes/confinedfile.h"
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

ExState RefuseOutsideDirectory(const Dstring& directory, const Dstring& name, ConditionList& conditions) {
  return Report(conditions, 2, "FW_FILE_OUTSIDE_DIRECTORY", name, directory);
}

ExState CheckConfinedName(const Dstring& directory, const Dstring& name, ConditionList& conditions) {
  struct stat status{};
  if (name.length() != 0 && StatConfined(directory.c_str(), name.c_str(), status) != Confined::kRefused)
    return 0;
  return RefuseOutsideDirectory(directory, name, conditions);
}

MemoryDumpFile::~MemoryDumpFile() = default;

ExState MemoryDumpFile::Create(const Dstring& directory, const Dstring& name,
                               const MemoryRequest& request, ConditionList& conditions) {
  errno = 0;
  const Confined opened = file_.Open(directory.c_str(), name.c_str());
  if (opened == Confined::kRefused) return RefuseOutsideDirectory(directory, name, conditions);
  if (opened != Confined::kOpened) return FileError(conditions, SystemErrorText("cannot open the file"));
  std::FILE* file = file_.Stream();
  std::setvbuf(file, nullptr, _IOFBF, kDumpBufferBytes);
  std::fprintf(file, "%s %s %lu %lu %lu\n", MemoryName(request.memory),
               WidthName(request.width), request.parameter, request.length, request.start);
  return 0;
}

ExState MemoryDumpFile::Finish(const std::string& bytes, bool complete,
                               ConditionList& conditions) {
  std::FILE* file = file_.Stream();
  if (file == nullptr || !complete) return 0;  // the destructor removes the file
  errno = 0;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  for (std::size_t line = 0; line < bytes.size(); line += kBytesPerLine) {
    const std::size_t end = std::min(bytes.size(), line + kBytesPerLine);
    for (std::size_t i = line; i < end; i += 2) {
      // An odd last byte is completed with 00; a load reads only the header's length.
      const unsigned second = i + 1 < end ? data[i + 1] : 0;
      std::fprintf(file, i == line ? "%02x%02x" : " %02x%02x", data[i], second);
    }
    std::fputc('\n', file);
  }
  if (file_.Close() && file_.Commit()) return 0;
  file_.Abandon();
  return FileError(conditions, SystemErrorText("the file cannot be written"));
}

ExState ReadMemoryFile(const Dstring& directory, const Dstring& name, MemoryRequest& request,
                       std::string& bytes, ConditionList& conditions) {
  errno = 0;
  std::FILE* opened = nullptr;
  if (OpenConfinedRead(directory.c_str(), name.c_str(), opened) == Confined::kRefused)
    return RefuseOutsideDirectory(directory, name, conditions);
  File file(opened, &std::fclose);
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
