// channelstate.h - the checks of a channel's use, species, clock state, disconnect lock and delay
#pragma once

#include "drivers/shared/onepropertyhandler.h"
#include "hwengine/objectmodel/propertyhandler.h"

class Property;

// Derives "CHANNEL_USED" of a front end from its terminal, its output states and its CAC
// modes; the clock outputs of the serial tester front ends refuse state changes. Without an
// optical state the electrical state counts; a front end without states, species or kind
// counts as off, electrical and of no kind.
class PropHdlrConnection : public PropertyHandler {
public:
  static constexpr int kSlots = 4;

  PropHdlrConnection() : PropertyHandler(2) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  // The use of a channel without a terminal: its optical or electrical output state.
  unsigned long StateWithoutTerminal() const;
  bool AnyCacMode() const;
  ExState RefuseStateChange(const Property* state, ConditionList& conditions) const;

  Property* terminal_ = nullptr;
  Property* state_ = nullptr;
  Property* speciesState_ = nullptr;
  Property* kind_ = nullptr;
  Property* product_ = nullptr;
  Property* channelUsed_ = nullptr;
  Property* clockState_ = nullptr;
  Property* opticState_ = nullptr;
  Property* cacModes_[kSlots] = {};
};

// "SPECIES_STATE": the requests 2 and 3 set 0 and 1 without checks; otherwise the species
// may not change while connected and must be one the front end offers. Not checked while a
// setting is recalled.
class PropHdlrSpeciesState : public PropertyHandler {
public:
  PropHdlrSpeciesState() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* speciesState_ = nullptr;
  Property* terminal_ = nullptr;
  Property* species_ = nullptr;
};

// "STATE" and "CSTATE" of a serial tester clock output are read-only.
class PropHdlrClockState : public PropertyHandler {
public:
  PropHdlrClockState() : PropertyHandler(2) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* state_ = nullptr;
  Property* clockState_ = nullptr;
};

// A fixed use case of the front end locks "DISCONNECT_MODE".
class PropHdlrDisconnectMode : public OnePropertyHandler {
public:
  PropHdlrDisconnectMode() : OnePropertyHandler("DISCONNECT_MODE") {}

  ExState Validate(ConditionList& conditions) override;
};

// "MAIN_DELAY" selects delay 1 or 2; anything else gives FW_ERR_WRONG_MAIN_DEL.
class PropHdlrR23XXaMainDel : public OnePropertyHandler {
public:
  PropHdlrR23XXaMainDel() : OnePropertyHandler("MAIN_DELAY") {}

  ExState Validate(ConditionList& conditions) override;
};

// Whether the property's new value differs from its current value.
bool IsBeingChanged(const Property& property);
// The unsigned new value of the property; 0 for other kinds.
unsigned long NewUnsigned(const Property& property);
