// system.h - one configured test system: the owner of its pins and property network
#pragma once

#include <map>
#include <memory>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"
#include "containers/rwordered.h"
#include "containers/rwset.h"

class ConditionList;
class DataParcel;
class DescriptionPool;
class DstringList;
class HardwareDriver;
class Instrument;
class KESS_DBInterface;
class ModuleInfo;
class ModuleIo;
class Pin;
class Property;
class PropertyAnchor;
class PropertyHandler;
class SignalTable;
class TransactionEngine;

// Module-type mask bits (one per data-module family present) and the sets of them that the
// module drivers ask about.
enum ModuleFamilyMask : unsigned {
  kFamilyR2396A = 0x0001,
  kFamilyR2318A = 0x0002,
  kFamilyR2318B = 0x0004,
  kFamilyR2311A = 0x0008,
  kFamilyR2314A = 0x0010,
  kFamilyS2346A = 0x0020,
  kFamilyS2349A = 0x0040,
  kFamilyR2385A = 0x0080,
  kFamilyR2388A = 0x0100,
  kFamilyR2357A = 0x0200,
  kFamilyR2313A = 0x0400,
  kFamilyR2313B = 0x0800,
  kFamilyR2317A = 0x1000,
  kFamilyR2317B = 0x2000,
  kFamilyR2338A = 0x4000,
  kFamilyR2336A = 0x8000,
  kFamiliesBesidesR2396AAndR2357A = 0xFDFE,
  // R2318B, R2311A, R2314A, S2346A, S2349A, R2385A, R2388A, R2338A, R2336A.
  kFamiliesC1FC = 0xC1FC,
  kFamiliesR2311AR2314A = 0x0018,
  kFamiliesSerialTester = 0x0060,
  kFamiliesR2313R2317 = 0x3C00
};

// System queries of GetSystemInfo.
enum SystQueries : int {
  kQueryDataFamiliesBeyondR2396A = 0,  // 1 when any of bits 1 to 8, 14, 15 is present
  kQueryDataFamilies = 1,              // 1 when any of bits 0 to 8, 14, 15 is present
  kQueryRequiredBios = 2               // the required module software version of a type
};

// A test system of the firmware core. It owns its pins, the identities of its modules and every
// property, handler, driver and anchor made for it (destroyed with it, after its instruments
// were handed back to the module access), knows what its module mix makes of it, holds the
// switches that handlers read, the module access and the settings database that drivers use,
// and records the properties changed in the open transaction: each property enters the change
// set once per transaction, with the next value of the change counter as its stamp.
class System {
public:
  // `description` names the system's instruments (none: a system without described
  // instruments, as tests build it).
  System(const Dstring& name, ModuleIo* moduleIo, KESS_DBInterface* database,
         DescriptionPool* description = nullptr);
  ~System();
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  const Dstring& GetName() const { return name_; }
  ModuleIo* GetModuleIo() const { return moduleIo_; }
  KESS_DBInterface* GetSegmentDatabase() const { return database_; }
  int GetErrorCheckFlag() const { return errorCheckFlag_; }
  void SetErrorCheckFlag(int flag) { errorCheckFlag_ = flag; }
  int GetFrequencyCheck() const { return frequencyCheck_; }
  void SetFrequencyCheck(int check) { frequencyCheck_ = check; }

  // Each takes ownership. A pin's position is its system index.
  void AddPin(Pin* pin);
  void AddProperty(Property* property);
  void AddHandler(PropertyHandler* handler);
  void AddDriver(HardwareDriver* driver);
  void AddAnchor(PropertyAnchor* anchor);

  unsigned long GetPinCount() const { return pins_.entries(); }
  Pin* GetPin(unsigned long systemIndex) const;  // null beyond the end
  unsigned long GetAnchorCount() const { return anchors_.entries(); }
  unsigned long GetPropertyCount() const { return properties_.entries(); }
  Property* GetProperty(unsigned long i) const;  // in creation order; null beyond the end

  // The system's instrument records in description order; null beyond the last.
  Instrument* GetInstrument(unsigned long i) const;
  DescriptionPool* GetDescription() const { return description_; }

  // The identities of the built modules, in description order. Takes ownership.
  void AddModule(ModuleInfo* module);
  unsigned long GetModuleCount() const { return modules_.entries(); }
  ModuleInfo* GetModule(unsigned long i) const;  // null beyond the end
  ModuleInfo* FindModule(const Dstring& instrumentName) const;

