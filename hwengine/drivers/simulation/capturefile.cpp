// capturefile.cpp - the offline analyzers' captures taken from a file of played bits
#include "hwengine/drivers/capturefile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <utility>
#include <vector>

#include "drivers/simulation/loadtext.h"

namespace simulateddut {
namespace {

// The column that every connector captures, in a flip that inverts its bit in all of them.
constexpr unsigned long kEveryColumn = ~0ul;
// The run states a capture passes through.
constexpr unsigned long kRunning = 3;
constexpr unsigned long kFinished = 5;
// The synchronisation states in the order of their indices.
const char* const kSyncStates[] = {"NYSY", "SUCC", "REQ", "FAIL", "NAV"};

struct Flip {
  unsigned long bit;
  unsigned long column;
};

struct SyncAnswer {
  unsigned long state;
  double delay;
};

struct Capture {
  std::vector<std::string> columns;  // "0" and "1" of each column from the start offset on
  unsigned long lane = 0;
  std::map<std::string, unsigned long> terminals;
  std::vector<Flip> flipped;
  std::map<std::string, SyncAnswer> syncs;
};

std::mutex captureLock;
bool loaded = false;
Capture capture;
// Per system (by its run/stop property): whether the run has answered running since its start.
std::map<const void*, bool> runsAnswered;

bool ReadNumber(const std::string& text, unsigned long& value) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  value = std::strtoul(text.c_str(), nullptr, 10);
  return true;
}

bool ReadReal(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0';
}

// The bits of the segment file's vector lines, one text per column counted from the last.
bool ReadSegmentColumns(const std::string& path, std::vector<std::string>& columns, std::string& reason) {
  std::ifstream file(path);
  if (!file) {
    reason = "cannot read the segment " + path;
    return false;
  }
  bool inVectors = false;
  for (std::string line; std::getline(file, line);) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    const std::string word = first == std::string::npos ? "" : line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
    if (word == ":vectors:") inVectors = true;
    if (!inVectors || word.empty() || word.find_first_not_of("01") != std::string::npos) {
      if (inVectors && word == "}" && !columns.empty()) break;
      continue;
    }
    if (columns.empty()) columns.resize(word.size());
    if (word.size() != columns.size()) {
      reason = "the segment's vector lines differ in width";
      return false;
    }
    for (std::size_t column = 0; column < columns.size(); ++column) columns[column] += word[word.size() - 1 - column];
  }
  if (columns.empty()) reason = "the segment " + path + " holds no bits";
  return !columns.empty();
}

bool ReadSyncState(const std::string& text, unsigned long& state) {
  const auto found = std::find(std::begin(kSyncStates), std::end(kSyncStates), text);
  state = static_cast<unsigned long>(found - std::begin(kSyncStates));
  return found != std::end(kSyncStates);
}

// The columns the file names (for the check against the segment's width once it is read).
struct NamedColumn {
  unsigned long column;
  int line;
};

// One line's words after its key: false with the reason when they do not fit the key.
bool ReadLine(const std::vector<std::string>& words, int number, Capture& read, std::vector<NamedColumn>& named,
              unsigned long& offset, std::string& reason) {
  const std::string& key = words[0];
  const auto column = [&](const std::string& text, unsigned long& value) {
    if (!ReadNumber(text, value)) {
      reason = "\"" + key + "\" needs a column number, not \"" + text + "\"";
      return false;
    }
    named.push_back({value, number});
    return true;
  };
  if (key == "lane" || key == "offset") {
    if (ReadNumber(words[1], key == "lane" ? read.lane : offset)) {
      if (key == "lane") named.push_back({read.lane, number});
      return true;
    }
    reason = "\"" + key + "\" needs a number, not \"" + words[1] + "\"";
    return false;
  }
  if (key == "terminal") {
    if (words.size() < 3) {
      reason = "\"terminal\" needs a connector and a column";
      return false;
    }
    return column(words[2], read.terminals[words[1]]);
  }
  if (key == "flip") {
    unsigned long only = kEveryColumn;
    if (words.size() > 2 && !column(words[2], only)) return false;
    std::istringstream parts(words[1]);
    for (std::string part; std::getline(parts, part, ',');) {
      unsigned long bit = 0;
      if (!ReadNumber(part, bit)) {
        reason = "\"flip\" needs bit numbers, not \"" + part + "\"";
        return false;
      }
      read.flipped.push_back({bit, only});
    }
    return true;
  }
  if (key == "sync") {
    SyncAnswer answer{};
    if (words.size() < 4 || !ReadSyncState(words[2], answer.state) || !ReadReal(words[3], answer.delay)) {
      reason = "\"sync\" needs a connector, NYSY, SUCC, REQ, FAIL or NAV and a delay";
      return false;
    }
    read.syncs[words[1]] = answer;
    return true;
  }
  reason = "unknown key \"" + key + "\"";
  return false;
}

