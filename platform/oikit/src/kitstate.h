// kitstate.h - the kit's process state: backend, windows, alarms, loop, libraries
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "oikit/ndevent.h"

namespace display {
class Backend;
class HeadlessBackend;
}  // namespace display
struct DatFile;
struct DatNode;
class NDWin;

namespace oikit_detail {

struct Alarm {
  long long due = 0;
  NDAlarmProc proc = nullptr;
  void* clientData = nullptr;
  NDWin* win = nullptr;  // a window alarm: NfyAlarm(id)
  int id = 0;
};

struct LoadedModule {
  std::string name;
  std::string lib;
  std::map<std::string, std::unique_ptr<NDRes>> values;
  std::map<std::string, const DatNode*> layouts;
};

struct LoadedLib {
  std::string name;
  bool editable = false;
  std::unique_ptr<DatFile> dat;
};

struct KitState {
  display::Backend* backend = nullptr;
  std::unique_ptr<display::HeadlessBackend> ownBackend;
  std::vector<NDWin*> windows;
  int nextWinId = 1;
  std::vector<Alarm> alarms;
  NDMainLoopProc mainLoop = nullptr;
  NDMainLoopProc mainLoopExit = nullptr;
  bool exitRequested = false;
  NDDispatchProc dispatch = nullptr;
  NDErrReportProc errProc = nullptr;
  std::vector<NDErrFrame> scopes;
  const NDEventRec* current = nullptr;
  unsigned handled = 0;
  NDWgt* tracking = nullptr;
  NDWin* seized = nullptr;
  int seizeMouse = 0;
  int seizeKeys = 0;
  std::map<std::string, std::unique_ptr<LoadedModule>> modules;  // by lower-case name
  std::map<std::string, std::unique_ptr<LoadedLib>> libs;
  std::vector<std::string> searchDirs;
  std::string lastLoadError;
};

KitState& Kit();
// Registers the kit's widget classes (the kit state does it when it starts).
void RegisterWidgetClasses();
// The backend the program gave, or a headless one made on first use.
display::Backend& Backend();
std::string Lower(const std::string& text);
// The module of that name (without case), null when not loaded.
LoadedModule* FindModule(const std::string& name);
// A reference "Name", "List.Entry" or "module.Name[.Entry]" seen from module; null if none.
NDRes* ResolveRef(const std::string& ref, const std::string& module);
// Builds the object of a layout node with its class's factory and fields; null with error.
NDRes* BuildLayout(const DatNode& node, const std::string& module, std::string& error);
// Checks a layout node without building it: class, fields, kinds and references.
bool CheckLayout(const DatNode& node, const std::string& module, bool window, std::string& error);
// Sets the fields of an object from a layout node's lines; with skipUnknown the lines of
// fields that the object's class lacks are left for a derived class (ApplyLayoutFields).
bool ApplyFields(NDRes* object, const DatNode& node, const std::string& module, std::string& error,
                 bool skipUnknown = false);
// The shared value resource name of module; null when missing (no report).
NDRes* FindValue(const char* module, const char* name);
// The layout node name of module; null when missing.
const DatNode* FindLayout(const char* module, const char* name);

// The due time of the earliest alarm, -1 without one.
long long NextAlarmDue();
// Runs the earliest alarm that is due; false when none is.
bool FireDueAlarm();

constexpr unsigned kMouseHandled = 1;
constexpr unsigned kKeyHandled = 2;
constexpr unsigned kCursorHandled = 4;
constexpr unsigned kFocusHandled = 8;

}  // namespace oikit_detail
