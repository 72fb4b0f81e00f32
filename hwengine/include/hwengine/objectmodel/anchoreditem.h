// anchoreditem.h - base of pins, properties, handlers and drivers: their anchors and lookups
#pragma once

#include "basetypes/exstate.h"
#include "containers/rwcollectable.h"
#include "containers/rwordered.h"

class ConditionList;
class DataParcel;
class Dstring;
class Instrument;
class ModuleIo;
class Pin;
class Property;
class PropertyAnchor;
class RWSet;
class System;

// An object of the property network with its ordered list of anchors (not owned: the system
// owns every anchor). Anchor 0 gives the item's pin, and through it the system, the
// instrument and module access. The lookups find properties by name the way module drivers
// need them:
//   Property* period = nullptr;
//   if (GetPropertyAtPin("PERIOD", period, conditions) >= 2) return 2;
// The "Get" forms add FW_SYSTEM_STARTUP_ERR with the name and return 2 when nothing is found;
// the "Find" forms return null.
class AnchoredItem : public RWCollectable {
public:
  AnchoredItem();
  ~AnchoredItem() override;

  void AddAnchor(PropertyAnchor* anchor);
  unsigned long GetAnchorCount() const { return anchors_.entries(); }
  PropertyAnchor* GetAnchor(unsigned long i) const;  // null beyond the end
  // Appends a copy of the anchor and hands the copy to the system of this item's first pin.
  PropertyAnchor* AddAnchorCopy(const PropertyAnchor& anchor);

  // The first own anchor whose property has the name.
  Property* FindProperty(const Dstring& name) const;
  ExState GetProperty(const Dstring& name, Property*& property, ConditionList& conditions) const;
  // The own anchors first, then the property dictionaries of their pins, in anchor order.
  Property* FindPropertyAtPin(const Dstring& name) const;
  ExState GetPropertyAtPin(const Dstring& name, Property*& property,
                           ConditionList& conditions) const;
  // The dictionaries of the own anchors' pins that have the pin number.
  Property* FindPropertyOfPinNumber(const Dstring& name, int pinNumber) const;
  ExState GetPropertyOfPinNumber(const Dstring& name, int pinNumber, Property*& property,
                                 ConditionList& conditions) const;
  // One of the properties of that name in the system of the first pin.
  Property* FindSystemItem(const Dstring& name) const;
  ExState GetSystemItem(const Dstring& name, Property*& property, ConditionList& conditions) const;

  // The pin of anchor 0; without anchors FW_SYSTEM_STARTUP_ERR and 2.
  ExState GetPin(Pin*& pin, ConditionList& conditions) const;
  // The pin of anchor 0 (a pin answers itself), its system and its instrument; null without
  // anchors.
  virtual Pin* FirstPin() const;
  System* GetSystem() const;
  Instrument* GetInstrument() const;
  ModuleIo* GetModuleIo() const;
  // The first pin's name; a pin id "GGMMCCC" becomes "C<g>M<m>C<c>" without leading zeros
  // (0102003 gives C1M2C3). "" without anchors.
  Dstring GetShortPinName() const;

  // Collectors: each object once.
  void CollectProperties(RWSet& set) const;
  void CollectHandlers(RWSet& set) const;
  void CollectDrivers(RWSet& set) const;
  void CollectHandlersOfLevel(int level, RWSet& set) const;
  // The properties anchored to the own anchors' handlers.
  void CollectHandlerProperties(RWSet& set) const;

  // Runs of consecutive anchors on pins of one instrument: for each run the property name,
  // the instrument name, the first and last pin number and the first and last system index.
  void GetPinRuns(DataParcel& out) const;

private:
  RWOrdered anchors_;
};

// Adds FW_SYSTEM_STARTUP_ERR with the argument and returns 2.
ExState StartupError(ConditionList& conditions, const Dstring& argument);
// The argument of start-up errors about a missing pin or anchor.
extern const char kDeepFailure[];
