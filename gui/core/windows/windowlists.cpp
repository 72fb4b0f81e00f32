// windowlists.cpp - an open tool window as a list (resource name, descriptor, box, states) and
// the window rebuilt from it
#include <cstdint>

#include "basetypes/dataitem.h"
#include "oikit/ndwin.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "panelcore/toolwindow.h"
#include "parser/lisplist.h"
#include "windowstates.h"

namespace {

// Writes a tool window into a list of eight elements and builds a window back from such a list.
// Writer and reader agree by position: name at 0, nested descriptor at 1, box origin and extent at
// 2 to 5, state values at 6 and 7. The reader checks length, name and nesting before it creates a
// window, then applies the box and the states to it.
constexpr unsigned long kWindowListLength = 8;

// Sign-extends to 32 bits before storing as unsigned: -4 becomes 4294967292, and the reader's
// narrowing to 16 bits gives -4 again.
void AppendBoxValue(LispList& list, std::int16_t value) {
  list.append(DataItem(static_cast<unsigned long>(static_cast<std::uint32_t>(static_cast<std::int32_t>(value)))));
}

// The stored type is checked before the value is fetched, so a missing, nested or differently
// typed element returns false.
bool UnsignedAt(const LispList& list, unsigned long index, unsigned long& value) {
  if (index >= list.length() || !list[index].isAtom() || list[index].getDI().ValueType() != DIuintT) return false;
  return list[index].getDI().GetValue(value) == 0;
}

bool TextAt(const LispList& list, unsigned long index, Dstring& text) {
  if (index >= list.length() || !list[index].isAtom() || list[index].getDI().ValueType() != DIstringT) return false;
  return list[index].getDI().GetValue(text) == 0;
}

}  // namespace

void NDTools::GetLispListfromWin(NDWin* win, LispList& list) {
  list.clear();
  if (win == nullptr) return;
  list.append(DataItem(Dstring(WinResourceName(win).c_str())));
  LispList descriptor;
  auto* tool = dynamic_cast<ToolWindow*>(win);
  if (tool != nullptr && tool->GetInstanceInfo() != nullptr) tool->GetInstanceInfo()->asLispList(descriptor);
  // Appended even when empty, so the box still starts at index 2 for a window without a
  // descriptor.
  list.appendlist(descriptor);
  const NDRect16& box = win->GetBox();
  AppendBoxValue(list, box.ori.x);
  AppendBoxValue(list, box.ori.y);
  AppendBoxValue(list, box.ext.x);
  AppendBoxValue(list, box.ext.y);
  list.append(DataItem(static_cast<unsigned long>(IsMaximized(win) ? 1 : 0)));
  list.append(DataItem(static_cast<unsigned long>(win->GetState() & 3)));
}

// Picks the class by the exact name in element 0; the caller owns the result.
InstanceInfo* NDTools::InstanceInfoFactory(const LispList* list) {
  Dstring name;
  if (list == nullptr || !TextAt(*list, 0, name)) return nullptr;
  if (name == "InstanceInfo") return new InstanceInfo(*list);
  if (name == "PortInstanceInfo") return new PortInstanceInfo(*list);
  if (name == "AnalyzerPortInstanceInfo") return new AnalyzerPortInstanceInfo(*list);
  if (name == "ParamInstanceInfo") return new ParamInstanceInfo(*list);
  return nullptr;
}

NDWin* NDTools::CreateWinFromLispList(const LispList& list) {
  Dstring name;
  if (list.length() < kWindowListLength || !TextAt(list, 0, name) || !list[1].isList()) return nullptr;
  // An empty or unknown descriptor gives null, which is passed on and does not stop the creation.
  std::unique_ptr<InstanceInfo> descriptor(InstanceInfoFactory(list[1].getList()));
  NDWin* win = CreateWinByName(name.c_str(), descriptor.get(), 1, nullptr);
  if (win == nullptr) return nullptr;
  unsigned long values[4];
  bool boxUsable = true;
  for (unsigned long i = 0; i < 4; ++i) boxUsable = UnsignedAt(list, 2 + i, values[i]) && boxUsable;
  // One unusable box value skips the states as well; the window is still returned.
  if (boxUsable) {
    const NDRect16 box{{static_cast<std::int16_t>(values[0]), static_cast<std::int16_t>(values[1])},
                       {static_cast<std::int16_t>(values[2]), static_cast<std::int16_t>(values[3])}};
    win->SetBox(&box);
    unsigned long maximized = 0;
    unsigned long minimized = 0;
    if (UnsignedAt(list, 6, maximized) && maximized != 0) MaximizeWin(win);
    if (UnsignedAt(list, 7, minimized) && minimized != 0) MinimizeWin(win);
  }
  return win;
}
