// rowtablepan.cpp - the sequence dialogs' scrolling table: building on init and resize, the
// current row followed and chosen by mouse, the scroll bar
#include "sequences/rowtablepan.h"

#include "basetypes/conditionlist.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwidgets.h"
#include "panelcore/fwblocker.h"
#include "showfailure.h"
#include "tablerows.h"

RowTablePan::RowTablePan(NDRClas* klass, const NDResConstruct* construct, const char* traceClass, bool showMouseFailures)
    : VyrPanel(klass, construct), mTraceClass(traceClass), mShowMouseFailures(showMouseFailures) {
  mScrollbar = dynamic_cast<NDSb*>(GetNamedWgt("Sb1"));
  if (mScrollbar != nullptr) mScrollbar->SetNfyHandler(NDSb::kNfyScroll, _NfyScrollSb1, this);
}

RowTablePan::~RowTablePan() = default;

int RowTablePan::_NfyScrollSb1(NDRes* source, int nfy, void*) {
  static_cast<RowTablePan*>(source->GetNfyHandlerClientData(nfy))->NfyScrollSb1();
  return 0;
}

void RowTablePan::FitRows(unsigned rows) {
  mTotalRows = rows;
  mBuiltRows = 0;
  const int height = GetBox().ext.y;
  mRowCapacity = height > 15 ? static_cast<unsigned>((height - 15) / tablerows::kRowHeight) : 0;
  if (mRowCapacity > rows) mRowCapacity = rows;
  if (rows - mRowCapacity < mTopRow) mTopRow = rows - mRowCapacity;
}

void RowTablePan::ShowScrollbarIfNeeded() {
  if (mScrollbar == nullptr) return;
  if (mBuiltRows < mTotalRows) {
    UpdateScrollbar();
    mScrollbar->Show();
  } else {
    mScrollbar->Hide();
  }
}

void RowTablePan::UpdateScrollbar() {
  if (mScrollbar == nullptr) return;
  NDSbInfo info;
  info.min = 0;
  info.max = mTotalRows;
  info.thumb = mBuiltRows;
  info.pos = mTopRow;
  info.step = 1;
  mScrollbar->SetInfo(info);
}

int RowTablePan::FollowCurrentRow(ConditionList& conditions) {
  if (mCurrentRow == mPrevCurrentRow) return 0;
  if (const int result = UpdateRow(mPrevCurrentRow, conditions); result != 0) return result;
  if (mCurrentRow < mTopRow) mTopRow = mCurrentRow;
  if (mBuiltRows > 0 && mCurrentRow < mTotalRows && mCurrentRow >= mTopRow + mBuiltRows) mTopRow = mCurrentRow - mBuiltRows + 1;
  mPrevCurrentRow = mCurrentRow;
  UpdateScrollbar();
  return 0;
}

int RowTablePan::SetCurrentRow(unsigned row, ConditionList& conditions) {
  if (row >= mTotalRows) return 0;
  mCurrentRow = row;
  return Refresh(conditions);
}

void RowTablePan::NfyMouseClick(NDEventRec* event) {
  if (!IsMouseHandled() && event->button == 1) {
    ConditionList conditions;
    const std::string trace = Trace("NfyMouseClick");
    FWBlocker blocker(trace.c_str(), conditions);
    int result = blocker.Block();
    if (result == 0) {
      const NDRect16 win = GetWinBox();
      NDPoint16 at;
      at.x = static_cast<std::int16_t>(event->loc.x - win.ori.x);
      at.y = static_cast<std::int16_t>(event->loc.y - win.ori.y);
      for (unsigned i = 0; i < mBuiltRows && result == 0; ++i) {
        if (mHilight[i]->GetBox().Contains(at) && mTopRow + i != mCurrentRow) result = SetCurrentRow(mTopRow + i, conditions);
      }
      if (result == 0 && mScrollbar != nullptr && mScrollbar->GetBox().Contains(at)) result = UpdateRow(mCurrentRow, conditions);
    }
    if (mShowMouseFailures) ShowFailure(result, conditions);
  }
  VyrPanel::NfyMouseClick(event);
}

void RowTablePan::NfyScrollSb1() {
  if (mScrollbar == nullptr) return;
  mTopRow = static_cast<unsigned>(mScrollbar->GetInfo().pos);
  ConditionList conditions;
  Refresh(conditions);
}

void RowTablePan::NfyResize() {
  ConditionList conditions;
  const std::string trace = Trace("NfyResize");
  FWBlocker blocker(trace.c_str(), conditions);
  if (!tablerows::SameBox(GetBox(), mBuiltBox) && blocker.Block() == 0 && DestroyCompWidgets(conditions) == 0 &&
      BuildCompWidgets(conditions) == 0)
    mBuiltBox = GetBox();
  VyrPanel::NfyResize();
}

void RowTablePan::NfyInit() {
  VyrPanel::NfyInit();
  ConditionList conditions;
  if (BuildCompWidgets(conditions) == 0) mBuiltBox = GetBox();
}

void RowTablePan::NfyEnd() {
  ConditionList conditions;
  DestroyCompWidgets(conditions);
  VyrPanel::NfyEnd();
}

void RowTablePan::NfyKeyAccel(NDEventRec* event) {
  if (IsKeyOurs(event) == 0) VyrPanel::NfyKeyAccel(event);
}

bool RowTablePan::PassToAccelerators(const NDEventRec* event) {
  if (event->key != 63 && event->key != 64) return false;
  KeyHandled();
  return true;
}
