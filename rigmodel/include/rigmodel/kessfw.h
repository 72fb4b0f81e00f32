// kessfw.h - the connector-property handler: one firmware property of one module connector
#pragma once

#include "rigmodel/kessadmtransactionhdlg.h"

// The handler of op code 25, [:CGRoup<n>]:MODule<n>:CONNector<n>...: sub codes 0 to 104 set
// or read the property of that row of the connector table on the connector's pin (or its
// ".CLKOUT"/".AUXOUT" signal), 105 to 209 the attribute text of row sub - 105. Sets queue and
// run in the program message's firmware transaction; queries answer at once.
class KessFw : public KessAdmTransActionHdlg {
public:
  ExState ExecuteItem(TransActionItem* item, ConditionList& conditions) override;
  ExState CheckItem(TransActionItem* item, ConditionList& conditions) override;
  ExState SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                     ConditionList& conditions) override;
  ExState QueryCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                       DataParcel& output, ConditionList& conditions) override;
  // VC and RC of op code 25.
  ExState AnswerRequest(RequestMode mode, int opCode, int subCode, DataParcel& suffixes,
                        Dstring& text, ConditionList& conditions) override;

  // Refuses the cable (or zero) adjustments of the connector (input: handle, clock group,
  // module, connector) while a use case locks them; the deskew measurements share the rule.
  static ExState CheckAdjustmentLock(bool cable, const DataParcel& input,
                                     ConditionList& conditions);

private:
  // Refuses a new multiplexer factor on a connector whose terminal belongs to a data port.
  ExState CheckMuxChange(const Dstring& pin, const DataParcel& value, ConditionList& conditions);
};
