// multfreqlistentry.cpp - one row of the multiplier list: its widgets, its procedures at the
// transfer engine, and the values it shows
#include "mainwin/multfreqlistentry.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "mainwin/paramedwin.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwgt.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/muxdetails.h"
#include "panelcore/neighbours.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrparamds.h"
#include "panelcore/vyrtextlabel.h"

namespace {

constexpr int kMuxButtonHit = 150;
// The highest frequency per unit of multiplexing, and its margin with the OPR setting on.
constexpr double kFrequencyPerMux = 41666666.666666664;
constexpr double kOprMargin = 1.0125;

// A copy of a colour of the GUI's colour list "vyrcolors".
NDColor* FailureColor(const char* name) {
  if (auto* color = dynamic_cast<NDColor*>(NDRLib::Find("vyrcolors", name))) return new NDColor(*color);
  return new NDColor;
}

// Writes the text only when the area shows another.
void ShowText(NDWgt* area, const Dstring& text) {
  if (area == nullptr) return;
  if (auto* label = dynamic_cast<VyrTextLabel*>(area)) {
    if (std::strcmp(label->GetText(), text.c_str()) != 0) label->SetText(text.c_str());
    return;
  }
  if (std::strcmp(area->GetLabel(), text.c_str()) != 0) area->SetLabel(text.c_str());
}

MultFreqListEntry* RowOf(void* client) { return static_cast<MultFreqListEntry*>(client); }

Dstring GlobalHeader(const char* tail) { return ":" + FrontdeskInst::GetAppHandle() + tail; }

// The value of a header's source as a double; 0 and no failure without a source.
int ReadDouble(const Dstring& header, double& value, ConditionList& conditions) {
  value = 0.0;
  VyrParamDs* source = Dte::GetDsByName(header);
  return source != nullptr ? source->d(value, conditions) : 0;
}

SysStateEnum SystemState() {
  return CoreSources::mSystemStateDs != nullptr ? CoreSources::mSystemStateDs->GetState() : SysProg;
}

}  // namespace

MultFreqListEntry::MultFreqListEntry(NDPanel* row)
    : mRow(row),
      mResName(row->GetNamedWgt("VyrTextLabelResName")),
      mMux(row->GetNamedWgt("TAreaMux")),
      mMuxButton(row->GetNamedWgt("IButMux")),
      mActFreq(row->GetNamedWgt("TAreaActFreq")),
      mActFreqUnit(row->GetNamedWgt("TAreaActFreqUnit")),
      mMaxFreq(row->GetNamedWgt("TAreaMaxFreq")),
      mMaxFreqUnit(row->GetNamedWgt("TAreaMaxFreqUnit")),
      mSegmRes(row->GetNamedWgt("TAreaSegmRes")),
      mSegmResUnit(row->GetNamedWgt("TAreaSegmResUnit")),
      mMemDepth(row->GetNamedWgt("TAreaMemDepth")),
      mMemDepthUnit(row->GetNamedWgt("TAreaMemDepthUnit")),
      mFailedBg(FailureColor("VYR-BgFailed")),
      mFailedFg(FailureColor("VYR-FgFailed")) {
  if (mMuxButton != nullptr) mMuxButton->SetNfyHandler(kMuxButtonHit, _HitIButMux, this);
  if (mMux != nullptr) {
    mMuxBg = mMux->GetBgColor();
    mMuxFg = mMux->GetFgColor();
  }
}

MultFreqListEntry::~MultFreqListEntry() {
  if (mMux != nullptr) {
    mMux->SetBgColor(mMuxBg);
    mMux->SetFgColor(mMuxFg);
  }
  delete mFailedBg;
  delete mFailedFg;
  if (mEntry != nullptr) UnregisterProcs();
  if (NDPanel* parent = mRow->GetParent()) parent->RemoveWgt(mRow);
  delete mRow;
  delete mRowColor;
}

void MultFreqListEntry::SetRowColor(NDColor* color) {
  mRow->SetBgColor(color);
  delete mRowColor;
  mRowColor = color;
}

