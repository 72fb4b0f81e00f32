// muxinfodetails.cpp - the multiplexer details dialog: the rows of the offered multipliers, the
// choice by click, cursor keys and OK
#include "configviews/muxinfodetails.h"

#include <cstdint>
#include <string>

#include "display/keycodes.h"
#include "configviews/muxinforowpanel.h"
#include "mainwin/paramedwin.h"
#include "oikit/ndevent.h"
#include "oikit/ndspanl.h"
#include "oikit/ndwidgets.h"
#include "panelcore/neighbours.h"

namespace {

// The highest data frequency per bit of segment resolution, and its margin.
constexpr double kFrequencyPerBit = 41666666.666666664;
constexpr double kMargin = 1.0125;

void SetText(NDPanel* panel, const char* name, const char* text) {
  if (NDWgt* area = panel != nullptr ? panel->GetNamedWgt(name) : nullptr) area->SetLabel(text);
}

void SetValue(NDPanel* panel, const char* name, const Dstring& value, const Dstring& unit) {
  SetText(panel, name, value.c_str());
  SetText(panel, (std::string(name) + "Unit").c_str(), unit.c_str());
}

// Fills one row for multiplier m.
void FillRow(NDPanel* row, const MuxinfoDetailsTransferBuffer& data, double m) {
  double maximum = m * data.systemMux * kFrequencyPerBit * (data.opr != 0 ? kMargin : 1.0);
  if (data.minPeriod > 0.0 && maximum > 1.0 / data.minPeriod) maximum = 1.0 / data.minPeriod;
  const auto bits = static_cast<std::uint64_t>(m * data.systemMux + 0.5);
  Dstring value;
  Dstring unit;
  SetText(row, "TAreaMux", ParameditParamEdWin::FormatMultiplier(m));
  value.sprintf("%llu", static_cast<unsigned long long>(bits));
  SetValue(row, "TAreaSegmRes", value, "Bit");
  ParameditParamEdWin::FormatFrequency(m / data.systemPeriod, value, unit);
  SetValue(row, "TAreaActFreq", value, unit);
  ParameditParamEdWin::FormatFrequency(maximum, value, unit);
  SetValue(row, "TAreaMaxFreq", value, unit);
  // The depth in 64 bits: wide memories of high resolution pass 2^32 bits.
  ParameditParamEdWin::FormatMemory(static_cast<unsigned long>(bits << (data.bigMemory != 0 ? 17 : 16)), value, unit);
  SetValue(row, "TAreaMemDepth", value, unit);
}

}  // namespace

MuxinfoDetails::MuxinfoDetails(const char* module, const char* name) : NDWin(module, name) {
  if (NDWgt* ok = GetNamedWgt("PButOk"))
    ok->SetNfyHandler(NDPBut::kNfyHit, [](NDRes* source, int nfy, void*) {
      static_cast<MuxinfoDetails*>(source->GetNfyHandlerClientData(nfy))->HitPButOk();
      return 0;
    }, this);
  mScroll = dynamic_cast<NDSPanl*>(GetNamedWgt("PanelMultFreq.SPanlMultFreq"));
}

void* MuxinfoDetails::LoadProcess(MuxinfoDetailsTransferBuffer* data) {
  MuxinfoDetails dialog;
  dialog.SetData(data);
  dialog.Init();
  dialog.Show();
  void* result = dialog.Process();
  dialog.Terminate();
  return result;
}

void MuxinfoDetails::Register() {
  panelcore::GetNeighbours().muxinfoDetails = [](MuxinfoDetailsTransferBuffer& data) {
    return LoadProcess(&data) != nullptr ? 1 : 0;
  };
}

