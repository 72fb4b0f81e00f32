// system.h - one configured test system: the owner of its pins and property network
#pragma once

#include "basetypes/dstring.h"
#include "containers/rwordered.h"
#include "containers/rwset.h"

class HardwareDriver;
class KESS_DBInterface;
class ModuleIo;
class Pin;
class Property;
class PropertyAnchor;
class PropertyHandler;

// A test system of the firmware core. It owns its pins and every property, handler, driver and
// anchor made for it (destroyed with it), holds the switches that handlers read, the module
// access and the settings database that drivers use, and records the properties changed in
// the open transaction: each property enters the change set once per transaction, with the
// next value of the change counter as its stamp.
class System {
public:
  System(const Dstring& name, ModuleIo* moduleIo, KESS_DBInterface* database);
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

  // Appends every pin whose instrument has the name, in system order.
  void CollectPins(const Dstring& instrumentName, RWOrdered& pins) const;
  // Empties the set, then inserts every property of that name; the number found.
  unsigned long FindProperties(const Dstring& name, RWSet& found) const;

  // Enters the property into the open transaction's change set unless it is there already.
  void MarkChanged(Property* property);
  RWSet& GetChangeSet() { return changed_; }

private:
  Dstring name_;
  ModuleIo* moduleIo_;
  KESS_DBInterface* database_;
  int errorCheckFlag_ = 1;
  int frequencyCheck_ = 1;
  unsigned long changeCounter_ = 1;
  unsigned long transactionStamp_ = 1;
  RWSet changed_;
  RWOrdered pins_;
  RWOrdered properties_;
  RWOrdered handlers_;
  RWOrdered drivers_;
  RWOrdered anchors_;
};