  // Gives every pin its full name and registers it under that name; a name taken already
  // keeps its first pin.
  void RegisterPinSystemNames();
  Pin* FindPinBySystemName(const Dstring& name) const;

  // What the module mix makes of the system.
  unsigned GetModuleTypeMask() const { return moduleTypeMask_; }
  void SetModuleTypeMask(unsigned mask) { moduleTypeMask_ = mask; }
  bool HasModuleFamilies(unsigned mask) const { return (moduleTypeMask_ & mask) != 0; }
  // S2346A or S2349A present and no family but R2357A beside them.
  bool IsSerialTesterOnly() const;
  int GetSystemKind() const { return systemKind_; }
  void SetSystemKind(int kind) { systemKind_ = kind; }
  unsigned long GetMaxMuxFactor() const { return maxMuxFactor_; }
  void SetMaxMuxFactor(unsigned long factor) { maxMuxFactor_ = factor; }
  int GetOverProgramming() const { return overProgramming_; }
  void SetOverProgramming(int allowed) { overProgramming_ = allowed; }

  // Queries of the resource pool about the system's modules; lists are emptied first.
  ExState ListSystemModNames(DstringList& names, ConditionList& conditions) const;
  // Ten texts: name, type, I/O path, interface, logical address, first module-info word,
  // product with option, first pin name, frame, frame for display. Reads the module's codes
  // when they were not read yet and unlocks it again.
  ExState ListSystemModNameInfo(DstringList& info, const Dstring& module,
                                ConditionList& conditions) const;
  ExState ListModulePinNames(DstringList& names, const Dstring& module,
                             ConditionList& conditions) const;
  ExState ListModIDStringInfo(DstringList& info, const Dstring& module,
                              ConditionList& conditions) const;
  ExState ListModuleResources(DstringList& names, const Dstring& module,
                              ConditionList& conditions) const;
  ExState ListModuleResourceInfo(DstringList& info, const Dstring& module,
                                 const Dstring& resource, ConditionList& conditions) const;
  // Writes the property network to standard output ("" or "stdout"), standard error
  // ("stderr") or the end of a file (standard output when it cannot be opened); 0.
  ExState PrintStatusPinPropertyNetwork(const Dstring& fileName, const Dstring& title) const;
  // Item 0 of `out` answers the query (SystQueries).
  ExState GetSystemInfo(int query, const DataParcel& in, DataParcel& out,
                        ConditionList& conditions) const;
  // The pin runs of every property, in creation order.
  void GetPPNSecrets(DataParcel& out) const;

  // Appends every pin whose instrument has the name, in system order.
  void CollectPins(const Dstring& instrumentName, RWOrdered& pins) const;
  // Empties the set, then inserts every property of that name; the number found.
  unsigned long FindProperties(const Dstring& name, RWSet& found) const;
  // Appends every property of that name in creation order; the number appended.
  unsigned long FindPropertiesByName(const Dstring& name, RWOrdered& found) const;

  // Enters the property into the open transaction's change set unless it is there already.
  void MarkChanged(Property* property);
  RWSet& GetChangeSet();
  TransactionEngine& GetTransactions() { return *transactions_; }
  SignalTable& GetSignals() { return *signals_; }

private:
  // The instrument of the name among the system's instruments; FWFW_INVALID_MODULE_NAME when
  // it is none, FWFW_NONE_DYN_NETWROK_NOT_AVAILABLE_ANYMORE when its module was not built.
  ExState FindBuiltModule(const Dstring& module, Instrument*& instrument, ModuleInfo*& info,
                          ConditionList& conditions) const;
  // Empties the answer, then the same for the queries that need the module's description only.
  ExState FindBuiltModule(DstringList& answer, const Dstring& module, ModuleInfo*& info,
                          ConditionList& conditions) const;

  Dstring name_;
  ModuleIo* moduleIo_;
  KESS_DBInterface* database_;
  DescriptionPool* description_;
  unsigned moduleTypeMask_ = 0;
  int systemKind_ = 1;
  unsigned long maxMuxFactor_ = 16;
  int overProgramming_ = 1;
  RWOrdered modules_;
  std::map<Dstring, Pin*> pinsBySystemName_;
  int errorCheckFlag_ = 1;
  int frequencyCheck_ = 1;
  std::unique_ptr<TransactionEngine> transactions_;
  std::unique_ptr<SignalTable> signals_;
  RWOrdered pins_;
  RWOrdered properties_;
  RWOrdered handlers_;
  RWOrdered drivers_;
  RWOrdered anchors_;
};
