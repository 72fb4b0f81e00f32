// vyrinstkess.cpp - the instrument application's implicit transaction and op-code dispatch
#include "rigmodel/vyrinstkess.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "sessions/instrument/opcodegroups.h"
#include "sessions/meta/owncopy.h"
#include "parser/parserclass.h"
#include "rigmodel/dirtyflaglist.h"
#include "rigmodel/kessadmstorcl.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kesssegeditadmin.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kesstransactionhdlg.h"

namespace {

constexpr int kApplicationOpCode = 31;  // IDN?, OPC?, DFLag?, SYSTem:RESource?
constexpr int kStoreRecallOpCode = 7;
constexpr int kFirmwareOpCode = 25;
constexpr int kErrorOpCode = 37;          // SYSTem:ERRor?
constexpr int kSegmentQueryOpCode = 34;   // the segment editor has no set commands under it
constexpr int kIdentitySubCode = 1;
constexpr int kOperationCompleteSubCode = 2;
constexpr int kDirtyFlagsSubCode = 3;
constexpr int kResourceSubCode = 4;
constexpr int kTouchedSubCode = 2;        // MMEMory:SETTing:TOUChed?
constexpr unsigned long kForcedRead = 5;  // FORCe of a firmware-property query

const char* const kKessIdentity = "Velmora Technologies,R2340A,0,Rev. 5.69";
const char* const kDirtyFlagsName = "dirty-flag list";

// One implicit transaction per thread, whichever instrument application it runs in, and the
// number of set commands accepted into it.
thread_local bool implicitOpen = false;
thread_local int setCount = 0;

int Refuse(ConditionList& conditions, const char* token, int result) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionDone();
  return result;
}

// Set commands that change the instrument's state as the other handles see it, and touch the
// setting: all but the module tests, the power-on report and the profile values of the
// configuration, and the diagnosis.
bool MarksDirtyFlags(int opcode, int subcode) {
  if (opcode == 28 && (subcode == 1 || subcode == 3 || subcode == 4 || subcode == 89))
    return false;
  return opcode < 18 || opcode > 22;
}

bool IsForcedRead(DataParcel& arguments) {
  return arguments.length() > 0 && arguments[0].ValueType() == DIuintT &&
         arguments[0].u() == kForcedRead;
}

// Moves the session's conditions into the list when the call did not simply succeed.
ExState Reported(ExState state, FirmwareInterface& firmware, unsigned short session,
                 ConditionList& conditions) {
  if (state != 0) firmware.GetConditionList(conditions, session);
  return state;
}

}  // namespace

unsigned long VyrInstKess::GetAppData() { return applicationValue_; }

void VyrInstKess::SetAppData(unsigned long data) { applicationValue_ = data; }

void VyrInstKess::SetHandler(KessHandlerGroup group, KessAdmTransActionHdlg* handler) {
  handlers_[static_cast<int>(group)] = handler;
  InitCommandContext();
}

void VyrInstKess::SetDirtyFlagList(DirtyFlagList* dirtyFlags) { dirtyFlags_ = dirtyFlags; }

int VyrInstKess::BeginTransaction(int client) {
  if (implicitOpen) return Refuse(*ClientErrors(client), "KESS_INTERNAL_TRANSACTION", 1);
  implicitOpen = true;
  setCount = 0;
  return 0;
}

int VyrInstKess::CompleteTransaction(int client, const Dstring& handleName) {
  int result = 0;
  if (!implicitOpen) {
    result = Refuse(*ClientErrors(client), "KESS_INTERNAL_TRANSACTION", 1);
  } else {
    if (setCount >= 1) {
      KessAdmTransActionHdlg::SetCurrent(context_.get());
      if (transactionHandler_->End(handleName, *ClientErrors(client)) != 0) result = 1;
    }
    implicitOpen = false;
    setCount = 0;
  }
  ReleaseHold();
  return result;
}

void VyrInstKess::AbortTransaction(int) {
  if (implicitOpen) {
    if (setCount > 0) {
      // What the abort reports is of no use to the client, whose message failed already.
      ConditionList scratch;
      KessAdmTransActionHdlg::SetCurrent(context_.get());
      transactionHandler_->Abort(scratch);
    }
    implicitOpen = false;
    setCount = 0;
  }
  ReleaseHold();
}

