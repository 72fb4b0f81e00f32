// clockgrpinfoitem.h - one clock group of the configuration's model: signals and modules
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class DstringList;

// Whether a module of the type leads a clock group: R2350B, R2353A, R2357A.
bool IsClockModuleType(const Dstring& type);

// Field `index` of a module's information list (1 type, 5 slot, 6 kind, 7 the clock module's
// central pin, 9 frame); a list too short gives KESS_CFG_WRONG_RESPONSE_FROM_THE_FW, 2.
ExState InfoField(const DstringList& info, unsigned long index, Dstring& field,
                  ConditionList& conditions);

// A clock group as discovery found it: its number (from 1), the central signals of its clock
// module ("module:pin" of the module's first pins) and its modules in order, the clock module
// first, each with name, type, kind and the "module:pin" names of its ordinary connectors.
class ClockGrpInfoItem {
public:
  struct Module {
    Dstring name;
    Dstring type;
    Dstring kind;
    std::vector<Dstring> pins;
  };

  ClockGrpInfoItem(int number, std::vector<Dstring> signals)
      : number(number), signals(std::move(signals)) {}

  // Appends a module after the ones added before: its ordinary pins, named "module:pin".
  void AddModule(const DstringList& pins, const Dstring& moduleName, const Dstring& moduleType,
                 const Dstring& moduleKind);

  int number;
  std::vector<Dstring> signals;
  std::vector<Module> modules;
};
