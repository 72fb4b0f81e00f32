// moduleaddressing.h - the modules a self test addresses and the signals they are reached by
#pragma once

#include <vector>

#include "basetypes/dstring.h"

class DstringList;
class KessConfiguration;

// Fields of the firmware's module information list.
constexpr unsigned long kModuleTypeField = 1;
constexpr unsigned long kModuleSlotField = 5;
constexpr unsigned long kModuleKindField = 6;
constexpr unsigned long kModuleFrameField = 9;

// A module by its clock group and module numbers, both from 1.
struct AddressedModule {
  unsigned long group;
  unsigned long module;
};

// The addressed module, or every module of every clock group in order when group is 0.
std::vector<AddressedModule> AddressedModules(const KessConfiguration& configuration,
                                              unsigned long group, unsigned long module);
// A module is reached by its first connector, or by its clock group's first signal.
Dstring ModuleSignal(KessConfiguration& configuration, const AddressedModule& at);
// Field `field` of a module information list; empty past its end.
Dstring InfoText(const DstringList& info, unsigned long field);
