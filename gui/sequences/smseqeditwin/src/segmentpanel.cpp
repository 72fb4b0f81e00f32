// segmentpanel.cpp - one port's column of the serial tester's standard sequence editor
#include "smseqeditwin/segmentpanel.h"

#include <cctype>
#include <cstdint>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "oikit/ndstedkey.h"
#include "oikit/ndwaitcursor.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"
#include "panelcore/counterguard.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/smallrecords.h"
#include "segments/segmentedits.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "sequences/csequence.h"
#include "sequences/csequtils.h"
#include "sequences/cutils.h"
#include "sequences/segmentcreation.h"
#include "sequences/smseqeditkinds.h"
#include "sequences/smseqeditlengths.h"
#include "smseqeditwin/smseqeditwin.h"
#include "columnlayout.h"

using smseqedit::AddColumnWidget;

namespace {

constexpr char kNewSegment[] = "<New Segment>";
// The server's condition for a segment that another handle holds open: such a segment of the
// sequence cannot be shown here.
constexpr long kSegmentOpenElsewhere = 55013;
// The user recalculation flags of a column's rebuild request and of its removal.
constexpr int kRebuildFlag = 0x100;
constexpr int kRemoveFlag = 0x200;
// Rebuilds one delivery makes at most.
constexpr int kMostRebuilds = 6;

Dstring Upper(Dstring text) {
  std::string upper = text.c_str();
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper.c_str();
}

bool IsNamedKind(int kind) { return kind >= smseqedit::kMemory && kind <= smseqedit::kSfi5; }

bool IsOpenElsewhere(const ConditionList& conditions) {
  return conditions.length() != 0 && conditions[0].tokenId == kSegmentOpenElsewhere;
}

}  // namespace

CSegmentPanel::CSegmentPanel(SmseqeditWin* window, unsigned long port) : mWindow(window), mPort(port) {
  ConditionList conditions;
  if (const CSequence* sequence = SmseqeditWin::GetSequence()) mSegmentName = sequence->GetSegment(1, port);
  mKind = GetPnlSegType();
  BuildWidgets();
  if (ReadPortMux(mPort, mFreqMult, conditions) != 0 || mFreqMult <= 0) mFreqMult = 1.0;
  mMuxName.sprintf(":%s:SGEN:PDAT%lu:MUX", FrontdeskInst::GetAppHandle().c_str(), mPort);
  Dte::RegisterProc(mMuxName, _NfyMuxChanged, this, 0);
  mConfName.sprintf(":%s:SGEN:GLOB:CONF", FrontdeskInst::GetAppHandle().c_str());
  Dte::RegisterProc(mConfName, _NfyMeasCfgChanged, this, 1);
  FWBlocker blocker("CSegmentPanel::CSegmentPanel", conditions);
  if (mWindow->CheckRval(blocker.Block(), conditions)) {
    const int result = Show(conditions);
    if (result != 0 && !IsOpenElsewhere(conditions)) mWindow->CheckRval(result, conditions);
  }
  mConstructed = true;
}

int CSegmentPanel::GetPnlSegType() const {
  const CSequence* sequence = SmseqeditWin::GetSequence();
  if (sequence == nullptr) return smseqedit::kUnknown;
  if (sequence->GetType(1, mPort) != SeqSegNamed) return sequence->GetType(1, mPort) + 5;
  ConditionList conditions;
  SegmentType type = SEGMENT_MEM;
  if (!mWindow->CheckRval(VyrSegmentPool::GetType(sequence->GetSegment(1, mPort), type, conditions), conditions))
    return smseqedit::kUnknown;
  return type;
}

CSegmentPanel::~CSegmentPanel() {
  Release();
  if (mPanel != nullptr) {
    mWindow->RemoveWgt(mPanel);
    NDResDelete(mPanel);
  }
}

void CSegmentPanel::Release() {
  if (mReleased) return;
  mReleased = true;
  UnregisterSegment();
  Dte::UnregisterProc(mMuxName, _NfyMuxChanged, this);
  Dte::UnregisterProc(mConfName, _NfyMeasCfgChanged, this);
}

