// resultwindows.h - the result windows of the menu: which kind and instance filter each item
// asks the window registry for, and how many instances that kind lists
#pragma once

#include "panelcore/smallrecords.h"

// The registry kind and filter of a result-window item; the kind is null for other items.
struct ResultWindowItem {
  const char* kind;
  WinInfo::InstanceFilter filter;
  unsigned select;  // whether the user picks when several instances are possible
};
ResultWindowItem ResultWindowOf(unsigned short id);
// The instances the kind's lister gives through the filter; 0 for a kind not registered.
unsigned long CountInstances(const char* kind, WinInfo::InstanceFilter filter);
// The error-state displays: compared data, captured data, error memory.
unsigned ComparedDataFilter(InstanceInfo* key);
unsigned CapturedDataFilter(InstanceInfo* key);
unsigned ErrorMemoryFilter(InstanceInfo* key);
