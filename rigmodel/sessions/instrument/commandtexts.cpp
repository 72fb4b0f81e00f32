// commandtexts.cpp - value-change and recall lists, command construction, quoted name lists
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "parser/parserclass.h"
#include "sessions/instrument/propertyvalues.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessadmtransactionhdlg.h"

namespace {

using ReadTexts = ExState (FirmwareInterface::*)(Dstring&, unsigned short);

// Reads the texts in a firmware transaction of their own. A begin that fails is returned
// as it is; what it left in the session is dropped, so that no later command reports it.
ExState ReadScpiTexts(ReadTexts read, Dstring& text, ConditionList& conditions) {
  // Context and firmware are looked up once, so begin, read and end reach the same firmware.
  KessCommandContext& context = *KessAdmTransActionHdlg::Current();
  FirmwareInterface& firmware = *context.firmware;
  const ExState begin = firmware.BeginTransaction(context.session);
  if (begin >= 2) {
    ConditionList dropped;
    firmware.GetConditionList(dropped, context.session);
    return begin;
  }
  // A begin state of 1 does not stop the read but is kept in the returned worst state.
  ExState result = begin;
  // The state is raised, not returned at once, so that the transaction is ended even after a
  // failed read.
  Raise(result, (firmware.*read)(text, context.session));
  Raise(result, firmware.EndTransaction(VcRcNewRecord, context.session));
  // Fetched once after the end, so the list covers begin, read and end together.
  if (result != 0) firmware.GetConditionList(conditions, context.session);
  return result;
}

}  // namespace

// For callers without an open transaction; GetSCPIstringsVC is the form that works inside one.
ExState KessAdmTransActionHdlg::QuerySCPIstringsVC(Dstring& text, ConditionList& conditions) {
  return ReadScpiTexts(&FirmwareInterface::GetSCPIstringsVC, text, conditions);
}

ExState KessAdmTransActionHdlg::QuerySCPIstringsRC(Dstring& text, ConditionList& conditions) {
  return ReadScpiTexts(&FirmwareInterface::GetSCPIstringsRC, text, conditions);
}

// Two names A and B become "A","B" with no space after the comma. An empty list leaves out
// unchanged, so the caller decides what it holds then.
void KessAdmTransActionHdlg::JoinQuotedList(const DstringList& names, Dstring& out) {
  if (names.length() == 0) return;
  Dstring joined;
  for (unsigned long i = 0; i < names.length(); ++i) {
    if (i != 0) joined += ',';
    joined += '"';
    joined += names[i];
    joined += '"';
  }
  out = joined;
}

// The first header item is the handle and the rest are the arguments: a header of "H" and 5
// reaches the parser as handle "H" with the single argument 5. An empty header gives an empty
// handle.
ExState KessAdmTransActionHdlg::ConstructCommand(ParserClass* parser, int opCode, int subCode,
                                                 DataParcel header, Dstring& out,
                                                 ConditionList& conditions) {
  Dstring handle;
  if (header.length() != 0) {
    FirstText(header, handle);
    // Must follow the reading of the handle, and leaves only the arguments for the parser.
    header.remove(0);
  }
  const Dstring text =
      parser != nullptr ? parser->ConstructCommand(handle, opCode, subCode, header, 0) : Dstring();
  // A missing parser and a command the parser cannot build both end here; out is written only on
  // success.
  if (text.length() == 0) return Refuse(conditions, "KESS_ADM_INVALID_COMMAND");
  out = text;
  return 0;
}
