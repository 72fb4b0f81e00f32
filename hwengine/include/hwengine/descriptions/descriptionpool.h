// descriptionpool.h - the register of every instrument record and system description
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

#include <memory>
#include <vector>

class ConditionList;
class DstringList;
class Instrument;
class ModuleInfo;
class ModuleIo;
class RWOrdered;
class SystemDescription;

// What the description files say: the instrument records and the system descriptions, in
// file order, owned by the pool. It also reads a module's identification string and turns it
// into the module's identity and front ends.
//
//   DescriptionPool pool;
//   pool.AddInstrument(clock.release());
//   pool.AddSystem(system.release());
//   for (unsigned long i = 0; Instrument* instrument = pool.FindComponent("SYS1", i); ++i) ...
class DescriptionPool {
public:
  // The start-up check of a module's firmware while its identity is read: 0 when the
  // module may be driven, else 2 with conditions.
  using BiosCheck = ExState (*)(DescriptionPool& pool, Instrument& instrument,
                                ConditionList& conditions);
  // Starts the module update program for the pool's index-th instrument.
  using ModuleUpdateStart = void (*)(DescriptionPool& pool, unsigned long instrumentIndex);

  DescriptionPool();
  ~DescriptionPool();
  DescriptionPool(const DescriptionPool&) = delete;
  DescriptionPool& operator=(const DescriptionPool&) = delete;

  // Each takes ownership and appends.
  void AddSystem(SystemDescription* system);
  void AddInstrument(Instrument* instrument);
  // Destroys every record; the module access stays.
  void Clear();

  // The index-th component name of the first system of that name; "" when there is none.
  Dstring GetComponentName(const Dstring& systemName, unsigned long index) const;
  // The first instrument named like that component; null when there is none, which also ends
  // a listing of the system's instruments.
  Instrument* FindComponent(const Dstring& systemName, unsigned long index) const;
  Dstring GetSystemName(unsigned long index) const;  // "" beyond the end
  // The simulated device under test file the index-th system names; "" when none or beyond.
  Dstring GetDeviceUnderTest(unsigned long index) const;
  Instrument* FindInstrument(const Dstring& name) const;
  unsigned long GetInstrumentCount() const { return instruments_.size(); }
  Instrument* GetInstrument(unsigned long index) const;  // null beyond the end

  // The module access in use when the description files were read.
  void SetModuleIo(ModuleIo* moduleIo) { moduleIo_ = moduleIo; }
  ModuleIo* GetModuleIo() const { return moduleIo_; }
  // The firmware checks of the start-up; without them every module passes and a module in
  // its boot loader is only read.
  void SetStartupChecks(BiosCheck biosCheck, ModuleUpdateStart moduleUpdate);

  // The items of an identification string "<a, <b,c>, "d,e", f>": lists in angle brackets
  // and quoted texts stay whole; blanks around items are dropped.
  static void SplitIdString(const Dstring& text, DstringList& items);
  // The built-in identification string of the instrument's product with option; 2 with
  // FW_NO_DEFAULT_ID_STRING when there is none.
  ExState GetDefaultIdString(const Instrument& instrument, Dstring& id,
                             ConditionList& conditions) const;
  // Reads the named module's identification string (or takes the default one), checks its
  // product and firmware, fills `info` and appends one FrontEnd per front-end slot to
  // `frontEnds`, destroying what the list held. An unknown name gives 0 with nothing filled.
  ExState ReadInstrumentIdentity(const Dstring& name, int useDefault, RWOrdered& frontEnds,
                                 ModuleInfo& info, ConditionList& conditions);

private:
  unsigned long IndexOf(const Instrument& instrument) const;
  // Resets the module and waits until it is idle.
  ExState PrepareModule(Instrument& instrument, ConditionList& conditions);
  // The module's own identification string; empty when it answered nothing.
  ExState ReadModuleIdString(Instrument& instrument, Dstring& id, ConditionList& conditions);

  std::vector<std::unique_ptr<Instrument>> instruments_;
  std::vector<std::unique_ptr<SystemDescription>> systems_;
  ModuleIo* moduleIo_ = nullptr;
  BiosCheck biosCheck_ = nullptr;
  ModuleUpdateStart moduleUpdate_ = nullptr;
};