void CSegmentPanel::BuildWidgets() {
  mPanel = new NDPanel;
  mWindow->AddWgtAtIndex(mPanel, mWindow->GetWgtCount());
  mHeader = AddColumnWidget<NDTArea>(mPanel, 10);
  mHeader->SetBgColor(NDColorList::InKit("Color", "MSWLightGreen"));
  AddColumnWidget<NDTArea>(mPanel, 36, "Segment Type");
  mKindBox = AddColumnWidget<NDCBox>(mPanel, 50);
  mNameLabel = AddColumnWidget<NDTArea>(mPanel, 71, "Segment Name");
  mNameBox = AddColumnWidget<NDCBox>(mPanel, 85);
  mEdit = AddColumnWidget<NDPBut>(mPanel, 115, "&Edit");
  mNewNameLabel = AddColumnWidget<NDTArea>(mPanel, 106, "New Segment Name");
  mNewName = AddColumnWidget<NDSTEd>(mPanel, 120);
  mLengthLabel = AddColumnWidget<NDTArea>(mPanel, 145, "Segment Length");
  mSegLength = AddColumnWidget<NDSTEd>(mPanel, 159);
  mCreate = AddColumnWidget<NDPBut>(mPanel, 150, "&Create");
  mSegLenText = AddColumnWidget<NDTArea>(mPanel, 241, " ");
  mGenVectors = AddColumnWidget<NDTArea>(mPanel, 261, " ");
  CUtils::NDWgtShow(mSegLenText, false);
  CUtils::NDWgtShow(mGenVectors, false);
  mKindBox->SetNfyHandler(NDCBox::kNfyEltSelected, _EltSelectedKind, this);
  mNameBox->SetNfyHandler(NDCBox::kNfyEltSelected, _EltSelectedName, this);
  mNameBox->SetNfyHandler(NDCBox::kNfyListOpened, _NfyListActivate_mCBoxSegName, this);
  mCreate->SetNfyHandler(NDPBut::kNfyHit, _HitPButCreate, this);
  mEdit->SetNfyHandler(NDPBut::kNfyHit, _HitPButEdit, this);
  mPanel->SetNfyHandler(NDPanel::kNfyFocusLeft, _NfyFocusLost, this);
  mPanel->SetNfyHandler(NDWgt::kNfyUserRecal, _NfyUserRecal, this);
  mSegLength->SetNfyHandler(NDSTEd::kNfyValidate, _Validate_mSTEdSegLength, this);
  mSegLength->SetNfyHandler(kNDSTEdNfyKey, _KeySegLength, this);
  mNewName->SetNfyHandler(kNDSTEdNfyKey, _KeyNewSegName, this);
  BuildPrxsWidgets();
}

void CSegmentPanel::Place(const NDRect16& box) {
  mPanel->SetBox(&box);
  mPanel->SetResBox(&box);
}

void CSegmentPanel::SetVisible(bool shown) { CUtils::NDWgtShow(mPanel, shown); }

int CSegmentPanel::ReadPortType(ConditionList& conditions) {
  Dstring type;
  if (int result = CPortInfo::GetPortType("PDAT", mPort, type, conditions)) return result;
  mInputPort = type == "INPUT_PORT";
  return 0;
}

int CSegmentPanel::Show(ConditionList& conditions) {
  Dstring name;
  unsigned long terms = 0;
  if (CPortInfo::GetPortName("PDAT", mPort, name, conditions) != 0 || name.length() == 0) name = "Unknown";
  if (int result = CPortInfo::GetNumTerms("PDAT", mPort, terms, conditions)) return result;
  if (int result = ReadPortType(conditions)) return result;
  Dstring header;
  header.sprintf("%lu: %s  (%lu,%s)", mPort, name.c_str(), terms, mInputPort ? "in" : "out");
  mHeader->SetLabel(header.c_str());
  if (int result = LoadSegmentTypes(conditions)) return result;
  SetState(smseqedit::StateOfKind(mKind));
  if (IsNamedKind(mKind)) return ShowNamed(conditions);
  return 0;
}

int CSegmentPanel::LoadSegmentTypes(ConditionList& conditions) {
  Dstring answer;
  if (int result = CUtils::Call(":SGEN:GLOB:CONF?", answer, conditions)) return result;
  const unsigned configuration = smseqedit::ConfigurationBit(answer);
  CounterGuard rebuilding(mRebuilding);
  mKindBox->RemoveAllElts();
  for (int kind = smseqedit::kMemory; kind <= smseqedit::kDontCare; ++kind)
    if (smseqedit::IsKindOffered(kind, mInputPort, configuration)) mKindBox->AppendElt(smseqedit::KindLabel(kind), kind);
  CUtils::NDCBoxSelectId(mKindBox, static_cast<short>(mKind));
  return 0;
}

