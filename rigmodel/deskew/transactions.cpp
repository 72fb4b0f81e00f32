// transactions.cpp - the deskew procedures' firmware transactions, with a failure seam for tests
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/deskew.h"
#include "sessions/instrument/propertyvalues.h"

ExState Deskew::Begin(ConditionList& conditions) {
  const ExState state = BeginTransaction(conditions);
  if (state < 2 && failStep_ != 0 && ++transactionSteps_ == failStep_) {
    // A refused begin leaves no transaction open.
    EndTransaction(VcRcKeepRecord, conditions);
    return Refuse(conditions, "DESKEW_TRANSACTION_REFUSED");
  }
  return state;
}

ExState Deskew::End(VcRcMode mode, ConditionList& conditions) {
  const ExState state = EndTransaction(mode, conditions);
  if (state < 2 && failStep_ != 0 && ++transactionSteps_ == failStep_) return Refuse(conditions, "DESKEW_TRANSACTION_REFUSED");
  return state;
}
