// vyrinstkess.cpp - the instrument application's implicit transaction and op-code dispatch
#include "rigmodel/vyrinstkess.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "parser/parserclass.h"

namespace {

// Answers the few queries that the instrument application serves itself and refuses the set and
// mode calls that the gate lets through. The gate is asked first: a negative result goes back to
// the caller, a positive one means that the call is already dealt with, and zero lets it go on
// here under a hold. Query and CallMode release that hold themselves, whereas Set leaves it to
// CompleteTransaction or AbortTransaction. Those two also clear the thread's transaction flag,
// which BeginTransaction sets.
constexpr int kApplicationOpCode = 31;  // IDN?, SYSTem:RESource?
constexpr int kErrorOpCode = 37;        // SYSTem:ERRor?
constexpr int kIdentitySubCode = 1;
constexpr int kResourceSubCode = 4;

const char* const kIdentity = "Velmora Technologies,R2340A,0,Rev. 5.69";

// One implicit transaction per thread, whichever instrument application it runs in.
thread_local bool implicitOpen = false;

int Refuse(ConditionList& conditions, const char* token, int result) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionDone();
  return result;
}

}  // namespace

unsigned long VyrInstKess::GetAppData() { return applicationValue_; }

void VyrInstKess::SetAppData(unsigned long data) { applicationValue_ = data; }

int VyrInstKess::BeginTransaction(int client) {
  // A second begin on the same thread is refused with 1 and leaves the open transaction open.
  if (implicitOpen) return Refuse(*ClientErrors(client), "KESS_INTERNAL_TRANSACTION", 1);
  implicitOpen = true;
  return 0;
}

int VyrInstKess::CompleteTransaction(int client, const Dstring&) {
  int result = 0;
  // Even without an open transaction the flag is cleared and the hold released after the refusal,
  // so that no hold of an earlier Set stays behind.
  if (!implicitOpen) result = Refuse(*ClientErrors(client), "KESS_INTERNAL_TRANSACTION", 1);
  implicitOpen = false;
  ReleaseHold();
  return result;
}

void VyrInstKess::AbortTransaction(int) {
  implicitOpen = false;
  ReleaseHold();
}

int VyrInstKess::Set(int client, int flag, int opcode, int subcode, int,
                     DataParcel& suffixValues, DataParcel&) {
  const int gate = GateSet(client, flag, opcode, subcode, suffixValues[0].s());
  if (gate != 0) return gate < 0 ? gate : 0;
  // The hold stays with the thread until the message's transaction completes or aborts.
  return Refuse(*ClientErrors(client), "KSES_INVALID_FUNTION_OP_CODE", 1);
}

int VyrInstKess::Query(int client, int flag, int opcode, int subcode, int,
                       DataParcel& suffixValues, DataParcel&, DataParcel& output) {
  Dstring holder;
  const int gate = GateQuery(client, flag, opcode, subcode, suffixValues[0].s(), holder);
  if (gate < 0) return gate;
  // A positive gate has put the answer into holder, and no hold is released on this way out.
  if (gate > 0) {
    output.append(DataItem(holder));
    return 0;
  }
  ConditionList& conditions = *ClientErrors(client);
  int result = 0;
  switch (opcode) {
    case kApplicationOpCode:
      if (subcode == kResourceSubCode) {
        output.append(DataItem(allocatedSystem_));
      } else {
        // Sub codes other than 4 end up here; AnswerIdnOpc accepts 1 alone and refuses the rest
        // with 2.
        result = AnswerIdnOpc(subcode, output, conditions);
      }
      break;
    case kErrorOpCode:
      PopError(client, output);
      break;
    default:
      result = Refuse(conditions, "KSES_INVALID_FUNTION_OP_CODE", 1);
      break;
  }
  // Every branch of the switch arrives here, refusals included; a return from inside it would keep
  // the hold.
  ReleaseHold();
  return result;
}

ExState VyrInstKess::AnswerIdnOpc(int subcode, DataParcel& output, ConditionList& conditions) {
  if (subcode != kIdentitySubCode) return Refuse(conditions, "KSES_INVALID_FUNTION_SUB_OP_CODE", 2);
  output.append(DataItem(Dstring(kIdentity)));
  return 0;
}

// CallVC, CallRC and CallSR differ in the refusal token alone. Unlike Set, the hold ends with the
// call.
int VyrInstKess::CallMode(int client, int flag, int opcode, int subcode,
                          DataParcel& suffixValues, const char* refusal) {
  const int gate = GateSet(client, flag, opcode, subcode, suffixValues[0].s());
  if (gate != 0) return gate < 0 ? gate : 0;
  const int result = Refuse(*ClientErrors(client), refusal, 1);
  ReleaseHold();
  return result;
}

int VyrInstKess::CallVC(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
                        Dstring&) {
  return CallMode(client, flag, opcode, subcode, suffixValues, "KSES_VC_INVALID_FUNTION_OP_CODE");
}

int VyrInstKess::CallRC(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
                        Dstring&) {
  return CallMode(client, flag, opcode, subcode, suffixValues, "KSES_RC_INVALID_FUNTION_OP_CODE");
}

int VyrInstKess::CallSR(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
                        Dstring&) {
  return CallMode(client, flag, opcode, subcode, suffixValues, "KSES_SR_INVALID_FUNTION_OP_CODE");
}

int VyrInstKess::ReleaseHandle(int client, const Dstring& handle, ConditionList& conditions) {
  // The client's error list goes first; what the parser has to report goes into the list that the
  // caller passes.
  DropErrorList(client);
  return GetParser()->UnregisterApplicationHandle(client, handle, conditions);
}

void VyrInstKess::ForgetHandle(int client, const Dstring&) { DropErrorList(client); }

void VyrInstKess::AddHandle(int, const Dstring&) {}