bool ReadCapture(const std::string& text, const std::filesystem::path& folder, Capture& read, std::string& problem) {
  std::string segment;
  int segmentLine = 0;
  unsigned long offset = 0;
  std::vector<NamedColumn> named;
  std::istringstream lines(text);
  int number = 0;
  auto fail = [&](int at, const std::string& reason) {
    problem = "line " + std::to_string(at) + ": " + reason;
    return false;
  };
  for (std::string line; std::getline(lines, line);) {
    ++number;
    std::istringstream split(line.substr(0, line.find('#')));
    const std::vector<std::string> words{std::istream_iterator<std::string>(split), std::istream_iterator<std::string>()};
    if (words.empty()) continue;
    if (words.size() < 2) return fail(number, "\"" + words[0] + "\" needs a value");
    std::string reason;
    if (words[0] == "segment") {
      segment = (folder / words[1]).string();
      segmentLine = number;
    } else if (!ReadLine(words, number, read, named, offset, reason)) {
      return fail(number, reason);
    }
  }
  if (segment.empty()) {
    problem = "no \"segment\" named";
    return false;
  }
  std::string reason;
  if (!ReadSegmentColumns(segment, read.columns, reason)) return fail(segmentLine, reason);
  for (const NamedColumn& column : named)
    if (column.column != kEveryColumn && column.column >= read.columns.size())
      return fail(column.line, "the segment has no lane " + std::to_string(column.column));
  for (std::string& bits : read.columns) {
    const std::size_t start = offset % bits.size();
    bits = bits.substr(start) + bits.substr(0, start);
  }
  return true;
}

}  // namespace

bool LoadCaptureFile(const std::string& path, std::string& problem) {
  Capture read;
  if (!LoadText(path, problem, [&path, &read](const std::string& text, std::string& reason) {
        return ReadCapture(text, std::filesystem::path(path).parent_path(), read, reason);
      }))
    return false;
  std::lock_guard<std::mutex> hold(captureLock);
  capture = std::move(read);
  loaded = true;
  return true;
}

void ClearCaptureFile() {
  std::lock_guard<std::mutex> hold(captureLock);
  capture = Capture();
  runsAnswered.clear();
  loaded = false;
}

bool CaptureFileBits(const std::string& connector, unsigned long bits, std::string& packed) {
  std::lock_guard<std::mutex> hold(captureLock);
  if (!loaded) return false;
  const auto listed = capture.terminals.find(connector);
  const unsigned long column = listed == capture.terminals.end() ? capture.lane : listed->second;
  const std::string& captured = capture.columns[column];
  packed.assign((bits + 7) / 8, '\0');
  for (unsigned long k = 0; k < bits; ++k)
    if (captured[k % captured.size()] == '1') packed[k / 8] = static_cast<char>(packed[k / 8] | (0x80u >> (k % 8)));
  for (const Flip& flip : capture.flipped)
    if (flip.bit < bits && (flip.column == kEveryColumn || flip.column == column))
      packed[flip.bit / 8] = static_cast<char>(packed[flip.bit / 8] ^ (0x80u >> (flip.bit % 8)));
  return true;
}

bool CaptureFileSync(const std::string& connector, unsigned long& state, double& delay) {
  std::lock_guard<std::mutex> hold(captureLock);
  const auto answer = capture.syncs.find(connector);
  if (!loaded || answer == capture.syncs.end()) return false;
  state = answer->second.state;
  delay = answer->second.delay;
  return true;
}

void CaptureRunStarted(const void* run) {
  std::lock_guard<std::mutex> hold(captureLock);
  runsAnswered[run] = false;
}

bool CaptureRunState(const void* run, unsigned long& state) {
  std::lock_guard<std::mutex> hold(captureLock);
  if (!loaded) return false;
  bool& answered = runsAnswered[run];
  state = answered ? kFinished : kRunning;
  answered = true;
  return true;
}

}  // namespace simulateddut
