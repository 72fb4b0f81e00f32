// helpfile.cpp - where the program's help file is and which help window it opens in
#include "framework/qzHelpFile.h"

#include <cstdlib>

#include "framework/qzRegistryPaths.h"
#include "qzcommon/qzRegKey.h"

namespace {

// The variable cut to the 259 characters its buffer holds; empty when not set.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value).substr(0, 259) : std::string();
}

}  // namespace

HelpSetup FindHelpFile(const std::string& programPath) {
  HelpSetup help;
  CqzRegKey settings(HKEY_CURRENT_USER, RegistryPaths::kProductKey);
  help.file = settings.ReadString(RegistryPaths::kSettings, "Help File", "");
  help.window = settings.ReadString(RegistryPaths::kSettings, "Help Context", "$global_context");
  if (!help.file.empty()) return help;
  const std::string base = Variable("VYRKESSBASEDIR"), folder = Variable("VYRKESSHELPDIR");
  if (!base.empty() && !folder.empty()) {
    help.file = base + "/" + folder + "/gaugedesk.chm";
    return help;
  }
  // The folder above the program's, then Help: a program in the root folder uses /Help.
  const std::size_t slash = programPath.rfind('/');
  const std::string programFolder = slash == std::string::npos ? std::string() : programPath.substr(0, slash);
  const std::size_t up = programFolder.rfind('/');
  help.file = (up == std::string::npos ? std::string() : programFolder.substr(0, up)) + "/Help/gaugedesk.CHM";
  return help;
}
