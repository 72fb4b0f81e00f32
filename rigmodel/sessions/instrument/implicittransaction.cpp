// implicittransaction.cpp - begin, abort and end of the implicit transaction of a context
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "sessions/instrument/centralsignals.h"
#include "sessions/instrument/clockconsistency.h"
#include "hwengine/exportednames.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "sessions/instrument/propertyvalues.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessadmtransactionhdlg.h"

namespace {

// "RUN_STATE" of a halted system.
constexpr double kRunStateHalted = 4.0;

// Drops the firmware transaction of the context; what it reports is of no use to the client,
// but it must not stay in the session for the next command to report.
void DropFirmwareTransaction(KessCommandContext& context) {
  ConditionList dropped;
  if (context.firmware->AbortTransaction(context.session) != 0)
    context.firmware->GetConditionList(dropped, context.session);
}

// What End refuses before anything executes: commands restricted to a stopped system while
// the model runs it, or to a system that is not halted while it is.
ExState CheckRestrictions(const KessCommandContext& context, ConditionList& conditions) {
  if (context.running != 0 && (context.restrictions & 1u) != 0)
    return Refuse(conditions, "KESS_ADM_INVALID_COMMAND_IN_RUN_STATE");
  if (context.running == 1 && (context.restrictions & 2u) != 0) {
    DataParcel value;
    const ExState state = KessAdmTransActionHdlg::GetProperty(
        prNameRunState, CentralSignalName(kClockModuleSignal), value, conditions);
    if (state >= 2) return state;
    double runState = 0.0;
    if (FirstNumber(value, runState) && runState == kRunStateHalted)
      return Refuse(conditions, "KESS_ADM_INVALID_COMMAND_WHILE_HALTED");
  }
  return 0;
}

// The items' passes inside the firmware transaction, with the clock consistency between
// them; the firmware checks the changed values before the second pass and commits after it.
ExState ExecuteAndCheck(KessCommandContext& context, ConditionList& conditions) {
  ExState result = KessAdmTransActionHdlg::ExecuteQueuedItems(conditions);
  if (result >= 2) return result;
  if (context.clockFromInput || context.clockReferenceDetect)
    Raise(result, KeepClockConsistent(context, conditions));
  if (result >= 2) return result;
  if (context.firmwareTransaction) {
    const ExState check = context.firmware->CheckTransaction(context.session);
    if (check != 0) context.firmware->GetConditionList(conditions, context.session);
    if (Raise(result, check) >= 2) return result;
  }
  Raise(result, KessAdmTransActionHdlg::CheckQueuedItems(conditions));
  if (result < 2 && context.firmwareTransaction)
    Raise(result, KessAdmTransActionHdlg::EndTransaction(VcRcNewRecord, conditions));
  if (result >= 2 && conditions.length() == 0)
    Refuse(conditions, "KESS_ADM_SERIOUS_EXECUTE_ERROR");
  return result;
}

// Back to idle: the items go, and every request of the transaction with them.
void CloseTransaction(KessCommandContext& context) {
  KessAdmTransActionHdlg::ReleaseQueuedItems();
  context.transactionOpen = 0;
  context.firmwareTransaction = 0;
  context.clockFromInput = 0;
  context.clockReferenceDetect = 0;
  context.startRequested = 0;
  context.stopRequested = 0;
  context.pause = 0;
  context.restrictions = 0;
}

// Closes the transaction however End leaves, also when a handler throws.
class ClosingScope {
public:
  explicit ClosingScope(KessCommandContext& context) : context_(context) {}
  ~ClosingScope() { CloseTransaction(context_); }
  ClosingScope(const ClosingScope&) = delete;
  ClosingScope& operator=(const ClosingScope&) = delete;

private:
  KessCommandContext& context_;
};

}  // namespace

ExState KessAdmTransActionHdlg::Begin(ConditionList&) {
  Current()->transactionOpen = 1;
  return 0;
}

ExState KessAdmTransActionHdlg::Abort(ConditionList& conditions) {
  KessCommandContext& context = *Current();
  if (context.transactionOpen == 0) return 0;
  const int firmwareTransaction = context.firmwareTransaction;
  CloseTransaction(context);
  if (!firmwareTransaction) return 0;
  const ExState state = context.firmware->AbortTransaction(context.session);
  if (state > 0) context.firmware->GetConditionList(conditions, context.session);
  return state;
}

ExState KessAdmTransActionHdlg::End(const Dstring& handle, ConditionList& conditions) {
  KessCommandContext& context = *Current();
  if (context.transactionOpen == 0) return 0;
  const ClosingScope closing(context);
  ExState result = CheckRestrictions(context, conditions);
  if (result < 2) Raise(result, PauseForExecution(conditions));
  if (result < 2 && context.firmwareTransaction) Raise(result, BeginTransaction(conditions));
  if (result < 2) {
    Raise(result, ExecuteAndCheck(context, conditions));
    if (result >= 2 && context.firmwareTransaction) DropFirmwareTransaction(context);
    Raise(result, ResumeAfterExecution(handle, result, conditions));
  }
  return result;
}
