// branchtabledlg.h - the modal dialog in which the user edits the branches of one block
#pragma once

#include "basetypes/dstring.h"
#include "oikit/ndwin.h"

class BranchPan;
class ConditionList;

// Kit resource "EventWin"."BranchTableDlg". Every change reaches the instrument at once; OK
// switches the block's synchronisation off, sends the sequence and offers to let the trigger
// output follow the sequence; Cancel sends the sequence as it was at opening.
//   if (EventWinBranchTableDlg::LoadProcess(block) != nullptr) ... OK
class EventWinBranchTableDlg : public NDWin {
public:
  explicit EventWinBranchTableDlg(unsigned block);
  ~EventWinBranchTableDlg() override;
  // 1 after OK; null after Cancel or a failure.
  static void* LoadProcess(unsigned block);
  // Saves the sequence text for Cancel; a failure's code.
  int SaveSequence(ConditionList& conditions);

  void NfyInit() override;
  virtual void HitPButOk();
  virtual void HitPButCancel();
  virtual void HitPButHelp();
  virtual void HitPButAdd();
  virtual void HitPButDelete();

  BranchPan* GetTable() const { return mTable; }

private:
  BranchPan* mTable = nullptr;
  unsigned mBlock;
  Dstring mSavedSequence;
};
