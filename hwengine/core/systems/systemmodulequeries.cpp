// systemmodulequeries.cpp - what a system tells of its modules: names, identities, pins, resources
#include "hwengine/systems/system.h"

#include "basetypes/conditionlistloader.h"
#include "basetypes/dstringlist.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleinfo.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/systems/frontendgroups.h"

#include <algorithm>

namespace {

Dstring Decimal(unsigned long value) {
  Dstring text;
  text.sprintf("%lu", value);
  return text;
}

// Frame 0 stands for the frame that the logical address falls into.
Dstring DisplayFrame(unsigned frame, int logicalAddress) {
  // A known frame wins over the address. Only frame 0 is derived: addresses up to 127 give "1",
  // 128 to 191 give "2" and anything above gives "3", so frame 0 with address 130 shows "2".
  if (frame != 0) return Decimal(frame);
  if (logicalAddress <= 127) return Dstring("1");
  return Dstring(logicalAddress <= 191 ? "2" : "3");
}

}  // namespace

// Looks the name up twice, first among the instruments and then among the module infos, with a
// separate condition for each miss. On success both pointers are set. If no instrument has the
// name, info is left as the caller passed it, so callers start it at null.
ExState System::FindBuiltModule(const Dstring& module, Instrument*& instrument,
                                ModuleInfo*& info, ConditionList& conditions) const {
  instrument = nullptr;
  // The first instrument with the name wins; the search stops there or at the first null.
  for (unsigned long i = 0; Instrument* candidate = GetInstrument(i); ++i) {
    if (candidate->GetName() == module) {
      instrument = candidate;
      break;
    }
  }
  if (instrument == nullptr) return ReportCondition(conditions, "FWFW_INVALID_MODULE_NAME", module);
  info = FindModule(module);
  // The instrument exists but has no module info. Callers use info without testing it, so this
  // must be refused here.
  if (info == nullptr)
    return ReportCondition(conditions, "FWFW_NONE_DYN_NETWROK_NOT_AVAILABLE_ANYMORE");
  return 0;
}

// Variant for the list queries that need only the module info. It empties the answer before the
// search, so a refused query leaves an empty list and not the entries of an earlier call.
ExState System::FindBuiltModule(DstringList& answer, const Dstring& module, ModuleInfo*& info,
                                ConditionList& conditions) const {
  answer.length(0);
  Instrument* instrument = nullptr;
  // The instrument is dropped, but the search for it still decides whether the name is valid.
  return FindBuiltModule(module, instrument, info, conditions);
}

ExState System::ListSystemModNames(DstringList& names, ConditionList& conditions) const {
  names.length(0);
  for (unsigned long i = 0; Instrument* instrument = GetInstrument(i); ++i)
    names.append(instrument->GetName());
  // A system without instruments is reported as a condition, not returned as a plain empty list.
  if (names.length() == 0) return ReportCondition(conditions, "FWFW_NO_MODULES_FOUND");
  return 0;
}

// Fills ten entries that carry no labels, so their position is all that tells them apart. Adding
// or moving an append shifts the later ones for every reader of the list.
ExState System::ListSystemModNameInfo(DstringList& info, const Dstring& module,
                                      ConditionList& conditions) const {
  info.length(0);
  Instrument* instrument = nullptr;
  ModuleInfo* identity = nullptr;
  if (ExState refused = FindBuiltModule(module, instrument, identity, conditions)) return refused;

  ExState worst = 0;
  // Without module I/O the hardware step is left out, and the list is built from what the
  // instrument and its module info already hold.
  if (moduleIo_ != nullptr) {
    unsigned long manufacturer = 0;
    unsigned long model = 0;
    // A failed read does not end the query. It only raises the returned state, and the list is
    // still filled below.
    worst = moduleIo_->RdModuleInfo(*instrument, manufacturer, model, conditions);
    // Runs whatever the read returned, so that a failed read does not skip the unlock. The worse
    // of the two states is kept: a read of 1 and an unlock of 0 return 1.
    worst = std::max(worst, moduleIo_->Unlock(*instrument, conditions));
  }
  unsigned first = 0;
  unsigned second = 0;
  instrument->GetModuleInfo(first, second);
  info.append(instrument->GetName());
  info.append(instrument->GetType());
  info.append(Dstring(instrument->GetIoPathName()));
  info.append(instrument->GetInterface());
  info.append(Decimal(static_cast<unsigned long>(instrument->GetLogicalAddress())));
  info.append(Decimal(first));
  info.append(instrument->GetProductWithOption());
  info.append(identity->GetFirstPinName());
  // The frame goes in twice, first as stored and then as displayed. A stored frame of 0 at address
  // 130 gives "0" followed by "2".
  info.append(Decimal(instrument->GetFrame()));
  info.append(DisplayFrame(instrument->GetFrame(), instrument->GetLogicalAddress()));
  return worst;
}

ExState System::ListModulePinNames(DstringList& names, const Dstring& module,
                                   ConditionList& conditions) const {
  ModuleInfo* identity = nullptr;
  if (ExState refused = FindBuiltModule(names, module, identity, conditions)) return refused;
  // Pin numbers start at 1 and include the count itself, unlike the options and groups below,
  // which are indexed from 0.
  for (unsigned long n = 1; n <= identity->GetPinCount(); ++n)
    names.append(identity->GetPinName(n));
  return 0;
}

// Puts six fixed fields first and then the options, so the first option is at index 6 and the list
// length minus 6 is the number of options.
ExState System::ListModIDStringInfo(DstringList& info, const Dstring& module,
                                    ConditionList& conditions) const {
  ModuleInfo* identity = nullptr;
  if (ExState refused = FindBuiltModule(info, module, identity, conditions)) return refused;
  info.append(identity->GetMaker());
  info.append(identity->GetProduct());
  info.append(identity->GetThirdField());
  info.append(identity->GetDescription());
  info.append(identity->GetSoftwareVersion());
  info.append(identity->GetBootLoaderVersion());
  for (unsigned long i = 0; i < identity->GetOptionCount(); ++i)
    info.append(identity->GetOption(i));
  return 0;
}

ExState System::ListModuleResources(DstringList& names, const Dstring& module,
                                    ConditionList& conditions) const {
  ModuleInfo* identity = nullptr;
  if (ExState refused = FindBuiltModule(names, module, identity, conditions)) return refused;
  // Groups without a name are passed over but do not end the loop; only a null group does. A
  // module with no named group gives an empty list and state 0, without a condition.
  for (unsigned long i = 0; FrontEndGroup* group = identity->GetGroup(i); ++i)
    if (group->GetName().length() != 0) names.append(group->GetName());
  return 0;
}

// Answers with a single entry, the kind name of the first group that has the given name.
ExState System::ListModuleResourceInfo(DstringList& info, const Dstring& module,
                                       const Dstring& resource,
                                       ConditionList& conditions) const {
  ModuleInfo* identity = nullptr;
  if (ExState refused = FindBuiltModule(info, module, identity, conditions)) return refused;
  for (unsigned long i = 0; FrontEndGroup* group = identity->GetGroup(i); ++i) {
    // The length test comes first so that an empty resource name cannot match an unnamed group; it
    // ends in the not-found condition instead.
    if (group->GetName().length() == 0 || group->GetName() != resource) continue;
    info.append(Dstring(GroupKindName(group->GetGroupKind())));
    return 0;
  }
  return ReportCondition(conditions, "FWFW_RESOURCE_NOT_FOUND", resource);
}