Dstring MultFreqListEntry::MultiplierHeader() const { return mEntry->mCmdPath + ":MUX"; }

Dstring MultFreqListEntry::UsedHeader() const {
  const char* path = mEntry->mCmdPath.c_str();
  const char* group = std::strstr(path, ":CGR");
  if (group == nullptr) return Dstring();
  return mEntry->mCmdPath.Left(static_cast<unsigned long>(group - path)) + ":CONF" + group + ":USED";
}

void MultFreqListEntry::RegisterProcs() {
  Dte::RegisterProc(MultiplierHeader(), _Refresh, this, 0);
  if (mEntry->mType == PARAMEDIT_CONNECTOR) Dte::RegisterProc(UsedHeader(), _NfyViewDataUpdatedConnection, this, 0);
  Dte::RegisterProc(GlobalHeader(":SGEN:GLOB:MUX"), _NfyViewDataUpdatedSysMux, this, 0);
  Dte::RegisterProc(GlobalHeader(":SGEN:GLOB:FREQ"), _NfyViewDataUpdatedFreq, this, 0);
  if (CoreSources::mSystemStateDs != nullptr)
    CoreSources::mSystemStateDs->RegisterProc(_NfyViewDataUpdatedSysState, this);
}

void MultFreqListEntry::UnregisterProcs() {
  Dte::UnregisterProc(MultiplierHeader(), _Refresh, this);
  if (mEntry->mType == PARAMEDIT_CONNECTOR) Dte::UnregisterProc(UsedHeader(), _NfyViewDataUpdatedConnection, this);
  Dte::UnregisterProc(GlobalHeader(":SGEN:GLOB:MUX"), _NfyViewDataUpdatedSysMux, this);
  Dte::UnregisterProc(GlobalHeader(":SGEN:GLOB:FREQ"), _NfyViewDataUpdatedFreq, this);
  if (CoreSources::mSystemStateDs != nullptr)
    CoreSources::mSystemStateDs->UnregisterProc(_NfyViewDataUpdatedSysState, this);
}

int MultFreqListEntry::SetEntry(AvailableResListEntry* entry, ConditionList& conditions) {
  if (mEntry != nullptr) UnregisterProcs();
  mEntry = entry;
  if (mEntry == nullptr) return 0;
  RegisterProcs();
  ShowButtonForState();
  ShowText(mResName, entry->mShortLabel);
  if (int result = mRecord.Init(entry->mType, entry->mCmdPath, mOpr, conditions)) return result;
  if (int result = Refresh(conditions)) return result;
  return NfyViewDataUpdatedConnection(conditions);
}

void MultFreqListEntry::ClearAreas() {
  for (NDWgt* area : {mMux, mActFreq, mActFreqUnit, mMaxFreq, mMaxFreqUnit, mSegmRes, mSegmResUnit, mMemDepth,
                      mMemDepthUnit})
    ShowText(area, Dstring());
}

int MultFreqListEntry::ReadMultiplier(double& multiplier, bool& clash, ConditionList& conditions) {
  clash = false;
  if (int result = ReadDouble(MultiplierHeader(), multiplier, conditions)) return result;
  VyrParamDs* source = Dte::GetDsByName(MultiplierHeader());
  clash = source != nullptr && source->IsClashing() != 0;
  if (clash) ClearAreas();
  return 0;
}

void MultFreqListEntry::ShowMuxDependent(double s, double m) {
  const auto bits = static_cast<unsigned long>(s * m + 0.5);
  Dstring value, unit;
  value.sprintf("%lu", bits);
  ShowText(mSegmRes, value);
  ShowText(mSegmResUnit, "Bit");
  double maximum = s * m * kFrequencyPerMux * (mOpr != 0 ? kOprMargin : 1.0);
  maximum = std::min(maximum, mRecord.GetMaxFrequency());
  ParameditParamEdWin::FormatFrequency(maximum, value, unit);
  ShowText(mMaxFreq, value);
  ShowText(mMaxFreqUnit, unit);
  ParameditParamEdWin::FormatMemory(bits << (mRecord.IsBigMem() != 0 ? 17 : 16), value, unit);
  ShowText(mMemDepth, value);
  ShowText(mMemDepthUnit, unit);
}

