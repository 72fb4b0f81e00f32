// ndtools.cpp - the window registry: kinds of tool windows by resource name, open windows found
// by name and descriptor, raised, created and closed
#include "panelcore/ndtools.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "containers/rwcregexp.h"
#include "containers/rwcstring.h"
#include "containers/rwordered.h"
#include "oikit/ndmdi.h"
#include "oikit/ndwin.h"
#include "oikit/ndwinlist.h"
#include "panelcore/fwblocker.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/toolwindow.h"
#include "windowstates.h"

unsigned NDTools::mAbandonCloseWindows = 0;

namespace {

constexpr std::size_t kMaxResourceName = 511;
const char kMainWindowName[] = "MainWin.MainWindow";

std::vector<WinInfo>& Table() {
  static std::vector<WinInfo> table;
  return table;
}

NDWin* mainWindow = nullptr;

// Whether pattern, as a regular expression, is found anywhere in text.
bool PatternFound(const std::string& pattern, const std::string& text) {
  const RWCRegexp expression(pattern.c_str());
  return expression.status() == RWCRegexp::OK && RWCString(text.c_str()).index(expression) != RW_NPOS;
}

InstanceInfo* FindEqual(const InstanceList& choices, const InstanceInfo* info) {
  for (const auto& choice : choices)
    if (choice->isEqual(info)) return choice.get();
  return nullptr;
}

// The instances a kind could show now; the list owns them.
void PossibleInstances(const WinInfo& kind, InstanceFilter filter, InstanceList& out) {
  if (kind.GetInstanceLister() == nullptr) return;
  RWOrdered listed;
  kind.GetInstanceLister()(listed, filter);
  for (std::size_t i = 0; i < listed.entries(); ++i) {
    if (auto* info = dynamic_cast<InstanceInfo*>(listed[i]))
      out.emplace_back(info);
    else
      delete listed[i];
  }
  listed.clear();
}

// Creates, initialises and shows the window of a kind for a descriptor.
NDWin* Create(const WinInfo& kind, InstanceInfo* info) {
  if (kind.GetLoadProc() == nullptr) return nullptr;
  NDWin* win = kind.GetLoadProc()(info);
  if (win != nullptr) {
    win->Init();
    win->Show();
  }
  return win;
}

}  // namespace

std::string WinResourceName(NDWin* win) {
  std::string name = std::string(win->GetModuleName()) + "." + win->GetName();
  if (name.size() > kMaxResourceName) name.resize(kMaxResourceName);
  return name;
}

void NDTools::RegisterWin(const WinInfo& info) { Table().push_back(info); }

const WinInfo* NDTools::GetWinInfoByName(const char* name) {
  WinInfo probe;
  probe.SetInfo(name, nullptr, nullptr);
  for (const WinInfo& info : Table())
    if (probe.isEqual(&info)) return &info;
  return nullptr;
}

void NDTools::UnregisterWinByName(const char* name) {
  const WinInfo* found = GetWinInfoByName(name);
  if (found == nullptr) return;
  auto& table = Table();
  table.erase(table.begin() + (found - table.data()));
}

std::size_t NDTools::Registered() { return Table().size(); }

void NDTools::SetMainWindow(NDWin* win) { mainWindow = win; }
NDWin* NDTools::GetMainWindow() { return mainWindow; }

void NDTools::QueryAllExistingInstances(const char* pattern, InstanceList& out, InstanceFilter filter) {
  for (NDWin* top : NDTopLevelWindows())
    for (NDWin* child : NDChildWindows(top)) {
      auto* tool = dynamic_cast<ToolWindow*>(child);
      if (tool == nullptr || !PatternFound(pattern, WinResourceName(child))) continue;
      InstanceInfo* info = tool->GetInstanceInfo();
      if (info == nullptr || (filter != nullptr && filter(info) == 0)) continue;
      out.emplace_back(info->Clone());
    }
}

NDWin* NDTools::GetWinByName(const char* name, InstanceInfo* info, InstanceFilter filter) {
  InstanceList existing;
  QueryAllExistingInstances(name, existing, filter);
  if (existing.empty()) return nullptr;
  if (existing.size() == 1) {
    if (info != nullptr && !existing.front()->isEqual(info)) return nullptr;
    return WindowOf(existing.front().get());
  }
  ConditionList conditions;
  FWBlocker blocker("NDTools::GetWinByName", conditions);
  if (blocker.Block() != 0) return nullptr;
  InstanceInfo* chosen = ChooseInstance(existing);
  return chosen != nullptr ? WindowOf(chosen) : nullptr;
}

NDWin* NDTools::CreateWinByName(const char* name, InstanceInfo* info, unsigned select, InstanceFilter filter) {
  if (std::string(name) == kMainWindowName) return mainWindow;
  ConditionList conditions;
  FWBlocker blocker("NDTools::CreateWinByName", conditions);
  if (blocker.Block() != 0) return nullptr;
  InstanceList existing;
  QueryAllExistingInstances(name, existing, filter);
  const WinInfo* kind = GetWinInfoByName(name);
  if (kind == nullptr) return nullptr;
  InstanceList possible;
  PossibleInstances(*kind, filter, possible);
  if (possible.size() > 1) {
    InstanceInfo* taken = nullptr;
    if (info == nullptr) {
      taken = ChooseInstance(possible);
    } else if (InstanceInfo* open = FindEqual(existing, info)) {
      taken = open;
    } else if (select != 0) {
      taken = ChooseInstance(possible);
    } else {
      taken = info;
      taken->SetWin(nullptr);
    }
    if (taken == nullptr) return nullptr;
    if (NDWin* win = WindowOf(taken)) {
      if (auto* tool = dynamic_cast<ToolWindow*>(win)) tool->SetInstanceInfo(taken);
      return win;
    }
    if (InstanceInfo* open = FindEqual(existing, taken))
      if (NDWin* win = WindowOf(open)) return win;
    return Create(*kind, taken);
  }
  if (kind->GetInstanceLister() != nullptr && possible.empty()) return nullptr;
  if (!existing.empty()) return WindowOf(existing.front().get());
  return Create(*kind, info != nullptr ? info : possible.empty() ? nullptr : possible.front().get());
}

void NDTools::ShowWin(NDWin* win) {
  ConditionList conditions;
  FWBlocker blocker("NDTools::ShowWin", conditions);
  if (blocker.Block() != 0 || win == nullptr) return;
  NDWin* active = ActiveSibling(win);
  if (active != nullptr && active != win && IsMaximized(active) && (win->GetDecorations() & nd_decor::kMaximize) == 0)
    RestoreWin(active);
  if (win->GetState() == nd_winstate::kIconified) RestoreWin(win);
  RaiseWin(win);
}

void NDTools::CloseChildWindows(NDWin* win, unsigned close) {
  if (win == nullptr) return;
  // Direct child windows only: each one closes its own descendants first.
  std::vector<NDWin*> children;
  for (NDWin* child : NDChildWindows(win))
    if (ParentWindowOf(child) == win) children.push_back(child);
  for (auto it = children.rbegin(); it != children.rend(); ++it) CloseChildWindows(*it, 1);
  if (close == 0 || mAbandonCloseWindows != 0) return;
  win->Close();
  if (win->IsTerminated() == 0) mAbandonCloseWindows = 1;
}
