// keyrecord.cpp - reading and writing the file of one registry key
#include "keyrecord.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <fstream>
#include <sstream>

#include "storepaths.h"

namespace registry::detail {
namespace {

constexpr std::string_view kHeader = "vyrkess-registry 1";

void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\0': out += "\\0"; break;
      default: out += c;
    }
  }
}

bool Unescape(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return false;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case '0': out += '\0'; break;
      default: return false;
    }
  }
  return true;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = line.find('\t', start);
    fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

// The line kind of each value type: T text, N number, B bytes, M multi-text.
constexpr struct {
  ValueType type;
  const char* kind;
} kKinds[] = {{ValueType::Text, "T"},
              {ValueType::Number, "N"},
              {ValueType::Binary, "B"},
              {ValueType::MultiText, "M"}};

bool ParseNumber(std::string_view field, std::uint64_t& number) {
  const char* first = field.data();
  const char* last = first + field.size();
  auto [end, error] = std::from_chars(first, last, number);
  return error == std::errc() && end == last && first != last;
}

bool ParseValueLine(const std::vector<std::string_view>& fields, StoredValue& value) {
  if (fields.size() != 3 || !Unescape(fields[1], value.name)) return false;
  for (const auto& kind : kKinds) {
    if (fields[0] != kind.kind || kind.type == ValueType::Number) continue;
    value.type = kind.type;
    return Unescape(fields[2], value.text);
  }
  if (fields[0] != "N") return false;
  value.type = ValueType::Number;
  const char* first = fields[2].data();
  const char* last = first + fields[2].size();
  auto [end, error] = std::from_chars(first, last, value.number);
  return error == std::errc() && end == last && first != last;
}

bool WriteAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    ssize_t written = write(fd, content.data() + done, content.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

StoredValue* KeyRecord::Find(std::string_view valueName) {
  std::string folded = FoldCase(valueName);
  for (StoredValue& value : values)
    if (FoldCase(value.name) == folded) return &value;
  return nullptr;
}

const StoredValue* KeyRecord::Find(std::string_view valueName) const {
  return const_cast<KeyRecord*>(this)->Find(valueName);
}

bool KeyRecord::Remove(std::string_view valueName) {
  StoredValue* value = Find(valueName);
  if (!value) return false;
  values.erase(values.begin() + (value - values.data()));
  return true;
}

std::string FormatRecord(const KeyRecord& record) {
  std::string out(kHeader);
  out += "\nK\t";
  AppendEscaped(out, record.name);
  out += '\t';
  AppendEscaped(out, record.keyClass);
  out += '\t';
  out += std::to_string(record.lastWriteTime);
  out += '\n';
  for (const StoredValue& value : record.values) {
    for (const auto& kind : kKinds)
      if (kind.type == value.type) out += kind.kind;
    out += '\t';
    AppendEscaped(out, value.name);
    out += '\t';
    if (value.type == ValueType::Number)
      out += std::to_string(value.number);
    else
      AppendEscaped(out, value.text);
    out += '\n';
  }
  return out;
}

bool ParseRecord(std::string_view content, KeyRecord& record) {
  record = KeyRecord();
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string_view::npos) return false;  // a record always ends with a line feed
    std::string_view line = content.substr(start, end - start);
    start = end + 1;
    if (lineNumber++ == 0) {
      if (line != kHeader) return false;
      continue;
    }
    std::vector<std::string_view> fields = SplitFields(line);
    if (lineNumber == 2) {
      // Records written before keys had a class and a write time have the name alone.
      if ((fields.size() != 2 && fields.size() != 4) || fields[0] != "K" ||
          !Unescape(fields[1], record.name))
        return false;
      if (fields.size() == 4 &&
          (!Unescape(fields[2], record.keyClass) || !ParseNumber(fields[3], record.lastWriteTime)))
        return false;
      continue;
    }
    StoredValue value;
    if (!ParseValueLine(fields, value)) return false;
    record.values.push_back(std::move(value));
  }
  return lineNumber >= 2;
}

std::uint64_t CurrentFileTime() {
  constexpr std::uint64_t kFrom1601To1970 = 116444736000000000ull;
  auto since1970 = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  return kFrom1601To1970 + static_cast<std::uint64_t>(since1970.count()) / 100;
}

bool RecordExists(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_regular_file(folder / kRecordFile, error);
}

Status LoadRecord(const std::filesystem::path& folder, KeyRecord& record) {
  std::ifstream in(folder / kRecordFile, std::ios::binary);
  if (!in) return RecordExists(folder) ? Status::IoError : Status::NotFound;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return Status::IoError;
  return ParseRecord(content.str(), record) ? Status::Ok : Status::IoError;
}

Status SaveRecord(const std::filesystem::path& folder, const KeyRecord& record) {
  static std::atomic<unsigned> counter{0};
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Status::IoError;
  std::filesystem::path temporary =
      folder / (std::string(kRecordFile) + ".tmp." + std::to_string(getpid()) + "." +
                std::to_string(counter++));
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return Status::IoError;
  bool written = WriteAll(fd, FormatRecord(record)) && fsync(fd) == 0;
  written = close(fd) == 0 && written;
  if (!written || rename(temporary.c_str(), (folder / kRecordFile).c_str()) != 0) {
    unlink(temporary.c_str());
    return Status::IoError;
  }
  return Status::Ok;
}

}  // namespace registry::detail
