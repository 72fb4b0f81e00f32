// errormgr.cpp - the error manager's conditions, replaced or emptied with a notification
#include "panelcore/errormgr.h"

void ErrorMgr::add(const ConditionList& conditions) {
  mConditions = conditions;
  ConditionList own;
  Update(own, 0);
}

void ErrorMgr::clear() {
  mConditions.remove();
  ConditionList own;
  Update(own, 0);
}
