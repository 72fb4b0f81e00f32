// neighbours.cpp - the process's table of the models and windows built above the core library,
// and the plain paths the start-up takes when an entry is empty
#include "panelcore/neighbours.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "panelcore/frontdeskinst.h"
#include "startupsteps.h"

namespace panelcore {

Neighbours& GetNeighbours() {
  static Neighbours table;
  return table;
}

int InitNumLoopLevels(ConditionList& conditions) {
  const Neighbours& neighbours = GetNeighbours();
  return neighbours.initNumLoopLevels != nullptr ? neighbours.initNumLoopLevels(conditions) : 1;
}

int SendOnHandle(const Dstring& tail, Dstring& answer, ConditionList& conditions) {
  return FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + tail, answer, conditions);
}

}  // namespace panelcore
