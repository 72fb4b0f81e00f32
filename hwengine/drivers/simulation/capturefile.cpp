// capturefile.cpp - the offline analyzers' captures taken from a file of played bits
#include "hwengine/drivers/capturefile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <utility>
#include <vector>

#include "drivers/simulation/loadtext.h"

namespace simulateddut {
namespace {

struct Capture {
  std::string bits;  // "0" and "1" from the start offset on
  std::vector<unsigned long> flipped;
};

std::mutex captureLock;
bool loaded = false;
Capture capture;

bool ReadNumber(const std::string& text, unsigned long& value) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  value = std::strtoul(text.c_str(), nullptr, 10);
  return true;
}

// The bits of the segment file's vector lines in the given column, counted from the last.
bool ReadSegmentBits(const std::string& path, unsigned long lane, std::string& bits, std::string& reason) {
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
      if (inVectors && word == "}" && !bits.empty()) break;
      continue;
    }
    if (lane >= word.size()) {
      reason = "the segment has no lane " + std::to_string(lane);
      return false;
    }
    bits += word[word.size() - 1 - lane];
  }
  if (bits.empty()) reason = "the segment " + path + " holds no bits";
  return !bits.empty();
}

bool ReadCapture(const std::string& text, const std::filesystem::path& folder, Capture& read, std::string& problem) {
  std::string segment;
  int segmentLine = 0;
  unsigned long lane = 0;
  unsigned long offset = 0;
  std::istringstream lines(text);
  int number = 0;
  auto fail = [&](const std::string& reason) {
    problem = "line " + std::to_string(number) + ": " + reason;
    return false;
  };
  for (std::string line; std::getline(lines, line);) {
    ++number;
    std::istringstream words(line.substr(0, line.find('#')));
    std::string key;
    std::string value;
    if (!(words >> key)) continue;
    if (!(words >> value)) return fail("\"" + key + "\" needs a value");
    if (key == "segment") {
      segment = (folder / value).string();
      segmentLine = number;
    } else if (key == "lane" || key == "offset") {
      if (!ReadNumber(value, key == "lane" ? lane : offset)) return fail("\"" + key + "\" needs a number, not \"" + value + "\"");
    } else if (key == "flip") {
      std::istringstream parts(value);
      for (std::string part; std::getline(parts, part, ',');) {
        unsigned long bit = 0;
        if (!ReadNumber(part, bit)) return fail("\"flip\" needs bit numbers, not \"" + part + "\"");
        read.flipped.push_back(bit);
      }
    } else {
      return fail("unknown key \"" + key + "\"");
    }
  }
  if (segment.empty()) {
    problem = "no \"segment\" named";
    return false;
  }
  number = segmentLine;
  std::string bits;
  std::string reason;
  if (!ReadSegmentBits(segment, lane, bits, reason)) return fail(reason);
  offset %= bits.size();
  read.bits = bits.substr(offset) + bits.substr(0, offset);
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
  loaded = false;
}

bool CaptureFileBits(unsigned long bits, std::string& packed) {
  std::lock_guard<std::mutex> hold(captureLock);
  if (!loaded) return false;
  packed.assign((bits + 7) / 8, '\0');
  for (unsigned long k = 0; k < bits; ++k)
    if (capture.bits[k % capture.bits.size()] == '1') packed[k / 8] = static_cast<char>(packed[k / 8] | (0x80u >> (k % 8)));
  for (const unsigned long bit : capture.flipped)
    if (bit < bits) packed[bit / 8] = static_cast<char>(packed[bit / 8] ^ (0x80u >> (bit % 8)));
  return true;
}

}  // namespace simulateddut
