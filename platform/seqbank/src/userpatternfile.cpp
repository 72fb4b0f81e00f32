// userpatternfile.cpp - reading and writing the ".ptrn" file of a UserPattern
//
// A file is the line "PTRN 1" and then sections, each "<TAG> <size>\n", size payload bytes
// and "\n". Tags are upper-case letters and digits; LENGTH and COUNT hold decimal numbers,
// DESCRIPTION the text, PATTERNA and PATTERNB the packed bits (first bit in the most
// significant place). Sections this reader does not know are skipped, so later writers
// may add their own.
#include "seqbank/userpattern.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <new>
#include <optional>
#include <string_view>

#include "patternbits.h"

namespace {

constexpr std::string_view kHeader = "PTRN 1\n";

class PtrnReader {
public:
  explicit PtrnReader(std::string_view text) : rest_(text) {}

  // Reads the next section's tag and payload; false at the end of the file.
  bool Next(std::string_view& tag, std::string_view& payload) {
    if (rest_.empty()) return false;
    const std::size_t space = rest_.find(' ');
    if (space == std::string_view::npos || space == 0 || space > 32) throw PtrnInvalidTag;
    tag = rest_.substr(0, space);
    for (char c : tag)
      if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) throw PtrnInvalidTag;
    rest_.remove_prefix(space + 1);
    const std::size_t newline = rest_.find('\n');
    if (newline == std::string_view::npos) throw PtrnInvalidPatternFormat;
    const std::uint64_t size = Number(rest_.substr(0, newline));
    rest_.remove_prefix(newline + 1);
    if (size >= rest_.size() || rest_[size] != '\n') throw PtrnInvalidPatternFormat;
    payload = rest_.substr(0, size);
    rest_.remove_prefix(size + 1);
    return true;
  }

  static std::uint64_t Number(std::string_view digits) {
    if (digits.empty() || digits.size() > 12) throw PtrnInvalidPatternFormat;
    std::uint64_t value = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') throw PtrnInvalidPatternFormat;
      value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
  }

private:
  std::string_view rest_;
};

void Once(bool& seen) {
  if (seen) throw PtrnInvalidPatternFormat;
  seen = true;
}

void WriteSection(std::string& out, std::string_view tag, std::string_view payload) {
  out.append(tag).append(" ").append(std::to_string(payload.size())).append("\n");
  out.append(payload).append("\n");
}

std::string_view Bytes(const std::vector<std::uint8_t>& track) {
  return {reinterpret_cast<const char*>(track.data()), track.size()};
}

}  // namespace

int UserPattern::patternExist(const char* path) const {
  if (path == nullptr) throw PtrnPointerError;
  struct stat info {};
  return ::stat(path, &info) == 0 && S_ISREG(info.st_mode) ? 1 : 0;
}

void UserPattern::openPattern(const char* path) {
  if (path == nullptr) throw PtrnPointerError;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw PtrnOpenFail;
  std::string text;
  try {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::bad_alloc&) {
    throw PtrnOutOfMemory;
  }
  if (in.bad()) throw PtrnUnreadableData;
  Load(text, path);
}

void UserPattern::openPattern(std::FILE* file, const char* name) {
  if (file == nullptr || name == nullptr) throw PtrnPointerError;
  std::string text;
  char block[65536];
  try {
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) text.append(block, n);
  } catch (const std::bad_alloc&) {
    throw PtrnOutOfMemory;
  }
  if (std::ferror(file)) throw PtrnUnreadableData;
  Load(text, name);
}

void UserPattern::Load(const std::string& text, const char* name) {
  if (std::string_view(text).substr(0, kHeader.size()) != kHeader) throw PtrnInvalidPatternFormat;

  // Everything is read into locals first: a bad file leaves the object as it was.
  std::optional<std::uint64_t> length;
  std::uint64_t count = 1;
  std::string description;
  std::string_view tracks[2];
  bool seen[5] = {};
  PtrnReader reader(std::string_view(text).substr(kHeader.size()));
  std::string_view tag, payload;
  while (reader.Next(tag, payload)) {
    if (tag == "LENGTH") { Once(seen[0]); length = PtrnReader::Number(payload); }
    else if (tag == "COUNT") { Once(seen[1]); count = PtrnReader::Number(payload); }
    else if (tag == "DESCRIPTION") { Once(seen[2]); description.assign(payload.substr(0, kTextBufferSize - 1)); }
    else if (tag == "PATTERNA") { Once(seen[3]); tracks[0] = payload; }
    else if (tag == "PATTERNB") { Once(seen[4]); tracks[1] = payload; }
  }
  if (!length || *length > kMaxLength || (count != 1 && count != 2) || !seen[3]) throw PtrnInvalidPatternFormat;
  const std::uint64_t bytes = patternbits::BytesFor(*length);
  for (std::uint64_t t = 0; t < count; ++t)
    if (tracks[t].size() != bytes) throw PtrnInvalidPatternFormat;

  std::vector<std::uint8_t> data[2];
  try {
    for (std::uint64_t t = 0; t < count; ++t) data[t].assign(tracks[t].begin(), tracks[t].end());
  } catch (const std::bad_alloc&) {
    throw PtrnOutOfMemory;
  }
  // Bits past the end of the last byte are kept at 0, whatever the file holds.
  for (std::uint64_t t = 0; t < count; ++t)
    if (*length % 8 != 0) data[t].back() &= static_cast<std::uint8_t>(0xFF00u >> (*length % 8));
  length_ = static_cast<std::uint32_t>(*length);
  count_ = static_cast<int>(count);
  description_ = std::move(description);
  tracks_[0] = std::move(data[0]);
  tracks_[1] = std::move(data[1]);
  lastFile_ = name;
}

std::string UserPattern::Serialized() const {
  std::string out(kHeader);
  WriteSection(out, "LENGTH", std::to_string(length_));
  WriteSection(out, "COUNT", std::to_string(count_));
  WriteSection(out, "DESCRIPTION", description_);
  WriteSection(out, "PATTERNA", Bytes(tracks_[0]));
  if (count_ == 2) WriteSection(out, "PATTERNB", Bytes(tracks_[1]));
  return out;
}

void UserPattern::savePattern(std::FILE* file, const char* name) {
  if (file == nullptr || name == nullptr) throw PtrnPointerError;
  const std::string out = Serialized();
  if (std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fflush(file) != 0)
    throw PtrnWriteDataFailed;
  lastFile_ = name;
}

void UserPattern::savePattern(const char* path) {
  if (path == nullptr) throw PtrnPointerError;
  const std::string out = Serialized();

  // Written beside the file and renamed over it, so a failed write keeps the old file. The
  // temporary is made anew, never opened through what lies there (a link planted beside the file
  // would lead the write elsewhere).
  const std::string temporary = std::string(path) + ".part";
  std::remove(temporary.c_str());
  const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (file < 0) throw PtrnOpenFailed;
  std::size_t written = 0;
  while (written < out.size()) {
    const ssize_t n = ::write(file, out.data() + written, out.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  if (::close(file) != 0 || written != out.size()) {
    std::remove(temporary.c_str());
    throw PtrnWriteDataFailed;
  }
  if (std::rename(temporary.c_str(), path) != 0) {
    std::remove(temporary.c_str());
    throw PtrnWriteDataFailed;
  }
  lastFile_ = path;
}
