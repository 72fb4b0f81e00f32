// errorwin.cpp - the error list window: its rows, the engine reset and the close
#include "resultwin/errorwin.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwidgets.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/errorlistentry.h"
#include "panelcore/errormgr.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/ndtools.h"

ErrorErrorWin::ErrorErrorWin(const char* module, const char* name) : MDIChild(module, name) {
  mList = dynamic_cast<NDPanel*>(GetNamedWgt("SPanlErrorList"));
  mTemplate = dynamic_cast<NDPanel*>(GetNamedWgt("SPanlErrorList.PanelError1"));
  mScroll = dynamic_cast<NDSb*>(GetNamedWgt("SPanlErrorList.SbVertical"));
  mClose = dynamic_cast<NDPBut*>(GetNamedWgt("PButClose"));
  mResetErrors = dynamic_cast<NDPBut*>(GetNamedWgt("PButResetErrors"));
  if (mClose) mClose->SetNfyHandler(NDPBut::kNfyHit, _HitPButClose, this);
  if (mResetErrors) mResetErrors->SetNfyHandler(NDPBut::kNfyHit, _HitPButResetErrors, this);
  if (mScroll) mScroll->SetNfyHandler(NDSb::kNfyScroll, _Scroll, this);
}

ErrorErrorWin::~ErrorErrorWin() {
  if (mRegistered && CoreSources::mErrorMgr) CoreSources::mErrorMgr->UnregisterProc(_NfyViewErrorDataUpdated, this);
}

NDWin* ErrorErrorWin::LoadProc(InstanceInfo* key) {
  auto* window = new ErrorErrorWin();
  window->SetInstanceInfo(key);
  return window;
}

void ErrorErrorWin::Register() { panelcore::SetToolWindow("error.ErrorWin", LoadProc, nullptr); }

NDPanel* ErrorErrorWin::GetRow(int index) const {
  return index >= 0 && std::size_t(index) < mRows.size() ? mRows[std::size_t(index)]->GetRow() : nullptr;
}

void ErrorErrorWin::NotifyErrorViews() {
  if (CoreSources::mErrorMgr == nullptr) return;
  ConditionList conditions;
  CoreSources::mErrorMgr->Update(conditions, 1);
}

void ErrorErrorWin::DeleteRows() {
  mRows.clear();
  mRowY.clear();
}

void ErrorErrorWin::Refresh() {
  DeleteRows();
  const ErrorMgr* errors = CoreSources::mErrorMgr;
  const unsigned long count = errors ? errors->list().length() : 0;
  if (mResetErrors) count > 0 ? mResetErrors->Enable() : mResetErrors->Disable();
  if (mList == nullptr || mTemplate == nullptr) return;
  NDRect16 box = mTemplate->IsInitialized() ? mTemplate->GetBox() : mTemplate->GetResBox();
  const int barWidth = mScroll ? mScroll->GetBox().ext.x : 0;
  box.ext.x = std::int16_t(mList->GetBox().ext.x - barWidth - 2);
  mTemplate->SetBox(&box);
  mTemplate->Hide();
  int y = box.ori.y;
  for (unsigned long i = 0; i < count; ++i) {
    auto* row = dynamic_cast<NDPanel*>(mTemplate->Clone());
    if (row == nullptr) break;
    NDRect16 rowBox = box;
    rowBox.ori.y = std::int16_t(y);
    row->SetResBox(&rowBox);
    row->Show();
    mList->AddWgtAtIndex(row, 0);
    if (mList->IsInitialized()) row->Init();
    Condition condition = errors->list()[i];
    mRows.push_back(std::make_unique<ErrorListEntry>(row, &condition));
    mRowY.push_back(y);
    y += row->GetBox().ext.y + 2;
  }
  mExtentHeight = y - 2;
  if (mScroll) {
    const long page = mList->GetBox().ext.y;
    const long pos = std::min<long>(mScroll->GetInfo().pos, std::max<long>(0, mExtentHeight - page));
    mScroll->SetInfo({0, std::max<long>(mExtentHeight, page), page, pos, 22});
  }
  PlaceRows();
  Invalidate();
}

void ErrorErrorWin::PlaceRows() {
  const int offset = mScroll ? int(mScroll->GetInfo().pos) : 0;
  for (std::size_t i = 0; i < mRows.size(); ++i) {
    NDPanel* row = mRows[i]->GetRow();
    NDRect16 box = row->GetBox();
    box.ori.y = std::int16_t(mRowY[i] - offset);
    row->SetBox(&box);
  }
}

int ErrorErrorWin::NfyViewErrorDataUpdated(ConditionList&) {
  Refresh();
  return 0;
}

void ErrorErrorWin::NfyInit() {
  MDIChild::NfyInit();
  if (CoreSources::mErrorMgr && !mRegistered) {
    CoreSources::mErrorMgr->RegisterProc(_NfyViewErrorDataUpdated, this);
    mRegistered = true;
  }
  Refresh();
}

void ErrorErrorWin::NfyResize() {
  MDIChild::NfyResize();
  if (IsInitialized()) Refresh();
}

void ErrorErrorWin::HitPButResetErrors() {
  ConditionList conditions;
  const int result = Dte::ResetEngine(conditions);
  if (result != 0 && result != -19) FrontdeskInst::ShowErrorDlg(conditions, result);
}

void ErrorErrorWin::HitPButClose() {
  DeleteRows();
  NotifyErrorViews();
  Close();
}

void ErrorErrorWin::NfyEnd() {
  if (mRegistered && CoreSources::mErrorMgr) CoreSources::mErrorMgr->UnregisterProc(_NfyViewErrorDataUpdated, this);
  mRegistered = false;
  DeleteRows();
  MDIChild::NfyEnd();
  // The main window's error indicator hears that the window is gone.
  NotifyErrorViews();
}

int ErrorErrorWin::_HitPButClose(NDRes* source, int nfy, void*) {
  static_cast<ErrorErrorWin*>(source->GetNfyHandlerClientData(nfy))->HitPButClose();
  return 0;
}

int ErrorErrorWin::_HitPButResetErrors(NDRes* source, int nfy, void*) {
  static_cast<ErrorErrorWin*>(source->GetNfyHandlerClientData(nfy))->HitPButResetErrors();
  return 0;
}

int ErrorErrorWin::_NfyViewErrorDataUpdated(VyrDs*, void* window, ConditionList& conditions) {
  return static_cast<ErrorErrorWin*>(window)->NfyViewErrorDataUpdated(conditions);
}

int ErrorErrorWin::_Scroll(NDRes* source, int nfy, void*) {
  static_cast<ErrorErrorWin*>(source->GetNfyHandlerClientData(nfy))->PlaceRows();
  return 0;
}