int VyrInstKess::Set(int client, int flag, int opcode, int subcode, int,
                     DataParcel& suffixValues, DataParcel& arguments) {
  const Dstring& handle = suffixValues[0].s();
  const int gate = GateSet(client, flag, opcode, subcode, handle);
  if (gate != 0) return gate < 0 ? gate : 0;
  // The hold stays with the thread until the message's transaction completes or aborts.
  ConditionList& conditions = *ClientErrors(client);
  KessAdmTransActionHdlg::SetCurrent(context_.get());
  if (setCount == 0 && transactionHandler_->Begin(conditions) != 0) return 1;
  ++setCount;
  if (MarksDirtyFlags(opcode, subcode)) {
    storeRecall_->SetTouched(1);
    if (dirtyFlags_ != nullptr) dirtyFlags_->Mark(handle, opcode, subcode);
  }
  return DispatchSet(opcode, subcode, suffixValues, arguments, conditions);
}

int VyrInstKess::DispatchSet(int opcode, int subcode, DataParcel& suffixValues,
                             DataParcel& arguments, ConditionList& conditions) {
  KessHandlerGroup group;
  if (SetGroupOf(opcode, group))
    return HandlerSet(group, opcode, subcode, suffixValues, arguments, conditions);
  if (opcode == kSegmentQueryOpCode) return 0;
  return Refuse(conditions, "KSES_INVALID_FUNTION_OP_CODE", 1);
}

int VyrInstKess::HandlerSet(KessHandlerGroup group, int opcode, int subcode,
                            DataParcel& suffixValues, DataParcel& arguments,
                            ConditionList& conditions) {
  KessAdmTransActionHdlg* handler = handlers_[static_cast<int>(group)];
  if (handler == nullptr) return RefuseUnavailable(HandlerName(group), opcode, subcode, conditions);
  return handler->SetCommand(opcode, subcode, suffixValues, arguments, conditions) != 0 ? 1 : 0;
}

int VyrInstKess::Query(int client, int flag, int opcode, int subcode, int,
                       DataParcel& suffixValues, DataParcel& arguments, DataParcel& output) {
  Dstring holder;
  const int gate = GateQuery(client, flag, opcode, subcode, suffixValues[0].s(), holder);
  if (gate < 0) return gate;
  if (gate > 0) {
    output.append(DataItem(holder));
    return 0;
  }
  KessAdmTransActionHdlg::SetCurrent(context_.get());
  context_->client = client;
  const int result = DispatchQuery(client, opcode, subcode, suffixValues, arguments, output,
                                   *ClientErrors(client));
  ReleaseHold();
  return result;
}

int VyrInstKess::DispatchQuery(int client, int opcode, int subcode, DataParcel& suffixValues,
                               DataParcel& arguments, DataParcel& output,
                               ConditionList& conditions) {
  const Dstring& handle = suffixValues[0].s();
  switch (opcode) {
    case kApplicationOpCode:
      if (subcode == kDirtyFlagsSubCode) {
        if (dirtyFlags_ == nullptr)
          return RefuseUnavailable(kDirtyFlagsName, opcode, subcode, conditions);
        return dirtyFlags_->Query(handle, output, conditions) != 0 ? 1 : 0;
      }
      if (subcode == kResourceSubCode) {
        // A copy of its own: the answer is formatted after the hold is given up.
        output.append(DataItem(OwnCopy(allocatedSystem_)));
        return 0;
      }
      return AnswerIdnOpc(subcode, output, conditions) != 0 ? 1 : 0;
    case kErrorOpCode:
      PopError(client, output);
      return 0;
    case kStoreRecallOpCode:
      // TOUChed? answers the touched mark that the store-and-recall handler keeps.
      if (subcode == kTouchedSubCode) {
        output.append(DataItem(static_cast<unsigned long>(storeRecall_->GetTouched())));
        return 0;
      }
      break;
    case kFirmwareOpCode: {
      const int result = HandlerQuery(KessHandlerGroup::Firmware, opcode, subcode, suffixValues,
                                      arguments, output, conditions);
      // A forced read may have changed what the other handles see.
      if (result == 0 && dirtyFlags_ != nullptr && IsForcedRead(arguments))
        dirtyFlags_->Mark(handle, opcode, subcode);
      return result;
    }
  }
  KessHandlerGroup group;
  if (QueryGroupOf(opcode, group))
    return HandlerQuery(group, opcode, subcode, suffixValues, arguments, output, conditions);
  return Refuse(conditions, "KSES_INVALID_FUNTION_OP_CODE", 1);
}

int VyrInstKess::HandlerQuery(KessHandlerGroup group, int opcode, int subcode,
                              DataParcel& suffixValues, DataParcel& arguments,
                              DataParcel& output, ConditionList& conditions) {
  KessAdmTransActionHdlg* handler = handlers_[static_cast<int>(group)];
  if (handler == nullptr) return RefuseUnavailable(HandlerName(group), opcode, subcode, conditions);
  return handler->QueryCommand(opcode, subcode, suffixValues, arguments, output, conditions) != 0
             ? 1
             : 0;
}

