// propertyhandler.h - base of the handlers that check new property values and derive others
#pragma once

#include "basetypes/exstate.h"
#include "hwengine/objectmodel/anchoreditem.h"

class ConditionList;
class Property;

// Checks the new values of the properties anchored to it and derives dependent values with
// Property::OverWrite. The transaction runs the handlers of the changed properties in three
// passes by level: 2, then 1, then 0. A subclass finds its properties in Link and tests them in
// Validate, reporting only the first violation, with result 2:
//   class PropHdlrSweep : public PropertyHandler {
//   public:
//     PropHdlrSweep() : PropertyHandler(0) {}
//     ExState Link(ConditionList& c) override { return GetProperty("REC_DEL_SWEEP", sweep_, c); }
//     ExState Validate(ConditionList& c) override;
//   };
class PropertyHandler : public AnchoredItem {
public:
  // Check modes.
  static constexpr int kCheckWhenErrorCheckOn = 0;
  static constexpr int kCheckAlways = 1;

  explicit PropertyHandler(int level) : level_(level) {}
  ~PropertyHandler() override;

  virtual ExState Link(ConditionList& conditions) = 0;
  // Validate when the check mode is 1, or 0 while the system's error-check flag is 1; else 0.
  virtual ExState Check(ConditionList& conditions);
  // 0 accepted, 1 accepted with warnings, 2 or more refuses the transaction.
  virtual ExState Validate(ConditionList& conditions) = 0;

  int GetLevel() const { return level_; }
  int GetCheckMode() const { return checkMode_; }
  // 0 checks while the error-check flag is on, 1 always, any other value never.
  void SetCheckMode(int mode) { checkMode_ = mode; }

  // The system's switches; 0 without a pin.
  int GetErrorCheckFlag() const;
  int GetFrequencyCheck() const;
  // Anchors both properties to this handler at its first pin, so that a change of either
  // brings the handler into the checks; the anchors go to the properties and the system.
  void AnchorPropertyPair(Property* first, Property* second);

private:
  int checkMode_ = kCheckWhenErrorCheckOn;
  int level_;
};