void MultFreqListEntry::ShowFrequency(double f, double m) {
  Dstring value, unit;
  ParameditParamEdWin::FormatFrequency(f * m, value, unit);
  ShowText(mActFreq, value);
  ShowText(mActFreqUnit, unit);
}

int MultFreqListEntry::Refresh(ConditionList& conditions) {
  FWBlocker blocker("MultFreqListEntry::Refresh", conditions);
  if (int result = blocker.Block()) return result;
  if (mEntry == nullptr) return 0;
  double m = 0.0;
  bool clash = false;
  if (int result = ReadMultiplier(m, clash, conditions)) return result;
  if (clash) return 0;
  ShowText(mMux, ParameditParamEdWin::FormatMultiplier(m));
  if (mMux != nullptr) {
    VyrParamDs* source = Dte::GetDsByName(MultiplierHeader());
    const bool failed = source != nullptr && source->IsFailed() != 0;
    mMux->SetBgColor(failed ? mFailedBg : mMuxBg);
    mMux->SetFgColor(failed ? mFailedFg : mMuxFg);
  }
  double s = 0.0;
  if (int result = ReadDouble(GlobalHeader(":SGEN:GLOB:MUX"), s, conditions)) return result;
  double f = 0.0;
  const int frequencyResult = ReadDouble(GlobalHeader(":SGEN:GLOB:FREQ"), f, conditions);
  if (frequencyResult == 0) ShowFrequency(f, m);
  ShowMuxDependent(s, m);
  return frequencyResult;
}

int MultFreqListEntry::UpdateWith(const char* operation, const char* globalTail,
                                  void (MultFreqListEntry::*show)(double, double), ConditionList& conditions) {
  FWBlocker blocker(operation, conditions);
  if (int result = blocker.Block()) return result;
  if (mEntry == nullptr) return 0;
  double m = 0.0, global = 0.0;
  bool clash = false;
  if (int result = ReadMultiplier(m, clash, conditions)) return result;
  if (clash) return 0;
  if (int result = ReadDouble(GlobalHeader(globalTail), global, conditions)) return result;
  (this->*show)(global, m);
  return 0;
}

int MultFreqListEntry::NfyViewDataUpdatedSysMux(ConditionList& conditions) {
  return UpdateWith("MultFreqListEntry::NfyViewDataUpdatedSysMux", ":SGEN:GLOB:MUX", &MultFreqListEntry::ShowMuxDependent,
                    conditions);
}

int MultFreqListEntry::NfyViewDataUpdatedFreq(ConditionList& conditions) {
  return UpdateWith("MultFreqListEntry::NfyViewDataUpdatedFreq", ":SGEN:GLOB:FREQ", &MultFreqListEntry::ShowFrequency,
                    conditions);
}

int MultFreqListEntry::NfyViewDataUpdatedConnection(ConditionList& conditions) {
  FWBlocker blocker("MultFreqListEntry::NfyViewDataUpdatedConnection", conditions);
  if (int result = blocker.Block()) return result;
  if (mEntry == nullptr || mEntry->mType != PARAMEDIT_CONNECTOR || mEntry->mPortFlag != 0) return 0;
  VyrParamDs* source = Dte::GetDsByName(UsedHeader());
  Dstring used;
  if (source != nullptr)
    if (int result = source->QueryStrValue(used, conditions)) return result;
  for (NDWgt* wgt : {mMux, mMuxButton}) {
    if (wgt == nullptr) continue;
    if (used == "TRUE")
      wgt->Enable();
    else
      wgt->Disable();
  }
  return 0;
}

void MultFreqListEntry::ShowButtonForState() {
  if (mMuxButton == nullptr) return;
  if (SystemState() != SysProg)
    mMuxButton->Hide();
  else
    mMuxButton->Show();
}

