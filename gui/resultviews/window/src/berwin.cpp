// berwin.cpp - the bit-error-rate window: its instances, title, sizing, masks and resets
#include "resultwin/berwin.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "containers/rwcstring.h"
#include "containers/rwordered.h"
#include "oikit/ndwidgets.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/ndtools.h"
#include "panelcore/portinfo.h"
#include "resultviews/bersvr.h"
#include "resultviews/gridpanel.h"

BerBerWin::BerBerWin(const char* module, const char* name) : MDIChild(module, name) {
  mReset = dynamic_cast<NDPBut*>(GetNamedWgt("PButReset"));
  mResetAll = dynamic_cast<NDPBut*>(GetNamedWgt("PButResetAll"));
  mElapsedTime = dynamic_cast<NDTArea*>(GetNamedWgt("TAreaElapsedTime"));
  mGrid = dynamic_cast<GridPanel*>(GetNamedWgt("GridParams"));
  mPortText = dynamic_cast<NDTArea*>(GetNamedWgt("GridParams.TAreaPort"));
  if (mReset) mReset->SetNfyHandler(NDPBut::kNfyHit, _HitPButReset, this);
  if (mResetAll) mResetAll->SetNfyHandler(NDPBut::kNfyHit, _HitPButResetAll, this);
  mInstance.SetPortClass("PDAT");
}

BerBerWin::~BerBerWin() = default;

NDWin* BerBerWin::LoadProc(InstanceInfo* key) {
  auto* window = new BerBerWin();
  window->SetInstanceInfo(key);
  return window;
}

void BerBerWin::Register() {
  panelcore::SetToolWindow("ber.BerWin", LoadProc, QueryAllPossibleInstances);
  BerSvr::RegisterNeighbours();
}

