// kessadmstorcl.h - the store-and-recall handler: named settings in the settings database
#pragma once

#include <vector>

#include "rigmodel/kessadmtransactionhdlg.h"

class VyrInstKess;

// The handler of op code 7: it saves the instrument's state as a named setting, loads one
// back (all of it, all but the delays, or the delays alone), starts a new untitled setting,
// deletes settings and answers the current name. A setting holds the firmware properties
// and what each registered handler keeps (its StoreToSetting and RecallFromSetting hooks);
// the setting's name is also a folder of further objects. A failed load falls back to the
// reset state of a new setting. The touched mark tells whether the state changed since the
// last load, save or new.
//   storeRecall.RegisterHandler(&configuration);   // at start-up, in the hooks' order
//   ":MMEM:SETT:SAVE \"MYSET\""  ->  ExecuteItem stores, CheckItem saves to the database
class KessAdmStoRcl : public KessAdmTransActionHdlg {
public:
  ~KessAdmStoRcl() override;

  ExState SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                     ConditionList& conditions) override;
  ExState QueryCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                       DataParcel& output, ConditionList& conditions) override;
  ExState ExecuteItem(TransActionItem* item, ConditionList& conditions) override;
  ExState CheckItem(TransActionItem* item, ConditionList& conditions) override;

  void RegisterHandler(KessAdmTransActionHdlg* handler);  // not owned
  void SetTouched(int value) { touched_ = value; }
  int GetTouched() const { return touched_; }
  // Known once the application's default port setups have run; not owned.
  void SetApplication(VyrInstKess* application) { application_ = application; }
  // Removes every object of the folder; nothing is reported.
  void RemoveAllObjects(const Dstring& folder);

  // The steps of the commands, on the item that the command queued.
  // 1 valid, 2 invalid; the item's newName ends in upper case either way.
  static int NameCheck(TransActionItem* item);
  static ExState ParseRecallOption(TransActionItem* item, unsigned short& mask,
                                   ConditionList& conditions);
  ExState StoreIntoSetting(TransActionItem* item, ConditionList& conditions);
  ExState Recall(TransActionItem* item, ConditionList& conditions);
  ExState SaveToDatabase(TransActionItem* item, ConditionList& conditions);
  ExState New(TransActionItem* item, ConditionList& conditions);
  static ExState CheckSingleLoad(TransActionItem* item, ConditionList& conditions);
  static ExState CheckSingleNew(TransActionItem* item, ConditionList& conditions);
  static ExState CopyFolderObjects(const Dstring& from, const Dstring& to,
                                   ConditionList& conditions);
  static ExState RemoveFolderObjects(const Dstring& folder, ConditionList& conditions);

private:
  static ExState TakeNames(TransActionItem* item, const Dstring& current,
                           ConditionList& conditions);
  ExState ExecuteDelete(TransActionItem* item, ConditionList& conditions);
  // Every hook of the registered handlers in order, until one gives 2 or more (all of them
  // for the reset hooks); the worst state.
  ExState StoreHooks(STSetting* setting, ConditionList& conditions);
  ExState RecallHooks(const Dstring& handle, STSetting* setting, ConditionList& conditions);
  ExState ResetHooks(const Dstring& handle, ConditionList& conditions);
  // Reset of the system and of every handler inside one firmware transaction.
  ExState ResetToUntitled(const Dstring& handle, ConditionList& conditions);
  // The default port setups, when the application is known.
  ExState DefaultSetups(const Dstring& handle, ConditionList& conditions);

  std::vector<KessAdmTransActionHdlg*> handlers_;
  int touched_ = 0;
  VyrInstKess* application_ = nullptr;
};
