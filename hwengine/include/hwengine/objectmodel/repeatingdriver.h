// repeatingdriver.h - a driver whose first step is the same as each step after it
#pragma once

#include "basetypes/exstate.h"

class ConditionList;

// Execute runs GoAgain: the subclass writes one step in GoAgain and answers non-zero while
// the module wants it again (busy, or more to write):
//   class HwDrvDelCtrl : public RepeatingDriver<HardwareDriver> { ... GoAgain ... };
template <class Base>
class RepeatingDriver : public Base {
public:
  using Base::Base;

  int Execute(ExState& worst, ConditionList& conditions) override {
    return this->GoAgain(worst, conditions);
  }
};
