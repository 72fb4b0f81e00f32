// arcvault.cpp - archive files of named members: handles, member layout, checks and extraction
#include "arcvault/arcvault.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace arcvault {
namespace {

// Layout: the mark, then per member a 16-bit name length, the name, a 64-bit size, a 32-bit
// CRC-32 of the bytes and the bytes; numbers little-endian.
constexpr char kMark[8] = {'A', 'R', 'C', 'V', 'A', 'U', 'L', '1'};
constexpr std::size_t kMaxName = 255;
constexpr std::size_t kCopyBytes = 64 * 1024;

struct MemberHeader {
  std::string name;
  std::uint64_t size = 0;
  std::uint32_t crc = 0;
};

struct Archive {
  int mode = 0;
  std::FILE* file = nullptr;
  std::string path;
  std::string temporary;  // a created archive is written here and renamed when closed
  bool failed = false;
  long next = sizeof kMark;  // offset of the member at the position
};

thread_local int lastError = kNoError;
thread_local std::string copyBuffer;

std::mutex tableMutex;
std::map<int, std::shared_ptr<Archive>> table;
int nextHandle = 1;

std::uint32_t Crc32(std::uint32_t crc, const char* data, std::size_t size) {
  static const std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i)
    crc = kTable[(crc ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

int Fail(int* error, int code) {
  lastError = code;
  if (error != nullptr) *error = code;
  return 0;
}

int Succeed(int* error, int result = 1) {
  lastError = kNoError;
  if (error != nullptr) *error = kNoError;
  return result;
}

bool ValidName(const char* name) {
  if (name == nullptr) return false;
  const std::size_t length = std::strlen(name);
  return length > 0 && length <= kMaxName && std::strpbrk(name, "/\\") == nullptr &&
         std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

std::string Join(const char* folder, const char* name) {
  std::string path = folder != nullptr ? folder : "";
  if (!path.empty() && path.back() != '/') path += '/';
  return path + name;
}

std::shared_ptr<Archive> Find(int handle, bool reading) {
  std::lock_guard<std::mutex> hold(tableMutex);
  const auto found = table.find(handle);
  if (found == table.end()) return nullptr;
  const bool isReading = found->second->mode != kCreate;
  return isReading == reading ? found->second : nullptr;
}

void PutNumber(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool GetNumber(std::FILE* file, std::uint64_t& value, int bytes) {
  unsigned char raw[8];
  if (std::fread(raw, 1, static_cast<std::size_t>(bytes), file) != static_cast<std::size_t>(bytes))
    return false;
  value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | raw[i];
  return true;
}

long FileSize(std::FILE* file) {
  const long here = std::ftell(file);
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::fseek(file, here, SEEK_SET);
  return size;
}

// Reads the header of the member at the position; kNoMember at the end of the archive.
int ReadHeader(Archive& archive, MemberHeader& header) {
  if (std::fseek(archive.file, archive.next, SEEK_SET) != 0) return kDamaged;
  std::uint64_t nameLength = 0;
  if (!GetNumber(archive.file, nameLength, 2)) return std::feof(archive.file) ? kNoMember : kDamaged;
  if (nameLength == 0 || nameLength > kMaxName) return kDamaged;
  header.name.assign(nameLength, '\0');
  std::uint64_t crc = 0;
  if (std::fread(header.name.data(), 1, nameLength, archive.file) != nameLength ||
      !GetNumber(archive.file, header.size, 8) || !GetNumber(archive.file, crc, 4))
    return kDamaged;
  header.crc = static_cast<std::uint32_t>(crc);
  const long start = std::ftell(archive.file);
  if (header.size > static_cast<std::uint64_t>(FileSize(archive.file) - start)) return kDamaged;
  return kNoError;
}

// Streams the member's bytes (after ReadHeader) to out when given, checking the CRC, and moves
// the position past the member.
int CopyMember(Archive& archive, const MemberHeader& header, std::FILE* out) {
  copyBuffer.resize(kCopyBytes);
  std::uint32_t crc = 0;
  for (std::uint64_t left = header.size; left > 0;) {
    const std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(left, kCopyBytes));
    if (std::fread(copyBuffer.data(), 1, chunk, archive.file) != chunk) return kDamaged;
    crc = Crc32(crc, copyBuffer.data(), chunk);
    if (out != nullptr && std::fwrite(copyBuffer.data(), 1, chunk, out) != chunk) return kWriteFailed;
    left -= chunk;
  }
  archive.next = std::ftell(archive.file);
  return crc == header.crc ? kNoError : kDamaged;
}

// A temporary file made anew for writing, never opened through what lies at its name already (a
// link planted beside the target would lead the write elsewhere); nullptr when it cannot be made.
std::FILE* CreateTemporary(const std::string& path) {
  std::remove(path.c_str());
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) ::close(fd);
  return file;
}

}  // namespace

int OpenArchive(int mode, const char* path, int* error) {
  if (path == nullptr || (mode != kCreate && mode != kExtract && mode != kTest))
    return Fail(error, kOpenFailed);
  auto archive = std::make_shared<Archive>();
  archive->mode = mode;
  archive->path = path;
  int handle = 0;
  {
    std::lock_guard<std::mutex> hold(tableMutex);
    handle = nextHandle++;
  }
  if (mode == kCreate) {
    // Named after the process and the handle, so that two writers of one path do not meet.
    archive->temporary =
        archive->path + ".partial" + std::to_string(::getpid()) + "-" + std::to_string(handle);
    archive->file = CreateTemporary(archive->temporary);
    if (archive->file == nullptr) return Fail(error, kOpenFailed);
    if (std::fwrite(kMark, 1, sizeof kMark, archive->file) != sizeof kMark) archive->failed = true;
  } else {
    archive->file = std::fopen(path, "rb");
    if (archive->file == nullptr) return Fail(error, kOpenFailed);
    char mark[sizeof kMark] = {};
    if (std::fread(mark, 1, sizeof mark, archive->file) != sizeof mark ||
        std::memcmp(mark, kMark, sizeof mark) != 0) {
      std::fclose(archive->file);
      return Fail(error, kNotArchive);
    }
  }
  std::lock_guard<std::mutex> hold(tableMutex);
  table[handle] = archive;
  return Succeed(error, handle);
}

int AddFile(int handle, const char* folder, const char* name, int, int, int, int* error) {
  const std::shared_ptr<Archive> archive = Find(handle, false);
  if (archive == nullptr) return Fail(error, kBadHandle);
  // A created archive with a member missing is never published.
  const bool failedBefore = archive->failed;
  archive->failed = true;
  if (!ValidName(name)) return Fail(error, kBadName);
  std::FILE* in = std::fopen(Join(folder, name).c_str(), "rb");
  if (in == nullptr) return Fail(error, kOpenFailed);
  std::string& bytes = copyBuffer;
  bytes.clear();
  char chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, in)) > 0;) bytes.append(chunk, got);
  const bool readWhole = std::ferror(in) == 0;
  std::fclose(in);
  if (!readWhole) return Fail(error, kOpenFailed);
  std::string header;
  PutNumber(header, std::strlen(name), 2);
  header += name;
  PutNumber(header, bytes.size(), 8);
  PutNumber(header, Crc32(0, bytes.data(), bytes.size()), 4);
  if (std::fwrite(header.data(), 1, header.size(), archive->file) != header.size() ||
      std::fwrite(bytes.data(), 1, bytes.size(), archive->file) != bytes.size())
    return Fail(error, kWriteFailed);
  archive->failed = failedBefore;
  return Succeed(error);
}

