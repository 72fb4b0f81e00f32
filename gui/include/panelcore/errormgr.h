// errormgr.h - the GUI's error manager: the conditions of the last refused write, as a data source
#pragma once

#include "basetypes/conditionlist.h"
#include "panelcore/vyrds.h"

// Holds one condition list; its views (the error window) hear of every change.
class ErrorMgr : public VyrDs {
public:
  ErrorMgr() = default;
  // Replaces the conditions by the given ones and notifies the views.
  void add(const ConditionList& conditions);
  // Empties the conditions and notifies the views.
  void clear();
  // The current conditions.
  const ConditionList& list() const { return mConditions; }

private:
  ConditionList mConditions;
};
