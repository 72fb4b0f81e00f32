// branchpan.h - the table of one block's branches in the branch table dialog: IF, GOTO, TRIG
// and VXI per branch, every change written into the sequence model
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "oikit/ndtypes.h"
#include "sequences/rowtablepan.h"

class ConditionList;
class NDCBox;
class NDSTEd;
class NDTArea;
struct NDEventRec;

// Created by the kit from a layout that names the class "BranchPan"; row i shows branch
// top + i of the block the dialog set. IF and GOTO choices reach the model at once (which sends
// the sequence), TRIG and VXI when the row is stored.
class BranchPan : public VyrKitClass<BranchPan, RowTablePan> {
  friend class VyrKitClass<BranchPan, RowTablePan>;

public:
  static constexpr unsigned kMostIfNames = 11;

  BranchPan();
  ~BranchPan() override;
  static void CppRegister();
  static NDPFld OiFields[];

  virtual void EltSelectedCBoxIf();
  virtual void ActivateCBoxIf();
  virtual void EltSelectedCBoxGoto();
  virtual void ActivateCBoxGoto();

  int BuildCompWidgets(ConditionList& conditions) override;
  int DestroyCompWidgets(ConditionList& conditions) override;
  int Refresh(ConditionList& conditions) override;
  int UpdateRow(unsigned row, ConditionList& conditions) override;
  int FillCBoxIf(unsigned row, ConditionList& conditions);
  int FillCBoxGoto(unsigned row, ConditionList& conditions);
  int AddBranch(ConditionList& conditions);
  int DeleteBranch(ConditionList& conditions);
  int MoveFocus(unsigned forward, ConditionList& conditions);
  int AllEventNamesUsed(unsigned& flag, ConditionList& conditions);
  unsigned IsKeyOurs(NDEventRec* event) override;
  // 1 IF, 2 GOTO, 3 TRIG, 4 VXI of the built row with the focus; 0.
  unsigned GetFocusColumn() const;
  // 1 when a branch of the block has this IF.
  unsigned IsIfUsed(const Dstring& text) const;
  // "DEFAULT" when unused, then the unused event names from event 9 down to 0.
  void GetFreeIfNames(unsigned& count, Dstring names[kMostIfNames]) const;
  void DisableIfChoices();
  void EnableIfChoices();
  void EnableDeleteButton();

  void SetBlock(unsigned block) { mBlock = block; }
  NDCBox* If(unsigned i) const { return mIf[i]; }
  NDCBox* Goto(unsigned i) const { return mGoto[i]; }
  NDSTEd* Trig(unsigned i) const { return mTrig[i]; }
  NDSTEd* Vxi(unsigned i) const { return mVxi[i]; }

protected:
  BranchPan(NDRClas* klass, const NDResConstruct* construct);

private:
  int BuildRow(unsigned i, ConditionList& conditions);
  NDWgt* DialogWgt(const char* name) const;
  void FocusColumn(unsigned column, int atEnd);
  int StepRow(int by, ConditionList& conditions);
  static int _EltSelectedCBoxIf(NDRes* source, int nfy, void* data);
  static int _ActivateCBoxIf(NDRes* source, int nfy, void* data);
  static int _EltSelectedCBoxGoto(NDRes* source, int nfy, void* data);
  static int _ActivateCBoxGoto(NDRes* source, int nfy, void* data);

  std::vector<NDCBox*> mIf;
  std::vector<NDCBox*> mGoto;
  std::vector<NDSTEd*> mTrig;
  std::vector<NDSTEd*> mVxi;
  unsigned mBlock = 1;
  unsigned mJustAdded = 0;
};
