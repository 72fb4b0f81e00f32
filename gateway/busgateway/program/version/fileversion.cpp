// fileversion.cpp - reading version texts from S-record headers and what-strings
#include "busgateway/fileversion.h"

#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>

namespace {

constexpr std::size_t kLongestFileName = 2048;
constexpr char kWhatMark[] = "@(#)";
constexpr std::array<const char*, 9> kVersionKeys = {"Comments",        "CompanyName",      "FileDescription",
                                                     "FileVersion",     "InternalName",     "LegalCopyright",
                                                     "OriginalFilename", "ProductName",     "ProductVersion"};

bool EndsWord(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The version keys' values of every what-string of the file, the first of each key kept.
std::map<std::string, std::string> WhatStrings(const std::string& fileName) {
  std::map<std::string, std::string> found;
  std::ifstream file(fileName, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::size_t at = 0;
  while (found.size() < kVersionKeys.size() && (at = bytes.find(kWhatMark, at)) != std::string::npos) {
    at += sizeof kWhatMark - 1;
    while (at < bytes.size() && bytes[at] == ' ') ++at;
    std::string key;
    while (at < bytes.size() && bytes[at] != ' ' && !EndsWord(static_cast<unsigned char>(bytes[at]))) key += bytes[at++];
    while (at < bytes.size() && bytes[at] == ' ') ++at;
    std::string value;
    while (at < bytes.size() && bytes[at] != '@' && !EndsWord(static_cast<unsigned char>(bytes[at])))
      value += bytes[at++];
    for (const char* known : kVersionKeys) {
      if (key == known && found.count(key) == 0) found[key] = value;
    }
  }
  return found;
}

// "S0" and twelve decimal digits at the file's start; the version from digits 3 to 6.
bool SRecordVersion(const std::string& fileName, std::string& version) {
  std::ifstream file(fileName, std::ios::binary);
  char header[16] = {};
  if (!file.read(header, sizeof header) || header[0] != 'S' || header[1] != '0') return false;
  for (int at = 2; at < 14; ++at) {
    if (std::isdigit(static_cast<unsigned char>(header[at])) == 0) return false;
  }
  version = std::string("0, 0, 0, ") + header[4] + header[5] + '.' + header[6] + header[7];
  return true;
}

}  // namespace

std::string CFileVersion::GetVersionString(const std::string& fileName, const std::string& key) {
  if (fileName.size() > kLongestFileName) return {};
  const std::map<std::string, std::string> found = WhatStrings(fileName);
  const auto value = found.find(key);
  return value == found.end() ? std::string() : value->second;
}

std::string CFileVersion::GetFileVersion(const std::string& fileName) {
  std::string version;
  if (fileName.size() <= kLongestFileName && SRecordVersion(fileName, version)) return version;
  return GetVersionString(fileName, "FileVersion");
}
