// qzGridRowTips.cpp - the shared tips of the results grids' rows
#include "qzframework/grid/qzGridRowTips.h"

#include <cstdio>

namespace NqzGridTips {

std::string ForCellText(const std::string& text) {
  if (text == kNoData) return "Data is not available";
  if (text == kInvalid) return "Data is invalid, check measurement \nproperties or see Help for more details";
  if (text == kNoClock)
    return "Values can not be calcuated because \nthere is no Clock for this port\nor the clock intersection is invalid";
  return {};
}

std::string ForObject(const std::string& name, int port, int terminal, bool isTerminal, bool copied) {
  char tip[256];
  const char* copy = copied ? " (Copied)" : "";
  if (isTerminal) std::snprintf(tip, sizeof tip, "%s, Port %d Term %d%s", name.c_str(), port, terminal, copy);
  else std::snprintf(tip, sizeof tip, "%s, Port %d%s", name.c_str(), port, copy);
  return tip;
}

}  // namespace NqzGridTips
