// cacmode.h - the check of the CAC modes that the channels of one module combine
#pragma once

#include "basetypes/dstring.h"
#include "hwengine/objectmodel/propertyhandler.h"

class Property;

// One handler per module checks the "CAC_MODE" of every channel (a slot per first pin of a
// front end, in pin order): modes above 4, modes 2 and 4 outside R2393A and R23IO_stim front
// ends, and the combinations an R2396A module allows. Other modules take only mode 0. The
// first instance to link takes over the "CAC_MODE" properties of the module's other ones.
class PropHdlrCacMode : public PropertyHandler {
public:
  static constexpr int kSlots = 4;

  PropHdlrCacMode() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

  int IsActive() const { return active_; }
  void Retire() { active_ = 0; }

private:
  ExState CheckR2396A(ConditionList& conditions) const;
  unsigned long Mode(int slot) const;
  bool Present(int slot) const { return modes_[slot] != nullptr; }
  bool ProductOnly(int slot) const { return !Present(slot) && products_[slot].length() != 0; }

  int active_ = 1;
  Property* modes_[kSlots] = {};
  Dstring products_[kSlots];
  Dstring moduleType_;
};