ExState VyrInstKess::AnswerIdnOpc(int subcode, DataParcel& output, ConditionList& conditions) {
  if (subcode == kIdentitySubCode) {
    // Kept per thread: copies of a Dstring share a counter that only one thread may touch.
    static thread_local const Dstring identity(kKessIdentity);
    output.append(DataItem(identity));
    return 0;
  }
  if (subcode == kOperationCompleteSubCode) return AnswerOpc(output, conditions);
  return Refuse(conditions, "KSES_INVALID_FUNTION_SUB_OP_CODE", 2);
}

// OPC? writes the operation-complete property of clock group 1's clock module signal in a
// firmware transaction of its own, which waits for the modules; then it answers 1.
ExState VyrInstKess::AnswerOpc(DataParcel& output, ConditionList& conditions) {
  KessConfiguration* configuration = context_->configuration;
  if (configuration == nullptr || configuration->GetEntryCount() == 0) {
    return RefuseUnavailable(HandlerName(KessHandlerGroup::Configuration), kApplicationOpCode,
                             kOperationCompleteSubCode, conditions);
  }
  ExState worst = Reported(firmware_->BeginTransaction(session_), *firmware_, session_, conditions);
  if (worst >= 2) return worst;
  DataParcel value;
  value.append(DataItem(0ul));
  worst = std::max(worst, Reported(firmware_->SetProperty(prName_OPC,
                                                          configuration->GetEntryString(0, 0),
                                                          value, session_),
                                   *firmware_, session_, conditions));
  worst = std::max(worst, Reported(firmware_->EndTransaction(VcRcKeepRecord, session_),
                                   *firmware_, session_, conditions));
  if (worst < 2) output.append(DataItem(1ul));
  return worst;
}

int VyrInstKess::CallRequest(RequestMode mode, int client, int flag, int opcode, int subcode,
                             DataParcel& suffixValues, Dstring& text) {
  const int gate = GateSet(client, flag, opcode, subcode, suffixValues[0].s());
  if (gate != 0) return gate < 0 ? gate : 0;
  KessAdmTransActionHdlg::SetCurrent(context_.get());
  ConditionList& conditions = *ClientErrors(client);
  KessHandlerGroup group;
  int result = 0;
  switch (RequestGroupOf(mode, opcode, group)) {
    case RequestTarget::Nothing:
      break;
    case RequestTarget::Handler:
      if (KessAdmTransActionHdlg* handler = handlers_[static_cast<int>(group)])
        result = handler->AnswerRequest(mode, opcode, subcode, suffixValues, text, conditions) != 0
                     ? 1
                     : 0;
      else
        result = RefuseUnavailable(HandlerName(group), opcode, subcode, conditions);
      break;
    case RequestTarget::Unknown:
      result = Refuse(conditions,
                      mode == RequestMode::ValueChange   ? "KSES_VC_INVALID_FUNTION_OP_CODE"
                      : mode == RequestMode::RangeChange ? "KSES_RC_INVALID_FUNTION_OP_CODE"
                                                         : "KSES_SR_INVALID_FUNTION_OP_CODE",
                      1);
      break;
  }
  ReleaseHold();
  return result;
}

int VyrInstKess::CallVC(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
                        Dstring& text) {
  return CallRequest(RequestMode::ValueChange, client, flag, opcode, subcode, suffixValues, text);
}

int VyrInstKess::CallRC(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
                        Dstring& text) {
  return CallRequest(RequestMode::RangeChange, client, flag, opcode, subcode, suffixValues, text);
}

int VyrInstKess::CallSR(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
                        Dstring& text) {
  return CallRequest(RequestMode::SuffixRange, client, flag, opcode, subcode, suffixValues, text);
}

void VyrInstKess::CloseSegmentEditors(const Dstring& handle) {
  if (segmentEditor_ == nullptr) return;
  KessAdmTransActionHdlg::SetCurrent(context_.get());
  segmentEditor_->CloseEditorsOfHandle(handle);
}

int VyrInstKess::ReleaseHandle(int client, const Dstring& handle, ConditionList& conditions) {
  CloseSegmentEditors(handle);
  DropErrorList(client);
  KessConfiguration::ForgetPinRuns(client);
  return GetParser()->UnregisterApplicationHandle(client, handle, conditions);
}

void VyrInstKess::ForgetHandle(int client, const Dstring& handle) {
  CloseSegmentEditors(handle);
  DropErrorList(client);
  KessConfiguration::ForgetPinRuns(client);
  if (dirtyFlags_ != nullptr) dirtyFlags_->Remove(client, handle);
}

void VyrInstKess::AddHandle(int client, const Dstring& handle) {
  if (dirtyFlags_ != nullptr) dirtyFlags_->Register(client, handle);
}
