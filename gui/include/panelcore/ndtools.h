// ndtools.h - the window registry: tool windows opened by kit resource name and instance
// descriptor, found, raised, chosen among, closed, and written as lists and rebuilt
#pragma once

#include <memory>
#include <string>
#include <vector>

class InstanceInfo;
class LispList;
class NDWin;

#include "panelcore/smallrecords.h"

using InstanceFilter = WinInfo::InstanceFilter;
using InstanceList = std::vector<std::unique_ptr<InstanceInfo>>;

// The kinds of tool windows (WinInfo: resource name, load procedure, instance lister) in their
// registration order; a name finds the first kind whose name, as a regular expression, is found
// in it.
class NDTools {
public:
  static void RegisterWin(const WinInfo& info);
  static void UnregisterWinByName(const char* name);
  // Clones of the descriptors of the open tool windows whose resource name the pattern matches.
  static void QueryAllExistingInstances(const char* pattern, InstanceList& out, InstanceFilter filter);
  static NDWin* GetWinByName(const char* name, InstanceInfo* info, InstanceFilter filter);
  static NDWin* CreateWinByName(const char* name, InstanceInfo* info, unsigned select, InstanceFilter filter);
  static void ShowWin(NDWin* win);
  // Closes the descendants of win, deepest first, and win itself when close is set; stops asking
  // after the first window that refuses (mAbandonCloseWindows).
  static void CloseChildWindows(NDWin* win, unsigned close);
  static void GetLispListfromWin(NDWin* win, LispList& list);
  static NDWin* CreateWinFromLispList(const LispList& list);
  static InstanceInfo* InstanceInfoFactory(const LispList* list);
  // The main window ("MainWin.MainWindow"); the frame sets it.
  static void SetMainWindow(NDWin* win);
  static NDWin* GetMainWindow();
  // The kind a name finds: the first registered whose name, as a pattern, is found in it.
  static const WinInfo* GetWinInfoByName(const char* name);
  static std::size_t Registered();

  static unsigned mAbandonCloseWindows;
};

namespace panelcore {
// The load procedure and instance lister of one of the library's tool windows, given by the
// library that holds the window; false for a name that is not one of them.
bool SetToolWindow(const char* name, WinInfo::LoadProc load, WinInfo::InstanceLister lister);
// The resource names of the tool windows, in registration order.
const char* const* ToolWindowNames(std::size_t& count);
}  // namespace panelcore

// The window's resource name "<module>.<window>".
std::string WinResourceName(NDWin* win);
