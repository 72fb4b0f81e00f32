// loopgridmanager.cpp - the loop grid's registration, construction, its life with the kit and
// its notification entries
#include "sequences/loopgrid/loopgridmanager.h"

#include <algorithm>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndownwin.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndfield.h"
#include "oikit/ndres.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwin.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/profiles.h"
#include "panelcore/vyrwgt.h"
#include "segments/editor/segmentedit.h"
#include "sequences/csequence.h"
#include "sequences/loopgrid/loopgridcells.h"
#include "sequences/loopgrid/loopgridhost.h"
#include "sequences/loopgrid/loopgridtitles.h"
#include "loopgridwidgets.h"

namespace {

// Reads an unsigned setting under the key into the value when the profile has it.
template <class Value>
int ReadSetting(const Dstring& key, Value& value, ConditionList& conditions) {
  int exists = 0;
  if (int result = VYRSettingProfile::Exists(key, exists, conditions)) return result;
  if (!exists) return 0;
  unsigned long stored = 0;
  if (int result = VYRSettingProfile::GetValue(key, stored, conditions)) return result;
  value = static_cast<Value>(stored);
  return 0;
}

}  // namespace

NDPFld LoopGridManager::OiFields[] = {{"DigitDispExtY", 0, nd_field::kShort, 2, 0, 0},
                                      {"SegmentLabelExtY", 0, nd_field::kShort, 2, 0, 0},
                                      {"SeqBarExtX", 0, nd_field::kShort, 2, 0, 0},
                                      {"DigitBarExtY", 0, nd_field::kShort, 2, 0, 0},
                                      {"AddrDispExtX", 0, nd_field::kShort, 2, 0, 0},
                                      {"AddrBarExtX", 0, nd_field::kShort, 2, 0, 0},
                                      {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void LoopGridManager::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(LoopGridManager, mDigitDispExtY);
  OiFields[1].offset = ND_FIELD_OFFSET(LoopGridManager, mSegmentLabelExtY);
  OiFields[2].offset = ND_FIELD_OFFSET(LoopGridManager, mSeqBarExtX);
  OiFields[3].offset = ND_FIELD_OFFSET(LoopGridManager, mDigitBarExtY);
  OiFields[4].offset = ND_FIELD_OFFSET(LoopGridManager, mAddrDispExtX);
  OiFields[5].offset = ND_FIELD_OFFSET(LoopGridManager, mAddrBarExtX);
  RegisterAs("LoopGridManager", GridManager::Class());
  PortLabel::CppRegister();
  BlockLabel::CppRegister();
  LoopPanel::CppRegister();
  SegmentLabel::CppRegister();
}

LoopGridManager::LoopGridManager() : LoopGridManager(Class(), nullptr) {}

LoopGridManager::LoopGridManager(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<LoopGridManager, GridManager>(klass, construct) {}

LoopGridManager::LoopGridManager(const char* module, const char* name)
    : VyrKitClass<LoopGridManager, GridManager>(module, name) {
  ApplyLayoutFields(Class());
}

LoopGridManager::~LoopGridManager() = default;

Dstring LoopGridManager::Signature() {
  Dstring signature;
  if (auto* host = dynamic_cast<LoopGridHost*>(NDOwnWin(this))) host->NfyGetWinSignature(signature);
  return signature;
}

void LoopGridManager::Adopt(NDWgt* child, int index) { AddWgtAtIndex(child, index); }

void LoopGridManager::Discard(NDWgt* child) {
  if (!child) return;
  RemoveWgt(child);
  child->End();
  delete child;
}

int LoopGridManager::IndexOf(const NDWgt* child) const {
  for (int i = 0; i < GetWgtCount(); ++i)
    if (GetWgt(i) == child) return i;
  return GetWgtCount();
}

void LoopGridManager::NfyInit() {
  ConditionList conditions;
  FWBlocker blocker("LoopGridManager::NfyInit", conditions);
  int result = blocker.Block();
  if (result == 0) result = Build(conditions);
  GridManager::NfyInit();
  if (result == 0) SetMasterOffset(0, 0, conditions);
}

int LoopGridManager::Build(ConditionList& conditions) {
  CSequence* sequence = CPortInfo::GetSequence();
  if (!sequence) return 0;
  const unsigned long levels = CSequence::GetNumLoopLevels();
  mLoopsHead = loopgrid::MakeWgt<VyrTArea>(loopgrid::kModule, "VyrTAreaLoopHead");
  mLoopsHead->SetLabel("Loops");
  Adopt(mLoopsHead, GetWgtCount());
  for (unsigned long n = 1; n <= levels; ++n) {
    auto* head = loopgrid::MakeWgt<VyrTArea>(loopgrid::kModule, "VyrTAreaLoopHead");
    head->SetLabel(std::string(1, char('0' + n)).c_str());
    mLoopLevelHeads.push_back(head);
    Adopt(head, GetWgtCount());
  }
  mSbPort = new NDSb();
  mSbPort->SetNfyHandler(NDSb::kNfyScroll, _ValidateSbPort, this);
  mSbSequence = new NDSb();
  mSbSequence->SetNfyHandler(NDSb::kNfyScroll, _ValidateSbSequence, this);
  mIButPortLeft = loopgrid::MakeWgt<NDPBut>(loopgrid::kModule, "IButArrowsLeft");
  mIButPortLeft->SetNfyHandler(NDPBut::kNfyHit, _IButPortLeftHit, this);
  mIButPortRight = loopgrid::MakeWgt<NDPBut>(loopgrid::kModule, "IButArrowsRight");
  mIButPortRight->SetNfyHandler(NDPBut::kNfyHit, _IButPortRightHit, this);
  mIButSequenceUp = loopgrid::MakeWgt<NDPBut>(loopgrid::kModule, "IButArrowsUp");
  mIButSequenceUp->SetNfyHandler(NDPBut::kNfyHit, _IButSequenceUpHit, this);
  mIButSequenceDown = loopgrid::MakeWgt<NDPBut>(loopgrid::kModule, "IButArrowsDown");
  mIButSequenceDown->SetNfyHandler(NDPBut::kNfyHit, _IButSequenceDownHit, this);
  for (NDWgt* fixed : {static_cast<NDWgt*>(mSbPort), static_cast<NDWgt*>(mSbSequence), mIButPortLeft,
                       mIButPortRight, mIButSequenceUp, mIButSequenceDown})
    Adopt(fixed, GetWgtCount());
  const Dstring signature = Signature();
  if (int result = ReadSetting(signature + ".DigitDispMode", mDispMode, conditions)) return result;
  if (int result = ReadSetting(signature + ".AddrFormat", mAddrFormat, conditions)) return result;
  for (unsigned long p = 1; p <= sequence->GetNumPorts(); ++p)
    if (int result = InsertPort(long(p), conditions, 1)) return result;
  for (unsigned long b = 1; b <= sequence->GetNumBlocks(); ++b)
    if (int result = InsertBlock(long(b), conditions, 1)) return result;
  if (CoreSources::mDirtyFlagDs)
    CoreSources::mDirtyFlagDs->RegisterProc(_NfyViewDataUpdatedDirtyFlag, _NfyMatchDirtyFlag, this);
  sequence->RegisterProc(_NfySequence, this);
  CPortInfo::RegisterNotificationRequest(static_cast<void*>(this), _NfyPortInfo, "PDAT", 0xffff);
  mRegistered = 1;
  return 0;
}

void LoopGridManager::NfyEnd() {
  ConditionList conditions;
  FWBlocker blocker("LoopGridManager::NfyEnd", conditions);
  if (blocker.Block() == 0) TearDown(conditions);
  GridManager::NfyEnd();
}

int LoopGridManager::TearDown(ConditionList& conditions) {
  if (mRegistered) {
    if (CoreSources::mDirtyFlagDs)
      CoreSources::mDirtyFlagDs->UnregisterProc(_NfyViewDataUpdatedDirtyFlag, _NfyMatchDirtyFlag, this);
    if (CSequence* sequence = CPortInfo::GetSequence()) sequence->UnregisterProc(_NfySequence, this);
    CPortInfo::UnregisterNotificationRequests(static_cast<void*>(this));
    mRegistered = 0;
  }
  for (NDWgt** fixed : {reinterpret_cast<NDWgt**>(&mSbSequence), reinterpret_cast<NDWgt**>(&mSbPort),
                        &mIButPortLeft, &mIButPortRight, &mIButSequenceUp, &mIButSequenceDown}) {
    if (*fixed) (*fixed)->SetNfyHandler(NDSb::kNfyScroll, nullptr, nullptr);
    Discard(*fixed);
    *fixed = nullptr;
  }
  while (!mBlocks.empty())
    if (int result = DeleteBlock(1, conditions, 1)) return result;
  while (!mPorts.empty())
    if (int result = DeletePort(1, conditions, 1)) return result;
  for (VyrTArea* head : mLoopLevelHeads) Discard(head);
  mLoopLevelHeads.clear();
  Discard(mLoopsHead);
  mLoopsHead = nullptr;
  return 0;
}

int LoopGridManager::GetSegmentProperties(long block, long port, SegmentProperties* properties,
                                          ConditionList& conditions) {
  SegmentEdit* edit = GetSegmentEdit(block, port);
  return edit ? edit->NfyGetSegmentProperties(properties, conditions) : 0;
}

unsigned LoopGridManager::IsOk(long block, long port) {
  SegmentEdit* edit = GetSegmentEdit(block, port);
  return edit ? edit->IsOk() : 0;
}

int LoopGridManager::HookOn(long block, long port, const Dstring&, ConditionList& conditions) {
  FWBlocker blocker("LoopGridManager::HookOn", conditions);
  if (int result = blocker.Block()) return result;
  SegmentEdit* edit = GetSegmentEdit(block, port);
  if (edit) {
    if (int result = edit->NfySetDataFormat(conditions)) return result;
    if (int result = edit->HookOn(block, port, conditions)) return result;
  }
  if (int result = RecalculateSize(conditions)) return result;
  Invalidate();
  return 0;
}

int LoopGridManager::SetLabelsEnabled(unsigned enabled, ConditionList& conditions) {
  mLabelsEnabled = enabled ? 1 : 0;
  return DoResize(conditions);
}

int LoopGridManager::_NfySequence(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<LoopGridManager*>(client)->NfySequence(conditions);
}

int LoopGridManager::_NfyPortInfo(void* client, unsigned long kinds, ConditionList& conditions) {
  return static_cast<LoopGridManager*>(client)->NfyPortInfo(kinds, conditions);
}

int LoopGridManager::_NfyMuxChanged(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<LoopGridManager*>(client)->NfyMuxChanged(conditions);
}

int LoopGridManager::_NfyViewDataUpdatedDirtyFlag(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<LoopGridManager*>(client)->NfyViewDataUpdatedDirtyFlag(conditions);
}

int LoopGridManager::_NfyMatchDirtyFlag(VyrDs*, void* client, const Dstring& header) {
  return static_cast<LoopGridManager*>(client)->NfyMatchDirtyFlag(header);
}

namespace {

// A kit notification of a fixed child to the grid's member; the grid is the handler's client data.
template <void (LoopGridManager::*Member)()>
int GridNfy(NDRes* source, int nfy) {
  (static_cast<LoopGridManager*>(source->GetNfyHandlerClientData(nfy))->*Member)();
  return 0;
}

// The same for a port's or block's scroll bar, which the member gets.
template <void (LoopGridManager::*Member)(NDSb*)>
int BarNfy(NDRes* source, int nfy) {
  (static_cast<LoopGridManager*>(source->GetNfyHandlerClientData(nfy))->*Member)(static_cast<NDSb*>(source));
  return 0;
}

}  // namespace

int LoopGridManager::_ValidateSbDigit(NDRes* s, int n, void*) { return BarNfy<&LoopGridManager::ValidateSbDigit>(s, n); }
int LoopGridManager::_ValidateSbAddr(NDRes* s, int n, void*) { return BarNfy<&LoopGridManager::ValidateSbAddr>(s, n); }
int LoopGridManager::_ValidateSbPort(NDRes* s, int n, void*) { return GridNfy<&LoopGridManager::ValidateSbPort>(s, n); }
int LoopGridManager::_ValidateSbSequence(NDRes* s, int n, void*) {
  return GridNfy<&LoopGridManager::ValidateSbSequence>(s, n);
}
int LoopGridManager::_IButPortLeftHit(NDRes* s, int n, void*) { return GridNfy<&LoopGridManager::IButPortLeftHit>(s, n); }
int LoopGridManager::_IButPortRightHit(NDRes* s, int n, void*) {
  return GridNfy<&LoopGridManager::IButPortRightHit>(s, n);
}
int LoopGridManager::_IButSequenceUpHit(NDRes* s, int n, void*) {
  return GridNfy<&LoopGridManager::IButSequenceUpHit>(s, n);
}
int LoopGridManager::_IButSequenceDownHit(NDRes* s, int n, void*) {
  return GridNfy<&LoopGridManager::IButSequenceDownHit>(s, n);
}