int MultFreqListEntry::NfyViewDataUpdatedSysState() {
  ShowButtonForState();
  return 0;
}

int MultFreqListEntry::ReadLimits(double& lower, double& upper, ConditionList& conditions) {
  VyrParamDs* source = Dte::GetDsByName(MultiplierHeader());
  Dstring answer;
  if (source == nullptr || source->IsFailed() != 0 || source->IsClashing() != 0) {
    if (int result = FrontdeskInst::Call(GlobalHeader(":SGEN:GLOB:MUX? HLIM"), answer, conditions)) return result;
    upper = std::strtod(answer.c_str(), nullptr);
    lower = upper != 0.0 ? mRecord.GetMinRealMux() / upper : 0.0;
    return 0;
  }
  if (int result = FrontdeskInst::Call(MultiplierHeader() + "? LLIM", answer, conditions)) return result;
  lower = std::strtod(answer.c_str(), nullptr);
  if (int result = FrontdeskInst::Call(MultiplierHeader() + "? HLIM", answer, conditions)) return result;
  upper = std::strtod(answer.c_str(), nullptr);
  return 0;
}

int MultFreqListEntry::MUXDetails(ConditionList& conditions) {
  FWBlocker blocker("MultFreqListEntry::MUXDetails", conditions);
  if (int result = blocker.Block()) return result;
  if (mEntry == nullptr) return 0;
  MuxinfoDetailsTransferBuffer data;
  if (int result = ReadDouble(GlobalHeader(":SGEN:GLOB:MUX"), data.systemMux, conditions)) return result;
  if (int result = ReadLimits(data.lowerLimit, data.upperLimit, conditions)) return result;
  if (int result = ReadDouble(GlobalHeader(":SGEN:GLOB:PER"), data.systemPeriod, conditions)) return result;
  if (int result = ReadDouble(MultiplierHeader(), data.multiplier, conditions)) return result;
  if (auto* label = dynamic_cast<VyrTextLabel*>(mResName))
    data.label = label->GetText();
  else if (mResName != nullptr)
    data.label = mResName->GetLabel();
  data.rowColor = mRowColor;
  data.bigMemory = mRecord.IsBigMem();
  data.minPeriod = mRecord.GetMinPeriod();
  data.opr = mOpr;
  const auto dialog = panelcore::GetNeighbours().muxinfoDetails;
  if (dialog == nullptr || dialog(data) == 0) return 0;
  VyrParamDs* source = Dte::GetDsByName(MultiplierHeader());
  if (source == nullptr) return 0;
  Dstring value;
  value.sprintf("%.12f", data.multiplier);
  return source->SetStrValue(value, conditions);
}

void MultFreqListEntry::HitIButMux() {
  ConditionList conditions;
  MUXDetails(conditions);
}

int MultFreqListEntry::_Refresh(VyrDs*, void* client, ConditionList& conditions) {
  return RowOf(client)->Refresh(conditions);
}

int MultFreqListEntry::_NfyViewDataUpdatedSysMux(VyrDs*, void* client, ConditionList& conditions) {
  return RowOf(client)->NfyViewDataUpdatedSysMux(conditions);
}

int MultFreqListEntry::_NfyViewDataUpdatedFreq(VyrDs*, void* client, ConditionList& conditions) {
  return RowOf(client)->NfyViewDataUpdatedFreq(conditions);
}

int MultFreqListEntry::_NfyViewDataUpdatedConnection(VyrDs*, void* client, ConditionList& conditions) {
  return RowOf(client)->NfyViewDataUpdatedConnection(conditions);
}

int MultFreqListEntry::_NfyViewDataUpdatedSysState(VyrDs*, void* client, ConditionList&) {
  return RowOf(client)->NfyViewDataUpdatedSysState();
}

int MultFreqListEntry::_HitIButMux(NDRes* source, int nfy, void*) {
  RowOf(source->GetNfyHandlerClientData(nfy))->HitIButMux();
  return 0;
}
