// transactions.cpp - the deskew procedures' firmware transactions, with a failure seam for tests
#include "basetypes/conditionlistloader.h"
#include "hwengine/transactionengine.h"
#include "rigmodel/deskew.h"

namespace {

ExState Injected(ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("DESKEW_TRANSACTION_REFUSED");
  loader.ConditionDone();
  return 2;
}

}  // namespace

ExState Deskew::Begin(ConditionList& conditions) {
  const ExState state = BeginTransaction(conditions);
  if (state < 2 && failStep_ != 0 && ++transactionSteps_ == failStep_) {
    // A refused begin leaves no transaction open.
    EndTransaction(VcRcKeepRecord, conditions);
    return Injected(conditions);
  }
  return state;
}

ExState Deskew::End(VcRcMode mode, ConditionList& conditions) {
  const ExState state = EndTransaction(mode, conditions);
  if (state < 2 && failStep_ != 0 && ++transactionSteps_ == failStep_) return Injected(conditions);
  return state;
}