int TestNextFile(int handle, int* error) {
  const std::shared_ptr<Archive> archive = Find(handle, true);
  if (archive == nullptr) return Fail(error, kBadHandle);
  MemberHeader header;
  int code = ReadHeader(*archive, header);
  if (code == kNoError) code = CopyMember(*archive, header, nullptr);
  return code == kNoError ? Succeed(error) : Fail(error, code);
}

int SetArchivePointer(int handle, const char* name, int* error) {
  const std::shared_ptr<Archive> archive = Find(handle, true);
  if (archive == nullptr) return Fail(error, kBadHandle);
  if (!ValidName(name)) return Fail(error, kBadName);
  for (archive->next = sizeof kMark;;) {
    MemberHeader header;
    if (const int code = ReadHeader(*archive, header); code != kNoError) return Fail(error, code);
    if (header.name == name) return Succeed(error);
    archive->next = std::ftell(archive->file) + static_cast<long>(header.size);
  }
}

int ExtractNextFile(int handle, const char* folder, const char* name, std::uint64_t maxBytes,
                    int* error) {
  const std::shared_ptr<Archive> archive = Find(handle, true);
  if (archive == nullptr) return Fail(error, kBadHandle);
  if (!ValidName(name)) return Fail(error, kBadName);
  MemberHeader header;
  if (const int code = ReadHeader(*archive, header); code != kNoError) return Fail(error, code);
  if (maxBytes != 0 && header.size > maxBytes) return Fail(error, kTooLarge);
  const std::string target = Join(folder, name);
  const std::string partial = target + ".partial" + std::to_string(::getpid());
  std::FILE* out = CreateTemporary(partial);
  if (out == nullptr) return Fail(error, kOpenFailed);
  int code = CopyMember(*archive, header, out);
  if (std::fclose(out) != 0 && code == kNoError) code = kWriteFailed;
  if (code == kNoError && std::rename(partial.c_str(), target.c_str()) != 0) code = kWriteFailed;
  if (code != kNoError) {
    std::remove(partial.c_str());
    return Fail(error, code);
  }
  return Succeed(error);
}

int CloseArchive(int handle, int* error) {
  std::shared_ptr<Archive> archive;
  {
    std::lock_guard<std::mutex> hold(tableMutex);
    const auto found = table.find(handle);
    if (found == table.end()) return Fail(error, kBadHandle);
    archive = found->second;
    table.erase(found);
  }
  const bool closed = std::fclose(archive->file) == 0;
  if (archive->mode != kCreate) return Succeed(error);
  if (archive->failed || !closed || std::rename(archive->temporary.c_str(), archive->path.c_str()) != 0) {
    std::remove(archive->temporary.c_str());
    return Fail(error, kWriteFailed);
  }
  return Succeed(error);
}

void CleanMemory() { std::string().swap(copyBuffer); }

int Get_last_error() { return lastError; }

}  // namespace arcvault
