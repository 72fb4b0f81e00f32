// rowtablepan.h - the scrolling table of the sequence dialogs: rows of widgets for the entries
// that fit, a current row kept in view, a scroll bar "Sb1", rows rebuilt when the size changes
#pragma once

#include <string>
#include <vector>

#include "oikit/ndtypes.h"
#include "panelcore/vyrwgt.h"

class ConditionList;
class NDSb;
class NDTArea;
struct NDEventRec;

// The common part of the events table and the branch table; the tables make their rows and
// store and show their entries.
class RowTablePan : public VyrPanel {
public:
  ~RowTablePan() override;

  void NfyInit() override;
  void NfyEnd() override;
  void NfyResize() override;
  void NfyMouseClick(NDEventRec* event) override;
  void NfyKeyAccel(NDEventRec* event) override;
  virtual void NfyScrollSb1();

  virtual int BuildCompWidgets(ConditionList& conditions) = 0;
  virtual int DestroyCompWidgets(ConditionList& conditions) = 0;
  virtual int Refresh(ConditionList& conditions) = 0;
  virtual int UpdateRow(unsigned row, ConditionList& conditions) = 0;
  // 1 when the table consumed the key.
  virtual unsigned IsKeyOurs(NDEventRec* event) = 0;

  void UpdateScrollbar();
  // Makes the absolute row current and refreshes (keeps it in view); rows past the end are ignored.
  int SetCurrentRow(unsigned row, ConditionList& conditions);
  unsigned GetCurrentRow() const { return mCurrentRow; }
  unsigned GetTopRow() const { return mTopRow; }
  unsigned GetBuiltRows() const { return mBuiltRows; }
  NDSb* GetScrollbar() const { return mScrollbar; }
  NDTArea* Hilight(unsigned i) const { return mHilight[i]; }

protected:
  // traceClass names the table in the firmware block traces; mouse failures are shown when
  // showMouseFailures is set.
  RowTablePan(NDRClas* klass, const NDResConstruct* construct, const char* traceClass, bool showMouseFailures);
  // The rows that fit the panel's box, at most rows; the top row kept within them.
  void FitRows(unsigned rows);
  // After a build of mBuiltRows: the scroll bar shown when not every row is built.
  void ShowScrollbarIfNeeded();
  // A new current row: the previous one stored, the current one kept in view.
  int FollowCurrentRow(ConditionList& conditions);
  // The two kit keys (63, 64) that are consumed ahead of the table's own keys and left to the
  // accelerators: marked handled, true.
  static bool PassToAccelerators(const NDEventRec* event);
  bool IsBuilt(unsigned row) const { return row >= mTopRow && row - mTopRow < mBuiltRows; }
  std::string Trace(const char* operation) const { return mTraceClass + "::" + operation; }

  NDSb* mScrollbar = nullptr;
  std::vector<NDTArea*> mHilight;
  unsigned mTotalRows = 0;
  unsigned mRowCapacity = 0;
  unsigned mBuiltRows = 0;
  unsigned mTopRow = 0;
  NDRect16 mBuiltBox{};
  unsigned mCurrentRow = 0;
  unsigned mPrevCurrentRow = 0;

private:
  static int _NfyScrollSb1(NDRes* source, int nfy, void* data);

  std::string mTraceClass;
  bool mShowMouseFailures;
};
