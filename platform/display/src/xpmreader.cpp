// xpmreader.cpp - XPM rows to an RGBA image
#include <cctype>
#include <cstdio>
#include <map>
#include <sstream>

#include "display/image.h"

namespace display {

namespace {

bool ParseXpmColor(std::string name, std::uint32_t& argb) {
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (name == "none" || name == "transparent") {
    argb = 0;
    return true;
  }
  if (name.size() == 7 || name.size() == 4) {
    if (name[0] != '#') return false;
    unsigned value = 0;
    for (size_t i = 1; i < name.size(); ++i) {
      if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
      value = value * 16 + unsigned(std::stoi(name.substr(i, 1), nullptr, 16));
    }
    if (name.size() == 4)
      value = ((value & 0xf00) * 0x1100) | ((value & 0x0f0) * 0x110) | ((value & 0x00f) * 0x11);
    argb = 0xff000000u | value;
    return true;
  }
  static const std::map<std::string, std::uint32_t> names = {
      {"black", 0xff000000u}, {"white", 0xffffffffu}, {"red", 0xffff0000u},
      {"green", 0xff00ff00u}, {"blue", 0xff0000ffu},  {"yellow", 0xffffff00u},
      {"gray", 0xff808080u},  {"grey", 0xff808080u},  {"cyan", 0xff00ffffu},
      {"magenta", 0xffff00ffu}};
  auto it = names.find(name);
  if (it == names.end()) return false;
  argb = it->second;
  return true;
}

}  // namespace

bool ReadXpm(const std::vector<std::string>& rows, Image& image, std::string& error, int& errorRow) {
  errorRow = 1;
  if (rows.empty()) {
    error = "XPM has no header row";
    return false;
  }
  int width = 0, height = 0, colors = 0, cpp = 0;
  std::istringstream header(rows[0]);
  if (!(header >> width >> height >> colors >> cpp) || width <= 0 || height <= 0 || colors <= 0 ||
      cpp <= 0 || cpp > 4 || width > 4096 || height > 4096) {
    error = "XPM header must give width, height, colours and characters per pixel";
    return false;
  }
  if (rows.size() != size_t(1 + colors + height)) {
    errorRow = int(rows.size());
    error = "XPM has " + std::to_string(rows.size()) + " rows, header asks for " +
            std::to_string(1 + colors + height);
    return false;
  }
  std::map<std::string, std::uint32_t> table;
  for (int i = 0; i < colors; ++i) {
    errorRow = 2 + i;
    const std::string& row = rows[size_t(1 + i)];
    if (row.size() < size_t(cpp) + 1) {
      error = "XPM colour row too short";
      return false;
    }
    std::istringstream rest(row.substr(size_t(cpp)));
    std::string key, value;
    std::uint32_t argb = 0;
    if (!(rest >> key >> value) || key != "c" || !ParseXpmColor(value, argb)) {
      error = "XPM colour row needs 'c' and a colour: " + row;
      return false;
    }
    table[row.substr(0, size_t(cpp))] = argb;
  }
  Image result;
  result.width = width;
  result.height = height;
  result.argb.reserve(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y) {
    errorRow = 2 + colors + y;
    const std::string& row = rows[size_t(1 + colors + y)];
    if (row.size() != size_t(width) * size_t(cpp)) {
      error = "XPM pixel row must have " + std::to_string(width * cpp) + " characters";
      return false;
    }
    for (int x = 0; x < width; ++x) {
      auto it = table.find(row.substr(size_t(x) * size_t(cpp), size_t(cpp)));
      if (it == table.end()) {
        error = "XPM pixel '" + row.substr(size_t(x) * size_t(cpp), size_t(cpp)) + "' has no colour";
        return false;
      }
      result.argb.push_back(it->second);
    }
  }
  image = std::move(result);
  return true;
}

}  // namespace display
