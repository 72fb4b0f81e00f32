// kessadmtransactionhdlg.cpp - what the handler base gives when a handler adds nothing
#include "rigmodel/kessadmtransactionhdlg.h"

TransActionHdlg::~TransActionHdlg() = default;

KessAdmTransActionHdlg::~KessAdmTransActionHdlg() = default;

ExState KessAdmTransActionHdlg::StoreToSetting(STSetting*, ConditionList&) { return 0; }

ExState KessAdmTransActionHdlg::RecallFromSetting(const Dstring&, STSetting*, ConditionList&) {
  return 0;
}

ExState KessAdmTransActionHdlg::RegisterScpiStrings(const Dstring&, ConditionList&) { return 0; }

ExState KessAdmTransActionHdlg::StartUp(const Dstring&, ConditionList&) { return 0; }

int KessAdmTransActionHdlg::FindPropertyRow(const Dstring&, int, int, const Dstring&) const {
  return -1;
}