int CSegmentPanel::NfyMeasCfgChanged(ConditionList& conditions) {
  if (!mWindow->IsOutOfNfyInit() || mWindow->IsTerminated()) return 0;
  FWBlocker blocker("CSegmentPanel::NfyMeasCfgChanged", conditions);
  if (int result = blocker.Block()) return result;
  const int kind = mKind;
  if (int result = LoadSegmentTypes(conditions)) return result;
  if (CUtils::NDCBoxGetIdIndex(mKindBox, static_cast<short>(kind)) < 0) return SetDefaultSegmentType(1, conditions);
  return 0;
}

int CSegmentPanel::_NfyMeasCfgChanged(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<CSegmentPanel*>(client)->NfyMeasCfgChanged(conditions);
}

int CSegmentPanel::LoadNames(ConditionList& conditions) {
  Dstring names;
  if (int result = CUtils::Call(":MMEM:LIST? \"Segments\"", names, conditions)) return result;
  CounterGuard rebuilding(mRebuilding);
  mNameBox->RemoveAllElts();
  mNameBox->AppendElt(kNewSegment, 0);
  CUtils::NDCBoxAppendList(mNameBox, names);
  return 0;
}

void CSegmentPanel::SetState(int state) {
  mState = state;
  const bool named = state == kMemoryShown || state == kPrxsShown || state == kMemoryNew || state == kPrxsNew;
  const bool creating = state == kMemoryNew || state == kPrxsNew;
  const bool typedLength = creating && IsFirstMemSegment();
  CUtils::NDWgtShow(mNameLabel, named);
  CUtils::NDWgtShow(mNameBox, named);
  CUtils::NDWgtShow(mEdit, state == kMemoryShown);
  CUtils::NDWgtShow(mNewNameLabel, creating);
  CUtils::NDWgtShow(mNewName, creating);
  CUtils::NDWgtShow(mLengthLabel, typedLength);
  CUtils::NDWgtShow(mSegLength, typedLength);
  // "&Create" sits under the length row when there is one.
  const NDRect16 box{{10, static_cast<short>(typedLength ? 189 : 150)}, {130, 21}};
  mCreate->SetBox(&box);
  mCreate->SetResBox(&box);
  CUtils::NDWgtShow(mCreate, creating);
  if (creating) {
    mNewName->SetText("");
    mSegLength->SetText("");
    DoCreateButEnabling();
  } else {
    mJustCreated = false;
  }
  if (state != kMemoryShown && state != kPrxsShown) DisplaySegmentLength(0);
  if (state == kMemoryShown || state == kPrxsShown || state == kPredefined) StoreLastValidState();
  ShowPrxsRows();
  mWindow->NfyPanelStateChange();
}

void CSegmentPanel::NfyFocusLost() {
  if (mState == kMemoryNew || mState == kPrxsNew) PostRequest(kRecallRequest);
}

void CSegmentPanel::PostRequest(Request request) {
  mRequest = request;
  mPanel->PostUserRecal(kRebuildFlag);
}

void CSegmentPanel::NfyUserRecal(int flags) {
  if ((flags & kRebuildFlag) == 0) {
    // The column could not show what was chosen: it goes (its widgets stay with the window).
    if ((flags & kRemoveFlag) != 0) mWindow->KillPanel(this);
    return;
  }
  // A choice the column cannot show asks for another (-20, the request renewed): made at once,
  // a few times at most.
  int result = 0;
  for (int calls = 0; calls < kMostRebuilds && mRequest != kNoRequest; ++calls) {
    const Request request = mRequest;
    mRequest = kNoRequest;
    result = 0;
    if (request == kKindRequest && mRequestedKind != mKind) result = ChooseKind(mRequestedKind);
    if (request == kNameRequest) result = ChooseName(mRequestedName);
    if (request == kRecallRequest && (mState == kMemoryNew || mState == kPrxsNew)) RecallLastValidState();
    if (result != -20) break;
  }
  const bool failed = result != 0 && result != -19 && result != -20 && !mHandedOver;
  if (failed || (flags & kRemoveFlag) != 0) mPanel->PostUserRecal(kRemoveFlag);
}

