// conditionlist.cpp - ConditionList dump
#include "basetypes/conditionlist.h"

void ConditionList::dump() const {
  dumpAs("Class ConditionList: ", "%d. element: \n",
         [](const Condition& condition) { condition.message.dump(); });
}
