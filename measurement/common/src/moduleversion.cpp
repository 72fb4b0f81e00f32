// moduleversion.cpp - the product version among the version texts a module file carries, each
// "@(#)<key> <value>" ended by a zero
#include <fstream>

#include "qzcommon/qzModuleVersion.h"
#include "winlite/msgbox.h"

namespace {

constexpr char kVersionMark[] = "@(#)ProductVersion";
constexpr char kNoVersionTexts[] = "The specified resource type cannot be found in the image file.";

}  // namespace

std::string GetModuleProductVersion(const std::string& modulePath) {
  std::ifstream file(modulePath, std::ios::binary);
  if (!file) return "";
  // The search text itself lies in the file too, ended by its zero; the texts' entry has a blank.
  const std::string mark = std::string(kVersionMark) + " ";
  std::string window;
  char chunk[1 << 16];
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
    window.append(chunk, static_cast<std::size_t>(file.gcount()));
    const std::size_t at = window.find(mark);
    if (at == std::string::npos) {
      window.erase(0, window.size() > mark.size() ? window.size() - mark.size() : 0);
      continue;
    }
    const std::size_t start = at + mark.size(), end = window.find('\0', start);
    if (end != std::string::npos) return window.substr(start, end - start);
    window.erase(0, at);
  }
  winlite::MessageBox(nullptr, kNoVersionTexts, "Error", winlite::MB_OK | winlite::MB_ICONINFORMATION);
  return "Error getting version";
}