void CSegmentPanel::RequestLastValidState(const LastValidState& state) {
  if (IsNamedKind(state.segmentType)) {
    mRequestedName = state.segmentName;
    mRequest = kNameRequest;
  } else {
    mRequestedKind = state.segmentType;
    mRequest = kKindRequest;
  }
}

void CSegmentPanel::StoreLastValidState() {
  mLastValid = {mState, static_cast<std::int16_t>(mKind), mSegmentName, mRealPath};
}

void CSegmentPanel::RecallLastValidState() {
  mKind = mLastValid.segmentType;
  mSegmentName = mLastValid.segmentName;
  mRealPath = mLastValid.segmentPath;
  {
    CounterGuard rebuilding(mRebuilding);
    CUtils::NDCBoxSelectId(mKindBox, static_cast<short>(mKind));
  }
  if (IsNamedKind(mKind)) {
    ConditionList conditions;
    mWindow->CheckRval(LoadNames(conditions), conditions);
    CounterGuard rebuilding(mRebuilding);
    CUtils::NDCBoxSelectString(mNameBox, Upper(mSegmentName).c_str());
  }
  SetState(mLastValid.panelState);
  CheckAfterRebuild();
}

int CSegmentPanel::ShowNamed(ConditionList& conditions, const LastValidState* before) {
  if (int result = LoadNames(conditions)) return result;
  const Dstring name = Upper(mSegmentName);
  unsigned listed = 0;
  {
    CounterGuard rebuilding(mRebuilding);
    listed = CUtils::NDCBoxSelectString(mNameBox, name.c_str());
    if (!listed) CUtils::NDCBoxSelectString(mNameBox, kNewSegment);
  }
  if (!listed) return 0;
  const int result = RegisterSegment(mSegmentName, conditions);
  if (result != 0 || mDs == nullptr) {
    if (IsOpenElsewhere(conditions)) HandOver();
    return result != 0 ? result : 1;
  }
  mWindow->NfyPanelStateChange();
  if (const CSequence* sequence = SmseqeditWin::GetSequence(); sequence != nullptr && sequence->GetNumBlocks() != 0) {
    long length = 0;
    if (mDs->GetLength(length, conditions, 0) == 0) {
      mSettledBlock = sequence->GetBlockLength(1);
      mSettledLength = static_cast<unsigned long>(length);
    }
  }
  Dstring coding;
  if (int read = mDs->GetCoding(coding, conditions, 0)) return read;
  if (coding.length() != 0 && coding != "01" && mInputPort) {
    Dstring message;
    message.sprintf(NDStrR::Load("smseqedit", "StrRGenNotValidForCoding").c_str(), mPort);
    NDAlrtW::ShowInfo(message.c_str());
    // What the column showed before the choice, else (while the window is made) the default kind.
    if (before != nullptr) {
      RequestLastValidState(*before);
    } else if (int result = SetDefaultSegmentType(0, conditions)) {
      return result;
    }
    return -20;
  }
  if (mState == kPrxsShown)
    if (int refreshed = RefreshStatePRxS(conditions); CUtils::IsFwError(refreshed)) return refreshed;
  return 0;
}

void CSegmentPanel::HandOver() {
  mHandedOver = true;
  CounterGuard windowChange(mWindow->OwnChangeCounter());
  mWindow->ChangeToDetailEditor(NDStrR::Load("smseqedit", "StrRExtSeqModFatalInternal").c_str());
  ConditionList ignored;
  WriteIntoEveryBlock(mSegmentName, SeqSegNamed, ignored);
}

int CSegmentPanel::RegisterSegment(const Dstring& name, ConditionList& conditions) {
  UnregisterSegment();
  mSegmentName = name;
  if (int result = VyrSegmentPool::RealPath(name, mRealPath, conditions)) return result;
  if (mLastValid.segmentName == name) mLastValid.segmentPath = mRealPath;
  return VyrSegmentPool::RegisterView(mRealPath, this, conditions);
}

void CSegmentPanel::UnregisterSegment() {
  if (mDs == nullptr) return;
  ConditionList conditions;
  VyrSegmentPool::UnregisterView(mDs, this, conditions);
  mDs = nullptr;
}

