// deskewpan.cpp - the deskew window's scrolling panel: its rows built for one page, bound to the
// connectors' delays, scrolled, marked and removed
#include "segments/deskewpan.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "oikit/ndownwin.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrparfield.h"
#include "panelcore/widgettemplate.h"

namespace {

constexpr int kRowPitch = 25;
constexpr int kFirstRowY = 50;
// The panel's height above the first row and below the last.
constexpr int kPanelMargins = 55;
constexpr int kFieldWidth = 110;

// A row template of the module "deskew".
template <class Widget>
Widget* Template(const char* name) {
  return panelcore::LoadTemplate<Widget>("deskew", name);
}

void PlaceAt(NDWgt* widget, int x, int y, int width, int height) {
  const NDRect16 box{{std::int16_t(x), std::int16_t(y)}, {std::int16_t(width), std::int16_t(height)}};
  widget->SetResBox(&box);
}

bool SameBox(const NDRect16& a, const NDRect16& b) {
  return a.ori.x == b.ori.x && a.ori.y == b.ori.y && a.ext.x == b.ext.x && a.ext.y == b.ext.y;
}

}  // namespace

NDPFld DeskewPan::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void DeskewPan::CppRegister() { RegisterAs("DeskewPan", VyrPanel::Class()); }

DeskewPan::DeskewPan() : DeskewPan(Class(), nullptr) {}

