// frontendgrouping.h - a module's front ends formed into groups, the first steps of instantiation
#pragma once

#include <vector>

#include "basetypes/exstate.h"

class ConditionList;
class FrontEnd;
class FrontEndGroup;
class Instrument;
class ModuleInfo;
class RWOrdered;

// One group of a grouped module, or one front end of a module without groups.
struct ModuleUnit {
  FrontEndGroup* group = nullptr;    // owned by the module's ModuleInfo
  std::vector<FrontEnd*> frontEnds;  // its fitted front ends in bay order
  int groupBit = 0;                  // 16 generator or 17 analyzer; 0 otherwise
};

struct ModuleLayout {
  bool grouped = false;
  unsigned long frontEndCount = 0;  // every bay, fitted or not
  std::vector<ModuleUnit> units;    // in module order, empty groups left out
};

// Forms the front ends (one FrontEnd per bay; the list is emptied, its records end up in
// `info` or destroyed) into the groups the front-end group table gives the module type, or
// adds each front end on its own, named FRONTEND1, FRONTEND2 ... A grouped module's group is
// an EmptyGroup when none of its front ends is fitted, else a generator or analyzer named by
// its kind and number (GENERATOR1, ANALYZER1). 0; 2 with FW_INTERNAL_GROUPS for a null record
// or FW_NO_TABLE_FOR_GROUP for a group whose type text has no bit.
ExState GroupFrontEnds(const Instrument& instrument, RWOrdered& frontEnds, ModuleInfo& info,
                       ModuleLayout& layout, ConditionList& conditions);
