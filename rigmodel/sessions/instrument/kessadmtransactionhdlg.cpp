// kessadmtransactionhdlg.cpp - what the handler base gives when a handler adds nothing
#include "rigmodel/kessadmtransactionhdlg.h"

#include "sessions/instrument/opcodegroups.h"

TransActionHdlg::~TransActionHdlg() = default;

KessAdmTransActionHdlg::~KessAdmTransActionHdlg() = default;

ExState KessAdmTransActionHdlg::StoreToSetting(STSetting*, ConditionList&) { return 0; }

ExState KessAdmTransActionHdlg::RecallFromSetting(const Dstring&, STSetting*, ConditionList&) {
  return 0;
}

ExState KessAdmTransActionHdlg::RegisterScpiStrings(const Dstring&, ConditionList&) { return 0; }

ExState KessAdmTransActionHdlg::StartUp(const Dstring&, ConditionList&) { return 0; }

ExState KessAdmTransActionHdlg::AnswerRequest(RequestMode mode, int opCode, int subCode,
                                              DataParcel&, Dstring&, ConditionList& conditions) {
  const char* request = mode == RequestMode::ValueChange   ? "value-change answer"
                        : mode == RequestMode::RangeChange ? "range-change answer"
                                                           : "suffix-range answer";
  RefuseUnavailable(request, opCode, subCode, conditions);
  return 2;
}
