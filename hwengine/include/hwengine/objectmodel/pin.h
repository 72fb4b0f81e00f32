// pin.h - one connector of a module in a system, with the properties that exist at it
#pragma once

#include "basetypes/dstring.h"
#include "containers/rwhashdictionary.h"
#include "hwengine/objectmodel/anchoreditem.h"

class Instrument;
class PropertyAnchor;
class System;

// A pin of a system: a connector of one instrument, numbered within the instrument (the number
// written to module register 127 to select it) and within the system. Clients address it by its
// signal name when it has one, else by its full name "<instrument>:<pin name>". Its property
// dictionary maps each property name to the anchor of that property at this pin.
//   Pin pin(&system, "GENERATOR1 Q", 1, 0, &instrument);
//   pin.SetFullName(pin.BuildFullName());   // "DG1:GENERATOR1 Q"
class Pin : public AnchoredItem {
public:
  Pin(System* system, const Dstring& name, int pinNumber, int systemIndex, Instrument* instrument);
  // Destroys the dictionary's keys; anchors and properties belong to the system.
  ~Pin() override;
  Pin(const Pin&) = delete;
  Pin& operator=(const Pin&) = delete;

  Pin* FirstPin() const override { return const_cast<Pin*>(this); }

  // The signal name when set, else the full name.
  Dstring GetName() const;
  const Dstring& GetPinName() const { return name_; }
  void SetSignalName(const Dstring& name) { signalName_ = name; }
  void ClearSignalName() { signalName_ = ""; }
  bool HasSignalName() const { return signalName_.length() != 0; }
  const Dstring& GetSignalName() const { return signalName_; }
  Dstring BuildFullName() const;
  void SetFullName(const Dstring& name) { fullName_ = name; }
  const Dstring& GetFullName() const { return fullName_; }
  void SetInstrument(Instrument* instrument) { instrument_ = instrument; }
  Instrument* GetPinInstrument() const { return instrument_; }
  System* GetPinSystem() const { return system_; }
  int GetSystemIndex() const { return systemIndex_; }
  int GetPinNumber() const { return pinNumber_; }

  // Enters name -> anchor unless the name is present (the first entry wins); false then.
  bool AddPropertyAnchor(const Dstring& name, PropertyAnchor* anchor);
  PropertyAnchor* FindPropertyAnchor(const Dstring& name) const;
  Property* FindPinProperty(const Dstring& name) const;
  RWHashDictionary& GetPropertyDictionary() { return properties_; }

private:
  RWHashDictionary properties_;
  System* system_;
  Dstring name_;
  Dstring signalName_;
  Dstring fullName_;
  Instrument* instrument_;
  int systemIndex_;
  int pinNumber_;
};
