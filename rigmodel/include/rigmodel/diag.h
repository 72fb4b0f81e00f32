// diag.h - the diagnosis handler: service access to registers, blocks and module properties
#pragma once

#include "rigmodel/kessadmtransactionhdlg.h"

// The handler of op codes 18 to 22, the `:DIAGnosis` branch of service work on the hardware:
// 18 the firmware's module I/O behaviour, the service path and the logical addresses; 19
// block and complex transfers and 20 register access by logical address, both through the
// firmware's direct module access outside any property transaction; 21 and 22 diagnostic
// properties of modules and connectors inside the program message's firmware transaction.
// At start-up it registers the command texts of every diagnostic property the modules have.
//   Diag diagnosis;
//   application.SetHandler(KessHandlerGroup::Diagnostics, &diagnosis);
class Diag : public KessAdmTransActionHdlg {
public:
  ExState ExecuteItem(TransActionItem* item, ConditionList& conditions) override;
  ExState CheckItem(TransActionItem* item, ConditionList& conditions) override;
  ExState SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                     ConditionList& conditions) override;
  ExState QueryCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                       DataParcel& output, ConditionList& conditions) override;
  ExState RegisterScpiStrings(const Dstring& handle, ConditionList& conditions) override;
  // Start-up: the command texts of the diagnostic properties.
  ExState StartUp(const Dstring& handle, ConditionList& conditions) override;
  // VC and RC of ops 18 to 22, SR of ops 21 and 22.
  ExState AnswerRequest(RequestMode mode, int opCode, int subCode, DataParcel& suffixes,
                        Dstring& text, ConditionList& conditions) override;

  // The pin of a module or connector command (node: handle, clock group, module[, connector
  // [, delay suffix]]) and its delay suffix (0 without one).
  ExState ResolveDiagPin(const DataParcel& node, Dstring& pin, unsigned long& delay,
                         ConditionList& conditions) const;
  // Logical address 1 to 255 and, with a register in the node, register 0 to 511.
  static ExState CheckLaddRange(const DataParcel& node, ConditionList& conditions);
  // The highest value of the first suffix that the request asks for.
  ExState CheckSuffixRange(const DataParcel& node, Dstring& text,
                           ConditionList& conditions) const;

private:
  ExState ExecuteModuleItem(int subCode, const DataParcel& node, DataParcel& data,
                            ConditionList& conditions);
  ExState ExecuteConnectorItem(int subCode, const DataParcel& node, DataParcel& data,
                               ConditionList& conditions);
  ExState DirectAccess(int opCode, int subCode, const DataParcel& node, const DataParcel& data,
                       ConditionList& conditions);
  ExState QueryIoDrivers(const DataParcel& data, DataParcel& output, ConditionList& conditions);
  ExState QueryDirect(int opCode, int subCode, const DataParcel& node, const DataParcel& data,
                      DataParcel& output, ConditionList& conditions);
  ExState QueryModule(int subCode, const DataParcel& node, const DataParcel& data,
                      DataParcel& output, ConditionList& conditions);
  ExState QueryConnector(int subCode, const DataParcel& node, const DataParcel& data,
                         DataParcel& output, ConditionList& conditions);
};
