// outputlevelhandler.cpp - base of the handlers that check a generator output's levels and termination
#include "drivers/shared/outputlevelhandler.h"

ExState OutputLevelHandler::LinkOutputRows(std::initializer_list<PropertySlot> more,
                                           ConditionList& conditions) {
  if (const ExState found = GetOwnProperties(*this,
                                             {{"HIL", &high_},
                                              {"LOL", &low_},
                                              {"TERM_VOLT", &termVoltage_},
                                              {"TERM_RESIST", &termResist_},
                                              {"DIFF_RESIST", &diffResist_},
                                              {"TERM_CONFIG", &termConfig_}},
                                             conditions);
      found >= 2)
    return found;
  return GetOwnProperties(*this, more, conditions);
}
