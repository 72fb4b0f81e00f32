// transmitterlevels.h - the five level forms of the R2385A optical transmitter
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

class OpticLevelValue;
class Property;

// Derives the optical transmitter's levels from the pair of inputs "OPTIC_LEVELS_METHOD" names
// (average power with extinction ratio or modulation amplitude, or high and low power),
// expresses every level in the user's units with its twins in watts and dBm (dB and plain
// ratio for the extinction ratio) and checks the transmitter's limits. It runs in every
// transaction that touches one of its rows, whatever the error-check flag.
class PropHdlrR2385aOpticLevels : public PropertyHandler {
public:
  PropHdlrR2385aOpticLevels() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  // One power level: the main property in the user's unit and its two twins.
  struct Level {
    Property* main = nullptr;
    Property* watts = nullptr;
    Property* dBm = nullptr;
  };
  enum LevelIndex { kAverage, kModulation, kHigh, kLow, kRatio, kLevels };

  // The values as the properties hold them; throws for a value the level cannot hold.
  OpticLevelValue Read(const Level& level, double minimum, double maximum) const;
  void KeepAttributes() const;
  // FW_ERR_METHOD when the inputs set do not fit the method; 0 otherwise.
  ExState CheckMethod(unsigned long method, ConditionList& conditions) const;
  void Derive(unsigned long method, OpticLevelValue* values) const;
  ExState CheckLimits(unsigned long method, const OpticLevelValue* values,
                      ConditionList& conditions) const;
  ExState CheckAverageWindow(unsigned long method, const OpticLevelValue* values,
                             ConditionList& conditions) const;
  void WriteBack(const OpticLevelValue* values);

  // Power and extinction-ratio numbers of a condition in the user's units.
  double InPowerUnit(double watts) const;
  double InRatioUnit(double ratio) const;
  const char* PowerUnitText() const;
  const char* RatioUnitText() const;

  Level levels_[kLevels];
  Property* method_ = nullptr;
  Property* powerUnit_ = nullptr;
  Property* ratioUnit_ = nullptr;
};
