// eventpan.h - the table of the ten module events in the module events dialog: one row of
// widgets per visible event, edits written into the sequence model's event table
#pragma once

#include <vector>

#include "oikit/ndtypes.h"
#include "sequences/rowtablepan.h"

class CSequence;
class ConditionList;
class NDCBox;
class NDCBut;
class NDSTEd;
class NDTArea;
struct NDEventRec;

// Created by the kit from a layout that names the class "EventPan". Absolute row r shows
// event 9 - r under the number 10 - r; the rows that fit are built from the "EventWin" row
// widgets. The enabled flag and the board condition reach the model at once, the name and the
// bit fields when the row is stored (another row, Return, the scroll bar, OK).
class EventPan : public VyrKitClass<EventPan, RowTablePan> {
  friend class VyrKitClass<EventPan, RowTablePan>;

public:
  static constexpr unsigned kRows = 10;

  EventPan();
  ~EventPan() override;
  static void CppRegister();
  static NDPFld OiFields[];

  virtual void HitCButEnabled();
  virtual void EltSelectedCBoxBoards();

  int BuildCompWidgets(ConditionList& conditions) override;
  int DestroyCompWidgets(ConditionList& conditions) override;
  int Refresh(ConditionList& conditions) override;
  int UpdateRow(unsigned row, ConditionList& conditions) override;
  int FillCBoxBoards(unsigned row, ConditionList& conditions);
  int MoveFocus(unsigned forward, ConditionList& conditions);
  unsigned IsKeyOurs(NDEventRec* event) override;
  // 1 name, 2 enabled, 3 command, 4 pod, 5 VXI, 6 boards of the built row with the focus; 0.
  unsigned GetFocusColumn() const;

  // The widgets of built row i (top-relative).
  NDTArea* Number(unsigned i) const { return mNumber[i]; }
  NDSTEd* Name(unsigned i) const { return mName[i]; }
  NDCBut* Enabled(unsigned i) const { return mEnabled[i]; }
  NDSTEd* Command(unsigned i) const { return mCommand[i]; }
  NDSTEd* Pod(unsigned i) const { return mPod[i]; }
  NDSTEd* Vxi(unsigned i) const { return mVxi[i]; }
  NDCBox* Boards(unsigned i) const { return mBoards[i]; }

protected:
  EventPan(NDRClas* klass, const NDResConstruct* construct);

private:
  void Construct();
  void BuildRow(unsigned i);
  void FocusField(unsigned column, int atEnd);
  void StoreColumn(unsigned column);
  NDSTEd* FieldOf(unsigned column) const;
  static int _HitCButEnabled(NDRes* source, int nfy, void* data);
  static int _EltSelectedCBoxBoards(NDRes* source, int nfy, void* data);

  std::vector<NDTArea*> mNumber;
  std::vector<NDSTEd*> mName;
  std::vector<NDCBut*> mEnabled;
  std::vector<NDSTEd*> mCommand;
  std::vector<NDSTEd*> mPod;
  std::vector<NDSTEd*> mVxi;
  std::vector<NDCBox*> mBoards;
  NDWgt* mDeferred = nullptr;
  NDWgt* mImmediate = nullptr;
  NDWgt* mSeparator = nullptr;
};
