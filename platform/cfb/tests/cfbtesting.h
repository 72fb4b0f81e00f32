// cfbtesting.h - temporary folders, content patterns and stream helpers of the cfb tests
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cfb/storage.h"
#include "com/bstr.h"
#include "com/unknown.h"

namespace cfbtesting {

using Bytes = std::vector<std::uint8_t>;

// Gives tests a folder of their own, repeatable content and calls that move a whole stream, file
// or command output at once. Content made by Pattern goes in through PutStream or WriteFile and is
// compared with what GetStream returns, or by its Fnv hash with what another program prints. A
// TempFolder deletes its files when it goes out of scope, so declare it before the storages opened
// in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cfbtest.XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer.
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::u16string Name(const std::string& name) const { return com::Utf16FromUtf8(File(name)); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Bytes that differ with their offset and the seed.
inline Bytes Pattern(std::size_t size, std::uint32_t seed) {
  Bytes bytes(size);
  // The multiplier is odd, so different seeds give different starting states; the arithmetic wraps
  // at 32 bits by design of unsigned types.
  std::uint32_t state = seed * 2654435761u + 1;
  for (auto& byte : bytes) {
    state = state * 1103515245u + 12345u;
    // The low bits of such a generator repeat after short periods, so the byte is taken from bits
    // 16 to 23.
    byte = static_cast<std::uint8_t>(state >> 16);
  }
  return bytes;
}

// 64-bit FNV-1a, which the olefile scripts compute alike.
inline std::uint64_t Fnv(const Bytes& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3ull;
  return hash;
}

// The little-endian 32-bit value at the offset of a file's bytes.
inline std::uint32_t Get32(const Bytes& file, std::size_t at) {
  // The caller must keep at + 3 inside the file. The top byte is cast before its shift because
  // 0x80 or more, shifted by 24 as an int, would not fit.
  return file[at] | (file[at + 1] << 8) | (file[at + 2] << 16) |
         (static_cast<std::uint32_t>(file[at + 3]) << 24);
}

constexpr DWORD kCreateElement = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
constexpr DWORD kOpenElement = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
constexpr DWORD kReadElement = STGM_READ | STGM_SHARE_EXCLUSIVE;

inline HRESULT PutStream(IStorage* storage, const std::u16string& name, const Bytes& bytes) {
  com::ComPtr<IStream> stream;
  HRESULT result = storage->CreateStream(name.c_str(), kCreateElement, 0, 0, stream.Receive());
  if (FAILED(result)) return result;
  ULONG written = 0;
  return stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
}

// An empty result can mean an empty stream or a failed open; failure receives the open's result in
// both cases and tells them apart.
inline Bytes GetStream(IStorage* storage, const std::u16string& name, HRESULT* failure = nullptr) {
  com::ComPtr<IStream> stream;
  HRESULT result = storage->OpenStream(name.c_str(), nullptr, kReadElement, 0, stream.Receive());
  if (failure) *failure = result;
  if (FAILED(result)) return {};
  STATSTG stat;
  stream->Stat(&stat, STATFLAG_NONAME);
  Bytes bytes(stat.cbSize.QuadPart);
  ULONG read = 0;
  stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
  // Cut to the bytes delivered, so a short read shows up as a wrong size and not as trailing
  // zeros.
  bytes.resize(read);
  return bytes;
}

// A file that cannot be opened gives the same empty result as an empty file.
inline Bytes ReadFile(const std::string& path) {
  Bytes bytes;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    std::uint8_t chunk[65536];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
      bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(file);
  }
  return bytes;
}

inline void WriteFile(const std::string& path, const Bytes& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  // ASSERT_NE leaves only this function, so the calling test records the failure and runs on.
  ASSERT_NE(file, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

// The standard output of a command, empty on failure.
inline std::string RunCommand(const std::string& command) {
  std::string output;
  // popen goes through the shell, so commands may use cd, && and redirections.
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
      output.append(chunk, got);
    pclose(pipe);
  }
  return output;
}

}  // namespace cfbtesting