void MuxinfoDetails::NfyInit() {
  NDWin::NfyInit();
  if (mData == nullptr) return;
  // The layout's title holds "%s" for the row's name.
  std::string title = GetLabel();
  if (const std::size_t at = title.find("%s"); at != std::string::npos) title.replace(at, 2, mData->label.c_str());
  SetLabel(title.c_str());
  mSelected = -1;
  mUnderMouse = -1;
  // The scrolled panel takes its row template when it initialises, which comes after the window's.
  if (mScroll != nullptr) mScroll->Init();
  // The multipliers double from the first up to the last; none below or at 0.
  if (mScroll != nullptr && mData->lowerLimit > 0.0)
    for (double m = mData->lowerLimit; m <= mData->upperLimit; m *= 2) {
      const int index = mScroll->AppendRow();
      if (index == ND_NOT_FOUND) break;
      NDPanel* row = mScroll->GetRow(index);
      FillRow(row, *mData, m);
      row->SetNfyHandler(MuxinfoRowPanel::kNfyMouseClick, _HitMuxPanel, this);
      row->SetNfyHandler(MuxinfoRowPanel::kNfyMouseMove, _MovMuxPanel, this);
      if (m == mData->multiplier) mSelected = int(mRows.size());
      mRows.push_back({row, m});
    }
  Dstring value;
  Dstring unit;
  ParameditParamEdWin::FormatFrequency(mData->systemPeriod > 0.0 ? 1.0 / mData->systemPeriod : 0.0, value, unit);
  SetText(this, "PanelSysFreq.TAreaSysFreq", value.c_str());
  SetText(this, "PanelSysFreq.TAreaSysFreqUnit", unit.c_str());
  if (mSelected >= 0) mRows[std::size_t(mSelected)].row->SetBgColor(mData->rowColor);
  if (NDWgt* none = GetNamedWgt("PanelNoMultiplier")) {
    if (mRows.empty()) none->Show();
    else none->Hide();
  }
}

void MuxinfoDetails::NfyEnd() {
  NDWin::NfyEnd();
  mRows.clear();
}

int MuxinfoDetails::RowOf(NDRes* panel) const {
  for (std::size_t i = 0; i < mRows.size(); ++i)
    if (mRows[i].row == panel) return int(i);
  return -1;
}

int MuxinfoDetails::_MovMuxPanel(NDRes* source, int nfy, void*) {
  auto* dialog = static_cast<MuxinfoDetails*>(source->GetNfyHandlerClientData(nfy));
  dialog->mUnderMouse = dialog->RowOf(source);
  return 0;
}

int MuxinfoDetails::_HitMuxPanel(NDRes* source, int nfy, void* data) {
  auto* dialog = static_cast<MuxinfoDetails*>(source->GetNfyHandlerClientData(nfy));
  if (static_cast<NDEventRec*>(data)->button != 1) return 0;
  MouseHandled();
  dialog->HitMuxPanel(dialog->RowOf(source));
  return 1;
}

void MuxinfoDetails::HitMuxPanel(int index) {
  // The row under the mouse, else the selected one; with neither nothing happens.
  EndWith(index >= 0 ? index : mSelected);
}

void MuxinfoDetails::HitPButOk() {
  if (mSelected < 0) {
    EndModal(nullptr);
    return;
  }
  EndWith(mSelected);
}

void MuxinfoDetails::EndWith(int index) {
  if (index < 0 || std::size_t(index) >= mRows.size() || mData == nullptr) return;
  mData->multiplier = mRows[std::size_t(index)].multiplier;
  EndModal(mData);
}

void MuxinfoDetails::SetPanelActive(NDRes* row) {
  for (std::size_t i = 0; i < mRows.size(); ++i) {
    if (mRows[i].row != row) continue;
    if (int(i) == mSelected) return;
    if (mSelected >= 0) mRows[std::size_t(mSelected)].row->SetBgColor(nullptr);
    mSelected = int(i);
    mRows[i].row->SetBgColor(mData != nullptr ? mData->rowColor : nullptr);
    if (mScroll != nullptr) mScroll->ScrollRowIntoView(mSelected);
    return;
  }
}

void MuxinfoDetails::NfyMouseMove(NDEventRec* event) {
  NDWin::NfyMouseMove(event);
  mUnderMouse = -1;
  const bool inList = mScroll != nullptr && mScroll->GetWinBox().Contains(event->loc);
  for (std::size_t i = 0; i < mRows.size(); ++i) {
    auto* row = dynamic_cast<MuxinfoRowPanel*>(mRows[i].row);
    const bool over = inList && mRows[i].row->GetWinBox().Contains(event->loc);
    if (row != nullptr) row->SetRaised(over);
    if (over) mUnderMouse = int(i);
  }
}

void MuxinfoDetails::NfyKeyCirc(NDEventRec* event) {
  const int last = int(mRows.size()) - 1;
  if (event->key == display::key_code::kUp && last >= 0) {
    KeyHandled();
    if (mSelected < 0) SetPanelActive(mRows.front().row);
    else if (mSelected > 0) SetPanelActive(mRows[std::size_t(mSelected - 1)].row);
  } else if (event->key == display::key_code::kDown && last >= 0) {
    KeyHandled();
    if (mSelected < 0) SetPanelActive(mRows.back().row);
    else if (mSelected < last) SetPanelActive(mRows[std::size_t(mSelected + 1)].row);
  }
  NDWin::NfyKeyCirc(event);
}
