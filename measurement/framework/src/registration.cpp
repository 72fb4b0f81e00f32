// registration.cpp - registering and removing the program and its file types
#include "framework/qzRegistration.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "atllite/registrar.h"
#include "framework/qzShellMessages.h"
#include "qzcommon/qzRegKey.h"
#include "winlite/msgbox.h"

namespace {

constexpr char kAppId[] = "{0D9F36FA-7AC7-11D4-812C-005004D05498}";
constexpr char kProgId[] = "gaugedesk.FileType";
constexpr char kDescription[] = "Tav Workbench FileType";
constexpr unsigned kSystemModal = 0x1000;

// The AppID key stays; the program's two keys below it come and go.
constexpr char kAppIdScript[] =
    "HKCR { NoRemove AppID { '%APPID%' = s 'gaugedesk' 'gaugedesk.EXE' { val AppID = s '%APPID%' } } }";

// Deletes the key with everything below it: the first sub-key's tree until none is left, then
// the key itself.
void DeleteKeyTree(HKEY parent, const std::string& name) {
  HKEY key = nullptr;
  if (RegOpenKeyEx(parent, name.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
  LONG enumerated = ERROR_SUCCESS;
  for (;;) {
    char child[256];
    DWORD size = sizeof child;
    enumerated = RegEnumKeyEx(key, 0, child, &size, nullptr, nullptr, nullptr, nullptr);
    if (enumerated != ERROR_SUCCESS) break;
    const std::string before = child;
    DeleteKeyTree(key, before);
    // A sub-key that would not go would be found first for ever.
    size = sizeof child;
    if (RegEnumKeyEx(key, 0, child, &size, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS && before == child)
      break;
  }
  RegCloseKey(key);
  if (enumerated == ERROR_NO_MORE_ITEMS) RegDeleteKey(parent, name.c_str());
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

RegistrationSwitches RegistrationSwitches::Parse(const std::vector<std::string>& arguments) {
  RegistrationSwitches switches;
  for (const std::string& argument : arguments) {
    const std::string word = Lower(argument);
    if (word == "-r" || word == "/r") switches.registering = true;
    if (word == "-u" || word == "/u") switches.unregistering = true;
    if (word == "-s" || word == "/s") switches.silent = true;
  }
  return switches;
}

void ApplyRegistrationSwitches(const RegistrationSwitches& switches, const std::string& programPath) {
  if (!switches.EndsProgram()) return;
  const std::map<std::string, std::string> replacements = {{"APPID", kAppId}};
  if (switches.registering) {
    RegistrarRegister(kAppIdScript, replacements);
    RegisterFileTypes(true, switches.silent, programPath);
  } else {
    RegistrarUnregister(kAppIdScript, replacements);
    RegisterFileTypes(false, switches.silent, programPath);
  }
}

int RegisterFileType(const char* extension, const char* progId, const char* description,
                     const std::string& programPath, bool registering, bool silent) {
  const std::string extensionKey = std::string(".") + extension;
  const std::string prog = progId;
  CqzRegKey key(HKEY_CLASSES_ROOT);
  if (registering) {
    // Without short names a path with blanks is quoted, so that the command stays one program.
    const std::string program =
        programPath.find(' ') == std::string::npos ? programPath : "\"" + programPath + "\"";
    key.Create(extensionKey.c_str());
    key.SetStringValue("", prog);
    key.Create(prog.c_str());
    key.SetStringValue("", description);
    key.SetBinaryValue("EditFlags", {0, 0, 0, 0});
    key.Create((prog + "\\Shell").c_str());
    key.SetStringValue("", "");
    key.Create((prog + "\\Shell\\open").c_str());
    key.Create((prog + "\\Shell\\open\\command").c_str());
    key.SetStringValue("", program + " \"%1\"");
    key.Create((prog + "\\DefaultIcon").c_str());
    key.SetStringValue("", program + ",0");
    return 1;
  }
  if (std::string(extension).size() < 3) return 0;
  std::string current;
  if (key.Open(extensionKey.c_str())) key.GetStringValue("", current);
  key.Close();
  if (!silent && !current.empty() && strcasecmp(current.c_str(), progId) != 0) {
    const std::string caption = shell::kAppTitle[0] != '\0' ? shell::kAppTitle : "Register File Type";
    const int answer =
        winlite::MessageBox(nullptr, "Extension already being used by another program.\nDo you want to overwrite?",
                            caption, winlite::MB_YESNO | winlite::MB_ICONQUESTION | kSystemModal);
    if (answer != winlite::IDYES) return 1;
  }
  if (!current.empty()) DeleteKeyTree(HKEY_CLASSES_ROOT, current);
  DeleteKeyTree(HKEY_CLASSES_ROOT, extensionKey);
  return 1;
}

void RegisterFileTypes(bool registering, bool silent, const std::string& programPath) {
  const std::string path = programPath.substr(0, 260);
  RegisterFileType("mws", kProgId, kDescription, path, registering, silent);
  RegisterFileType("mcp", kProgId, kDescription, path, registering, silent);
}