int CSegmentPanel::NfyViewRegistered(VyrDs*, ConditionList& conditions) {
  FWBlocker blocker("CSegmentPanel::NfyViewRegistered", conditions);
  if (int result = blocker.Block()) return result;
  mDs = VyrSegmentPool::GetSegmentDsByNameAndView(mRealPath, this);
  if (mDs == nullptr) return 0;
  const int result = mDs->Open(conditions);
  if (CUtils::IsFwError(result)) {
    ConditionList ignored;
    VyrSegmentPool::UnregisterView(mDs, this, ignored);
    mDs = nullptr;
  }
  return result;
}

int CSegmentPanel::NfyViewUnregistered(VyrDs* source, ConditionList& conditions) {
  if (source != mDs || mDs == nullptr) return 0;
  FWBlocker blocker("CSegmentPanel::NfyViewUnregistered", conditions);
  if (int result = blocker.Block()) return result;
  const int saved = !CUtils::IsRunning() && mDs->IsDirty() ? mDs->Save(conditions) : 0;
  const int closed = mDs->Close(conditions);
  return saved != 0 ? saved : closed;
}

int CSegmentPanel::WriteIntoEveryBlock(const Dstring& name, int sequenceKind, ConditionList& conditions) {
  CSequence* sequence = SmseqeditWin::GetSequence();
  if (sequence == nullptr) return 0;
  CounterGuard windowChange(mWindow->OwnChangeCounter());
  CSeqUtils::BeginSequenceChange();
  int result = 0;
  for (unsigned long b = 1; b <= sequence->GetNumBlocks() && !CUtils::IsFwError(result); ++b)
    result = sequence->SetSegment(b, mPort, name, conditions, sequenceKind);
  return CSeqUtils::EndSequenceChange(result, mWindow);
}

int CSegmentPanel::ChooseKind(int kind) {
  ConditionList conditions;
  FWBlocker blocker("CSegmentPanel::SetSegmentType", conditions);
  if (!mWindow->CheckRval(blocker.Block(), conditions)) return 1;
  mKind = kind;
  {
    CounterGuard rebuilding(mRebuilding);
    CUtils::NDCBoxSelectId(mKindBox, static_cast<short>(kind));
  }
  int result = 0;
  if (IsNamedKind(kind)) {
    result = LoadNames(conditions);
    {
      CounterGuard rebuilding(mRebuilding);
      CUtils::NDCBoxSelectString(mNameBox, kNewSegment);
    }
    SetState(kind == smseqedit::kMemory ? kMemoryNew : kPrxsNew);
  } else {
    UnregisterSegment();
    mSegmentName = smseqedit::KindLabel(kind);
    result = WriteIntoEveryBlock(mSegmentName, smseqedit::SequenceKind(kind), conditions);
    SetState(kPredefined);
  }
  if (!mWindow->CheckRval(result, conditions)) return result;
  CheckAfterRebuild();
  return 0;
}

int CSegmentPanel::ChooseName(const Dstring& name) {
  if (name == kNewSegment) {
    SetState(mKind == smseqedit::kMemory ? kMemoryNew : kPrxsNew);
    return 0;
  }
  ConditionList conditions;
  FWBlocker blocker("CSegmentPanel::ChooseName", conditions);
  if (!mWindow->CheckRval(blocker.Block(), conditions)) return 1;
  SegmentType type = SEGMENT_MEM;
  int result = VyrSegmentPool::GetType(name, type, conditions);
  if (IsOpenElsewhere(conditions)) {
    mSegmentName = name;
    HandOver();
    return result;
  }
  const LastValidState before = mLastValid;
  if (result == 0) {
    mKind = type;
    mSegmentName = name;
    result = WriteIntoEveryBlock(name, SeqSegNamed, conditions);
  }
  if (result == 0) {
    {
      CounterGuard rebuilding(mRebuilding);
      CUtils::NDCBoxSelectId(mKindBox, static_cast<short>(mKind));
    }
    SetState(smseqedit::StateOfKind(mKind));
    result = ShowNamed(conditions, &before);
  }
  if (IsOpenElsewhere(conditions)) return result;
  if (!mWindow->CheckRval(result, conditions)) return result;
  CheckAfterRebuild();
  return 0;
}

