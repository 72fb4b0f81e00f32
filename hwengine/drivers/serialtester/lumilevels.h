// lumilevels.h - the serial tester generator's level sets, attenuation, delay and output tracking
#pragma once

#include "drivers/shared/onepropertyhandler.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/objectmodel/property.h"

// The levels a level set fixes, all at the pin: "HIL", "LOL" and "TERM_VOLT".
struct LumiLevelRows {
  Property* high = nullptr;
  Property* low = nullptr;
  Property* termination = nullptr;

  // Finds all three; the first one missing gives its start-up error.
  ExState Link(const AnchoredItem& item, ConditionList& conditions);
};

// "S2346_LUMI_PREDEFINED_LEVEL": reads back the index of the level set that "HIL", "LOL" and
// "TERM_VOLT" hold exactly, or 3 (user-defined) for any other levels.
class PropPredefinedLevel : public Property {
public:
  using Property::Property;

  ExState Link(ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

private:
  LumiLevelRows levels_;
};

// Writes the levels of the chosen set into "HIL", "LOL" and "TERM_VOLT"; set 3 keeps them.
class PropHdlrLumiPredefinedLevel : public PropertyHandler {
public:
  PropHdlrLumiPredefinedLevel() : PropertyHandler(1) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* level_ = nullptr;
  LumiLevelRows levels_;
};

// "S2346_LUMI_ATTENUATION" (0 to 40 dB) becomes the offset and amplitude correction factors.
class PropHdlrLumiAttenuation : public PropertyHandler {
public:
  PropHdlrLumiAttenuation() : PropertyHandler(1) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* attenuation_ = nullptr;
  Property* offsetCorrection_ = nullptr;
  Property* amplitudeCorrection_ = nullptr;
  Property* correctionHold_ = nullptr;
};

// "S2346_LUMI_DELAY" (±750 ps) becomes the delay the module takes, counted from -750 ps.
class PropHdlrLumiDelay : public PropertyHandler {
public:
  PropHdlrLumiDelay() : PropertyHandler(1) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* delay_ = nullptr;
  Property* delayOut_ = nullptr;
};

// "S2346_LUMI_INVOUT_TRACK": the inverted output may not stop tracking while checks are on.
class PropHdlrLumiInvOutTrack : public OnePropertyHandler {
public:
  PropHdlrLumiInvOutTrack()
      : OnePropertyHandler("S2346_LUMI_INVOUT_TRACK", 0, Binding::kOptionalAtPin) {}

  ExState Validate(ConditionList& conditions) override;
};