DeskewPan::DeskewPan(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<DeskewPan, VyrPanel>(klass, construct) {
  Construct();
}

DeskewPan::~DeskewPan() = default;

void DeskewPan::Construct() {
  mScrollBar = dynamic_cast<NDSb*>(GetNamedWgt("SbScroll"));
  if (mScrollBar) mScrollBar->SetNfyHandler(NDSb::kNfyScroll, _ProposeScroll, this);
  mLabelAreas.clear();
  mDelayFields.clear();
  mMeasureButtons.clear();
  mRowsBuilt = 0;
  mFirstEntryShown = 0;
  mAdjustMode = 1;
}

DeskewPanHost* DeskewPan::Window() const { return dynamic_cast<DeskewPanHost*>(NDOwnWin(this)); }

void DeskewPan::ShowFailure(ConditionList& conditions, int result) const {
  if (result != 0 && result != -19) FrontdeskInst::ShowErrorDlg(conditions, result);
}

unsigned DeskewPan::Mark(DeskewPanHost& window, std::uint16_t position) const {
  return window.GetMode() == 1 ? window.GetGeneratorMaskValue(position) : window.GetAnalyserMaskValue(position);
}

void DeskewPan::SetMark(DeskewPanHost& window, std::uint16_t position, unsigned value) const {
  if (window.GetMode() == 1)
    window.SetGeneratorMaskValue(position, value);
  else
    window.SetAnalyserMaskValue(position, value);
}

std::uint16_t DeskewPan::KindCount(const DeskewPanHost& window) const {
  return window.GetMode() == 1 ? window.GetNumGenerators() : window.GetNumAnalysers();
}

int DeskewPan::SetZeroAdjust(ConditionList& conditions) {
  return SetAdjust(0, "StrRZeroAdjust", conditions);
}

int DeskewPan::SetCableAdjust(ConditionList& conditions) {
  const int result = SetAdjust(1, "StrRCableAdjust", conditions);
  if (result == 0)
    if (DeskewPanHost* window = Window()) window->EnablePButAllConn(mRowsBuilt > 0 ? 1 : 0);
  return result;
}

int DeskewPan::SetAdjust(int mode, const char* label, ConditionList& conditions) {
  FWBlocker blocker(mode != 0 ? "DeskewPan::SetCableAdjust" : "DeskewPan::SetZeroAdjust", conditions);
  if (int result = blocker.Block()) return result;
  mAdjustMode = mode;
  SetLabel(NDStrR::Load("deskew", label).c_str());
  DeskewPanHost* window = Window();
  for (std::uint16_t row = 0; window != nullptr && row < mRowsBuilt && row < mDelayFields.size(); ++row) {
    const auto position = std::uint16_t(mFirstEntryShown + row);
    if (position >= window->GetNumConns() || !window->FrontendFitted(position)) continue;
    if (int result = mDelayFields[row]->SetDsCmdName(DelayCommand(), conditions)) return result;
  }
  return 0;
}

int DeskewPan::BuildCompWidgets(ConditionList& conditions) {
  if (IsInEditor()) return 0;
  DeskewPanHost* window = Window();
  if (window == nullptr) return 0;
  FWBlocker blocker("DeskewPan::BuildCompWidgets", conditions);
  if (int result = blocker.Block()) return result;
  const std::uint16_t count = window->GetNumConns();
  mEntryCount = count;
  mRowsBuilt = 0;
  const int fit = std::max(0, (GetBox().ext.y - kPanelMargins) / kRowPitch);
  mVisibleRows = std::uint16_t(std::min<int>(fit, count));
  if (count - mVisibleRows < mFirstEntryShown) mFirstEntryShown = std::uint16_t(count - mVisibleRows);

  int result = 0;
  for (std::uint16_t row = 0; row < mVisibleRows && result == 0; ++row) {
    const auto position = std::uint16_t(mFirstEntryShown + row);
    const int y = kFirstRowY + kRowPitch * row;
    auto* label = Template<NDTArea>("VyrConnTemplate");
    label->SetLabel(window->GetConnLabel(position).c_str());
    const int labelWidth = label->GetResBox().ext.x;
    PlaceAt(label, 10, y, labelWidth, label->GetResBox().ext.y);
    AddWgtAtIndex(label, GetWgtCount());
    mLabelAreas.push_back(label);

    auto* field = Template<VyrParEd>("VyrParEdTemplate");
    result = field->SetDsBaseName(window->GetDsBaseName(position).c_str(), conditions);
    if (result == 0) result = field->SetDsCmdName(DelayCommand(), conditions);
    PlaceAt(field, labelWidth + 15, y, kFieldWidth, field->GetResBox().ext.y);
    AddWgtAtIndex(field, GetWgtCount());
    mDelayFields.push_back(field);

    auto* check = Template<NDCBut>("CButMeasureTemplate");
    PlaceAt(check, labelWidth + kFieldWidth + 55, y, check->GetResBox().ext.x, check->GetResBox().ext.y);
    AddWgtAtIndex(check, GetWgtCount());
    check->SetNfyHandler(NDCBut::kNfyHit, _HitCButMeasure, this);
    mMeasureButtons.push_back(check);
    mRowsBuilt = std::uint16_t(row + 1);
  }
  if (IsInitialized())
    for (std::uint16_t row = 0; row < mRowsBuilt; ++row) {
      mLabelAreas[row]->Init();
      mDelayFields[row]->Init();
      mMeasureButtons[row]->Init();
    }
  if (result != 0) return result;

  if (mScrollBar != nullptr) {
    if (mRowsBuilt < count) {
      mScrollBar->SetInfo({0, long(count), long(mRowsBuilt), long(mFirstEntryShown), 1});
      mScrollBar->Show();
    } else {
      mScrollBar->Hide();
    }
  }
  window->EnablePButMeasure(mRowsBuilt > 0 ? 1 : 0);
  window->EnableSelectButtons(mRowsBuilt > 0 ? 1 : 0);
  Invalidate();
  return Refresh(conditions);
}

int DeskewPan::Refresh(ConditionList& conditions) {
  DeskewPanHost* window = Window();
  if (window == nullptr) return 0;
  FWBlocker blocker("DeskewPan::Refresh", conditions);
  if (int result = blocker.Block()) return result;
  int result = 0;
  for (std::uint16_t row = 0; row < mRowsBuilt; ++row) {
    const auto position = std::uint16_t(mFirstEntryShown + row);
    if (position >= window->GetNumConns()) break;
    mLabelAreas[row]->SetLabel(window->GetConnLabel(position).c_str());
    // A connector without a front end has no delay to edit, whichever row shows it.
    mDelayFields[row]->SetEnabledComplete(window->FrontendFitted(position) ? 1 : 0);
    result = mDelayFields[row]->SetDsBaseName(window->GetDsBaseName(position).c_str(), conditions);
    mMeasureButtons[row]->SetState(Mark(*window, position) == 1 ? 1 : 0);
  }
  Invalidate();
  return result;
}

int DeskewPan::CheckConnected(ConditionList& conditions) {
  DeskewPanHost* window = Window();
  if (window == nullptr) return 0;
  FWBlocker blocker("DeskewPan::CheckConnected", conditions);
  if (int result = blocker.Block()) return result;
  window->EnablePButMeasure(0);
  unsigned anyConnected = 0;
  for (std::uint16_t i = 0; i < window->GetNumConns(); ++i) {
    const unsigned connected = window->IsConnected(i) ? 1 : 0;
    SetMark(*window, i, connected);
    anyConnected |= connected;
  }
  window->EnablePButMeasure(anyConnected);
  return Refresh(conditions);
}

void DeskewPan::DestroyCompWidgets() {
  if (IsInEditor()) return;
  // A component deleted leaves the panel first; a delay field takes its unit label along.
  for (std::size_t row = 0; row < mRowsBuilt; ++row) {
    if (row < mLabelAreas.size()) NDResDelete(mLabelAreas[row]);
    if (row < mDelayFields.size()) NDResDelete(mDelayFields[row]);
    if (row < mMeasureButtons.size()) NDResDelete(mMeasureButtons[row]);
  }
  mLabelAreas.clear();
  mDelayFields.clear();
  mMeasureButtons.clear();
  mRowsBuilt = 0;
}

void DeskewPan::HitCButMeasure() {
  DeskewPanHost* window = Window();
  if (window == nullptr) return;
  unsigned anySelected = 0;
  for (std::uint16_t row = 0; row < mRowsBuilt; ++row) {
    const unsigned selected = mMeasureButtons[row]->GetState() != 0 ? 1 : 0;
    SetMark(*window, std::uint16_t(mFirstEntryShown + row), selected);
    anySelected |= selected;
  }
  window->EnablePButMeasure(anySelected);
}

void DeskewPan::SelectAll() {
  DeskewPanHost* window = Window();
  if (window == nullptr) return;
  for (std::uint16_t i = 0; i < KindCount(*window); ++i) {
    if (i < mRowsBuilt) mMeasureButtons[i]->SetState(1);
    SetMark(*window, i, 1);
  }
  window->EnablePButMeasure(mRowsBuilt > 0 ? 1 : 0);
}

void DeskewPan::SelectNone() {
  DeskewPanHost* window = Window();
  if (window == nullptr) return;
  window->EnablePButMeasure(0);
  for (std::uint16_t i = 0; i < KindCount(*window); ++i) {
    if (i < mRowsBuilt) mMeasureButtons[i]->SetState(0);
    SetMark(*window, i, 0);
  }
}

void DeskewPan::NfyInit() { VyrPanel::NfyInit(); }

void DeskewPan::NfyEnd() {
  DestroyCompWidgets();
  VyrPanel::NfyEnd();
}

void DeskewPan::NfyResize() {
  const NDRect16 box = GetBox();
  ConditionList conditions;
  FWBlocker blocker("DeskewPan::NfyResize", conditions);
  if (!SameBox(box, mLastBox) && Window() != nullptr && blocker.Block() == 0) {
    DestroyCompWidgets();
    BuildCompWidgets(conditions);
    mLastBox = box;
  }
  VyrPanel::NfyResize();
}

void DeskewPan::ProposeScroll() {
  ConditionList conditions;
  FWBlocker blocker("DeskewPan::ProposeScroll", conditions);
  int result = blocker.Block();
  if (result == 0) {
    if (mScrollBar != nullptr) mFirstEntryShown = std::uint16_t(std::max(0L, mScrollBar->GetInfo().pos));
    result = Refresh(conditions);
  }
  ShowFailure(conditions, result);
}

int DeskewPan::_ProposeScroll(NDRes* source, int nfy, void*) {
  static_cast<DeskewPan*>(source->GetNfyHandlerClientData(nfy))->ProposeScroll();
  return 0;
}

int DeskewPan::_HitCButMeasure(NDRes* source, int nfy, void*) {
  static_cast<DeskewPan*>(source->GetNfyHandlerClientData(nfy))->HitCButMeasure();
  return 0;
}