void BerBerWin::QueryAllPossibleInstances(RWOrdered& instances, unsigned (*)(InstanceInfo*)) {
  ConditionList conditions;
  FWBlocker blocker("BerBerWin::QueryAllPossibleInstances", conditions);
  if (blocker.Block() != 0) return;
  Dstring mode;
  if (FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:CONF?", mode, conditions) != 0) return;
  if (!(mode.Left(4) == "\"ECO")) return;
  DataParcel names;
  if (CPortInfo::GetPorts("PDAT", names, conditions) != 0) return;
  for (unsigned long p = 1; p <= names.length(); ++p) {
    Dstring type;
    if (CPortInfo::GetPortType("PDAT", p, type, conditions) != 0 || type != "OUTPUT_PORT") continue;
    Dstring name;
    if (names[p - 1].GetValue(name) != 0) name = "<unknown>";
    Dstring key;
    key.sprintf("Bit Error Rate on port %lu (%s)", p, name.c_str());
    auto* info = new PortInstanceInfo();
    info->SetInstanceName(key.c_str());
    info->SetPortClass("PDAT");
    info->SetPortNum(p);
    instances.insert(info);
  }
}

void BerBerWin::NfyGetWinSignature(Dstring& signature) {
  MDIChild::NfyGetWinSignature(signature);
  Dstring extended;
  extended.sprintf("%s@@%lu", signature.c_str(), GetPortNum());
  signature = extended;
}

void BerBerWin::SetInstanceInfo(InstanceInfo* info) {
  MDIChild::SetInstanceInfo(info);
  if (auto* port = dynamic_cast<PortInstanceInfo*>(info)) {
    mInstance.SetInstanceName(port->GetInstanceName());
    mInstance.SetPortClass(port->GetPortClass());
    mInstance.SetPortNum(port->GetPortNum());
  }
  mInstance.SetWin(this);
}

int BerBerWin::SetPortText(ConditionList& conditions) {
  FWBlocker blocker("BerBerWin::SetPortText", conditions);
  if (int result = blocker.Block()) return result;
  Dstring name;
  if (int result = CPortInfo::GetPortName("PDAT", GetPortNum(), name, conditions)) return result;
  Dstring text, title;
  text.sprintf("Port %lu: %s", GetPortNum(), name.c_str());
  title.sprintf("Bit Error Rate - %s", text.c_str());
  SetLabel(title.c_str());
  if (mPortText) mPortText->SetLabel(text.shortcut(12, 4, 3, '.').c_str());
  return CPortInfo::GetNumTerms("PDAT", GetPortNum(), mNumTerminals, conditions);
}

void BerBerWin::NfyInit() {
  MDIChild::NfyInit();
  ConditionList conditions;
  SetPortText(conditions);
  mMasks.assign(mNumTerminals, 1u);
  mMasksMade = true;
  if (IsTerminated()) return;
  NDRect16 box = GetBox();
  NfyConfiguring(box);
  PlaceGrid();
}

void BerBerWin::NfyEnd() {
  mMasks.clear();
  mMasksMade = false;
  MDIChild::NfyEnd();
}

void BerBerWin::NfyConfiguring(NDRect16& proposed) {
  if (mGrid != nullptr) {
    const NDRect16& resWin = GetResBox();
    const NDRect16& resGrid = mGrid->GetResBox();
    const int marginX = resWin.ext.x - resGrid.ext.x;
    const int marginY = resWin.ext.y - resGrid.ext.y;
    NDPoint16 grid{std::int16_t(proposed.ext.x - marginX), std::int16_t(proposed.ext.y - marginY)};
    mGrid->SnapSize(grid);
    proposed.ext = {std::int16_t(grid.x + marginX), std::int16_t(grid.y + marginY)};
  }
  MDIChild::NfyConfiguring(proposed);
  PlaceGrid();
}

void BerBerWin::PlaceGrid() {
  if (mGrid == nullptr || !mGrid->IsInitialized() || IsTerminated()) return;
  const NDRect16& resWin = GetResBox();
  const NDRect16& resGrid = mGrid->GetResBox();
  NDRect16 box = mGrid->GetBox();
  box.ext = {std::int16_t(GetBox().ext.x - (resWin.ext.x - resGrid.ext.x)),
             std::int16_t(GetBox().ext.y - (resWin.ext.y - resGrid.ext.y))};
  mGrid->SetBox(&box);
  // The first placing builds the grid even when it keeps its size.
  if (!mGrid->IsRegistered()) mGrid->NfyResize();
}

unsigned BerBerWin::GetMaskValue(unsigned long terminal) const {
  if (!mMasksMade || terminal >= mMasks.size()) return 1;
  return mMasks[terminal];
}

void BerBerWin::SetMaskValue(unsigned long terminal, unsigned value) {
  // A port that gained terminals: the new ones enter the summary until unmasked.
  if (terminal >= mMasks.size()) mMasks.resize(terminal + 1, 1u);
  mMasks[terminal] = value;
}

void BerBerWin::SetElapsedTime(long seconds) {
  if (mElapsedTime) mElapsedTime->SetLabel(FormatElapsed(seconds).c_str());
}

void BerBerWin::SetInvalTime() {
  if (mElapsedTime) mElapsedTime->SetLabel("Terminal Times Differ");
}

const char* BerBerWin::GetElapsedText() const { return mElapsedTime ? mElapsedTime->GetLabel() : ""; }

void BerBerWin::ShowFailure(ConditionList& conditions, int result) {
  if (result != 0 && result != -19) FrontdeskInst::ShowErrorDlg(conditions, result);
}

int BerBerWin::HitPButReset() {
  ConditionList conditions;
  FWBlocker blocker("BerBerWin::HitPButReset", conditions);
  int result = blocker.Block();
  if (result == 0) result = BerSvr::Instance().ResetPort(long(GetPortNum()), conditions);
  ShowFailure(conditions, result);
  return result;
}

int BerBerWin::HitPButResetAll() {
  ConditionList conditions;
  FWBlocker blocker("BerBerWin::HitPButResetAll", conditions);
  int result = blocker.Block();
  if (result == 0) result = BerSvr::Instance().ResetAll(conditions);
  ShowFailure(conditions, result);
  return result;
}

int BerBerWin::_HitPButReset(NDRes* source, int nfy, void*) { return static_cast<BerBerWin*>(source->GetNfyHandlerClientData(nfy))->HitPButReset(); }
int BerBerWin::_HitPButResetAll(NDRes* source, int nfy, void*) { return static_cast<BerBerWin*>(source->GetNfyHandlerClientData(nfy))->HitPButResetAll(); }
