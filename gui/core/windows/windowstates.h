// windowstates.h - what the window registry does with a window: state changes that go through
// its MDI area when it has one, the window of a descriptor, and the instance selector
#pragma once

#include "panelcore/ndtools.h"

class InstanceInfo;
class NDWin;

// The open tool window whose own descriptor names the same window as info; null when none.
NDWin* WindowOf(const InstanceInfo* info);
// The window that holds win (its MDI area's window), null for a top-level window.
NDWin* ParentWindowOf(NDWin* win);
// The active window among win's siblings in its MDI area; null for a top-level window.
NDWin* ActiveSibling(NDWin* win);
bool IsMaximized(NDWin* win);
void MaximizeWin(NDWin* win);
void MinimizeWin(NDWin* win);
void RestoreWin(NDWin* win);
void RaiseWin(NDWin* win);
// The user's choice among the descriptors (an element of the list), null after Cancel.
InstanceInfo* ChooseInstance(InstanceList& choices);
