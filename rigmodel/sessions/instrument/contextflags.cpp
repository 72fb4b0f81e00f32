// contextflags.cpp - the requests that queued commands raise for the end of their transaction
#include "basetypes/dataparcel.h"
#include "sessions/instrument/propertyvalues.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessadmtransactionhdlg.h"

void KessAdmTransActionHdlg::SetContextFlag() { Current()->firmwareTransaction = 1; }

void KessAdmTransActionHdlg::RequestClockFromInput() { Current()->clockFromInput = 1; }

void KessAdmTransActionHdlg::RequestClockReferenceDetect() { Current()->clockReferenceDetect = 1; }

void KessAdmTransActionHdlg::RequestStart() { Current()->startRequested = 1; }

void KessAdmTransActionHdlg::RequestStop() { Current()->stopRequested = 2; }

void KessAdmTransActionHdlg::RequestPause() { Current()->pause = 2; }

void KessAdmTransActionHdlg::SetContextBit() { Current()->restrictions |= 1u; }

ExState KessAdmTransActionHdlg::RequireNotHalted(const Dstring& property, const Dstring& signal,
                                                 ConditionList& conditions) {
  DataParcel value;
  const ExState state = GetProperty(property, signal, value, conditions);
  double number = 0.0;
  if (state < 2 && FirstNumber(value, number) && number == 0.0) Current()->restrictions |= 2u;
  return state;
}

ExState KessAdmTransActionHdlg::RequestPauseIf(const Dstring& property, const Dstring& signal,
                                               ConditionList& conditions) {
  if (Current()->pause == 2) return 0;
  DataParcel value;
  const ExState state = GetProperty(property, signal, value, conditions);
  if (state >= 2) return state;
  double number = 0.0;
  if (FirstNumber(value, number) && number != 0.0) Current()->pause = 2;
  return 0;
}

void KessAdmTransActionHdlg::SetSequenceChanged() { Current()->sequenceChanged = 1; }

void KessAdmTransActionHdlg::ClearSequenceChanged() { Current()->sequenceChanged = 0; }

int KessAdmTransActionHdlg::IsSequenceChanged() { return Current()->sequenceChanged; }