int CSegmentPanel::HitPButCreate() {
  ConditionList conditions;
  FWBlocker blocker("CSegmentPanel::HitPButCreate", conditions);
  if (!mWindow->CheckRval(blocker.Block(), conditions)) return 1;
  const int result = CreateNewSegment(mNewName->GetText(), conditions);
  if (result != 0) {
    mNewName->SetFocus();
    mWindow->CheckRval(result, conditions);
    return result;
  }
  SetState(mKind == smseqedit::kMemory ? kMemoryShown : kPrxsShown);
  mJustCreated = true;
  const int shown = ShowNamed(conditions);
  mJustCreated = false;
  if (!mWindow->CheckRval(shown, conditions)) return shown;
  CheckAfterRebuild();
  return 0;
}

int CSegmentPanel::CreateNewSegment(Dstring name, ConditionList& conditions) {
  const CSequence* sequence = SmseqeditWin::GetSequence();
  if (sequence == nullptr || sequence->GetNumBlocks() == 0) return 0;
  if (name.length() != 0) name = "LocalSegments/" + Upper(name);
  SegmentProperties properties;
  if (int result = NewCellSegmentProperties({1, mPort, "CSegmentPanel::CreateNewSegment"}, name,
                                            PortNameBlanks::Keep, properties, conditions))
    return result;
  if (int result = ReadPortType(conditions)) return result;
  properties.mKind = static_cast<unsigned long>(mKind);
  if (const unsigned long typed = TypedSegLength(); typed != 0 && IsFirstMemSegment()) properties.mLength = typed;
  properties.mCoding = mInputPort ? "01" : "0 x1";
  unsigned exists = 0;
  if (int result = VyrSegmentPool::Exists(properties.mName, exists, conditions)) return result;
  if (exists) {
    Dstring question;
    question.sprintf(NDStrR::Load("seqedit", "StrROverwrite").c_str(), properties.mName.c_str());
    if (NDAlrtW::ShowQuestion(question.c_str()) != nd_answer::kYes) return -20;
  }
  unsigned editNumber = 0;
  int saved = 0;
  {
    // The instrument makes and stores the segment under the wait cursor; the arrow is back
    // before any error is shown.
    NDWaitCursor wait;
    if (int result = VyrSegmentPool::Create(&properties, editNumber, conditions)) return result;
    if (!CUtils::IsRunning()) saved = VyrSegmentPool::Save(editNumber, conditions);
  }
  if (saved == -19) return saved;
  if (saved != 0) {
    CUtils::CheckRval(saved, conditions);
    ConditionList closing;
    return VyrSegmentPool::Close(editNumber, closing);
  }
  ConditionList ignored;
  VyrSegmentPool::Close(editNumber, ignored);
  // The sequence holds the name without its folder, as the pool's names are listed.
  Dstring played = properties.mName;
  const char* slash = std::strrchr(played.c_str(), '/');
  if (slash != nullptr) played = slash + 1;
  mSegmentName = played;
  return WriteIntoEveryBlock(played, SeqSegNamed, conditions);
}

int CSegmentPanel::NfyBlockLengthChanged(unsigned showMessages) {
  const CSequence* sequence = SmseqeditWin::GetSequence();
  if (mDs == nullptr || sequence == nullptr || sequence->GetNumBlocks() == 0) return 0;
  ConditionList conditions;
  FWBlocker blocker("CSegmentPanel::NfyBlockLengthChanged", conditions);
  if (int result = blocker.Block()) return result;
  const bool messages = showMessages && mWindow->IsOutOfNfyInit();
  const unsigned long block = sequence->GetBlockLength(1);
  const unsigned long need = NewSegmentLength(mFreqMult, block);
  long current = 0;
  if (int result = mDs->GetLength(current, conditions, 1)) return result;
  unsigned long length = static_cast<unsigned long>(current);
  int result = 0;
  if (length < need && mKind == smseqedit::kMemory) {
    CounterGuard windowChange(mWindow->OwnChangeCounter());
    CounterGuard ownChange(mOwnChange);
    if (messages) {
      Dstring message;
      message.sprintf(NDStrR::Load("smseqedit", "StrRMemSegSizeIncreaseInfo").c_str(), mPort);
      NDAlrtW::ShowInfo(message.c_str());
    }
    result = mDs->ModifyInsert(current > 0 ? current - 1 : 0, VT_VECTORS, INSERT_AFTER,
                               static_cast<long>(need - length), conditions);
    if (result == 0) length = need;
  } else if (length < need) {
    length = need;
  } else if (length > need) {
    result = CheckVectorLoss(length, need, block, messages ? 1 : 0, conditions);
  }
  mSettledBlock = block;
  mSettledLength = length;
  DisplaySegmentLength(length);
  return mWindow->CheckRval(result, conditions) ? 0 : result;
}

