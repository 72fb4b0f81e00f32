// session.cpp - connecting and disconnecting a session, and its clean end
#include "core/firmwareinterface/session.h"

#include "basetypes/conditionreport.h"
#include "hwengine/systems/resourcepool.h"
#include "hwengine/systems/system.h"
#include "hwengine/transactions/transactionengine.h"

Session::~Session() {
  ConditionList ignored;
  if (system_ != nullptr && system_->GetTransactions().GetOwner() == number_)
    system_->GetTransactions().Abort(number_, ignored);
  if (pool_.AdminCheck(number_, ignored) == 0) pool_.EndAdminTransaction(number_, ignored);
}

ExState Session::RequireSystem(System*& system) {
  system = system_;
  if (system != nullptr) return 0;
  return Report(conditions_, 2, "FWFW_NO_SYSTEM_CONNECTED");
}

ExState Session::Connect(const Dstring& name) {
  if (system_ != nullptr) {
    return Report(conditions_, 2, "FWFW_SYSTEM_CONNECTED", name);
  }
  if (const ExState begun = pool_.BeginAdminTransaction(number_); begun >= 2) {
    // The begin kept an acquisition of the pool's lock all the same; give it back.
    if (begun == 3) pool_.EndAdminTransaction(number_, conditions_);
    return begun;
  }
  System* system = nullptr;
  ExState result = pool_.ConnectLookup(name, system, number_, conditions_);
  if (result < 2) {
    TransactionEngine& transactions = system->GetTransactions();
    result = transactions.Begin(number_);
    if (result < 2) {
      result = transactions.OwnerCheck(number_, conditions_);
      transactions.End(number_, VcRcKeepRecord, conditions_);
    }
    if (result < 2) system_ = system;
  }
  pool_.EndAdminTransaction(number_, conditions_);
  return result;
}

ExState Session::Disconnect() {
  System* system = nullptr;
  if (const ExState connected = RequireSystem(system); connected != 0) return connected;
  if (const ExState begun = system->GetTransactions().Begin(number_); begun >= 2) return begun;
  const ExState step = system->GetTransactions().OwnerCheck(number_, conditions_);
  const ExState ended = system->GetTransactions().End(number_, VcRcKeepRecord, conditions_);
  system_ = nullptr;
  return ended >= 2 ? ended : step;
}