int CSegmentPanel::CheckVectorLoss(unsigned long& length, unsigned long keep, unsigned long block, unsigned ask,
                                   ConditionList& conditions) {
  const CSequence* sequence = SmseqeditWin::GetSequence();
  if (keep > length || sequence == nullptr || sequence->GetType(1, mPort) != SeqSegNamed || mKind != smseqedit::kMemory)
    return 0;
  if (block == mSettledBlock && length == mSettledLength) return 0;
  int result = 0;
  if (ask && (mSettledBlock != 0 || mSettledLength != 0)) {
    Dstring question;
    question.sprintf(NDStrR::Load("smseqedit", "StrRSegVectorLoss").c_str(), mPort);
    if (NDAlrtW::ShowQuestion(question.c_str()) == nd_answer::kYes) {
      CounterGuard windowChange(mWindow->OwnChangeCounter());
      CounterGuard ownChange(mOwnChange);
      result = mDs->ModifyDelete(static_cast<long>(keep), VT_VECTORS, static_cast<long>(length - keep), conditions);
      if (result == 0) length = keep;
    }
  }
  mSettledBlock = block;
  mSettledLength = length;
  return result;
}


NDWgt* CSegmentPanel::GetHeader() const { return mHeader; }

int CSegmentPanel::_EltSelectedKind(NDRes* source, int nfy, void*) {
  auto* panel = static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy));
  auto* box = static_cast<NDCBox*>(source);
  if (panel->mRebuilding) return 0;
  panel->mRequestedKind = box->GetEltId(box->GetCurElt());
  if (panel->mRequestedKind != panel->mKind) panel->PostRequest(kKindRequest);
  return 0;
}

void CSegmentPanel::NfyListActivate_mCBoxSegName() {
  CounterGuard rebuilding(mRebuilding);
  ConditionList conditions;
  FWBlocker blocker("CSegmentPanel::NfyListActivate_mCBoxSegName", conditions);
  if (blocker.Block() != 0) return;
  const Dstring before = mNameBox->GetCurElt() >= 0 ? Dstring(mNameBox->GetEltLabel(mNameBox->GetCurElt())) : Dstring();
  if (!mWindow->CheckRval(LoadNames(conditions), conditions)) return;
  // The segment stays chosen while it is listed; a new one is still to be named.
  if (before == kNewSegment || !CUtils::NDCBoxSelectString(mNameBox, Upper(mSegmentName).c_str()))
    CUtils::NDCBoxSelectString(mNameBox, kNewSegment);
}

int CSegmentPanel::_NfyListActivate_mCBoxSegName(NDRes* source, int nfy, void*) {
  static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy))->NfyListActivate_mCBoxSegName();
  return 0;
}

int CSegmentPanel::_EltSelectedName(NDRes* source, int nfy, void*) {
  auto* panel = static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy));
  if (panel->mRebuilding) return 0;
  auto* box = static_cast<NDCBox*>(source);
  panel->mRequestedName = box->GetEltLabel(box->GetCurElt());
  panel->PostRequest(kNameRequest);
  return 0;
}

int CSegmentPanel::_NfyFocusLost(NDRes* source, int nfy, void*) {
  static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy))->NfyFocusLost();
  return 0;
}

int CSegmentPanel::_NfyUserRecal(NDRes* source, int nfy, void* data) {
  auto* panel = static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy));
  if (data != nullptr) panel->NfyUserRecal(*static_cast<int*>(data));
  return 0;
}

int CSegmentPanel::_HitPButCreate(NDRes* source, int nfy, void*) {
  static_cast<CSegmentPanel*>(source->GetNfyHandlerClientData(nfy))->HitPButCreate();
  return 0;
}
