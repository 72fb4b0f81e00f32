// eventpan.cpp - the module events table: its rows built from the "EventWin" row widgets,
// filled from the model's event table and stored back into it
#include "sequences/eventpan.h"

#include "basetypes/conditionlist.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndwidgets.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "sequences/eventboards.h"
#include "sequences/sequenceevents.h"
#include "showfailure.h"
#include "tablerows.h"

namespace {

using namespace tablerows;

constexpr std::size_t kEventRowWidgets = 8;

CSequence::CEventTable* Events() {
  CSequence* sequence = CPortInfo::GetSequence();
  return sequence != nullptr ? &sequence->GetEventTable() : nullptr;
}

}  // namespace

NDPFld EventPan::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void EventPan::CppRegister() { RegisterAs("EventPan", VyrPanel::Class()); }

EventPan::EventPan() : EventPan(Class(), nullptr) {}

EventPan::EventPan(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<EventPan, RowTablePan>(klass, construct, "EventPan", true) {
  Construct();
}

EventPan::~EventPan() = default;

void EventPan::Construct() {
  mTotalRows = kRows;
  mDeferred = GetNamedWgt("TAreaDeferred");
  mImmediate = GetNamedWgt("TAreaImmediate");
  mSeparator = GetNamedWgt("PanelSeparator");
}

int EventPan::_HitCButEnabled(NDRes* source, int nfy, void*) {
  static_cast<EventPan*>(source->GetNfyHandlerClientData(nfy))->HitCButEnabled();
  return 0;
}

int EventPan::_EltSelectedCBoxBoards(NDRes* source, int nfy, void*) {
  static_cast<EventPan*>(source->GetNfyHandlerClientData(nfy))->EltSelectedCBoxBoards();
  return 0;
}

void EventPan::BuildRow(unsigned i) {
  const int y = kRowHeight * static_cast<int>(i) + 10;
  int at = static_cast<int>(mHilight.size() * kEventRowWidgets);
  mHilight.push_back(MakeHilight(this, at, i, mTopRow + i == mCurrentRow));
  mNumber.push_back(Place<NDTArea>(this, at, "TAreaNum", 16, y));
  mName.push_back(Place<NDSTEd>(this, at, "STEdName", RightOf(mNumber.back()), y));
  mEnabled.push_back(Place<NDCBut>(this, at, "CButEnabled", RightOf(mName.back()), y));
  mCommand.push_back(Place<NDSTEd>(this, at, "FTEdCmd", RightOf(mEnabled.back()), y));
  mCommand.back()->SetMaxLength(2);
  mPod.push_back(Place<NDSTEd>(this, at, "FTEdPod", RightOf(mCommand.back()), y));
  mPod.back()->SetMaxLength(9);
  mVxi.push_back(Place<NDSTEd>(this, at, "FTEdVxi", RightOf(mPod.back()), y));
  mVxi.back()->SetMaxLength(3);
  mBoards.push_back(Place<NDCBox>(this, at, "CBoxBoards", RightOf(mVxi.back()), y));
  mEnabled.back()->SetNfyHandler(NDCBut::kNfyHit, _HitCButEnabled, this);
  mBoards.back()->SetNfyHandler(NDCBox::kNfyEltSelected, _EltSelectedCBoxBoards, this);
}

int EventPan::BuildCompWidgets(ConditionList& conditions) {
  FWBlocker blocker("EventPan::BuildCompWidgets", conditions);
  if (IsInEditor()) return 0;
  if (const int result = blocker.Block(); result != 0) return result;
  FitRows(kRows);
  for (unsigned i = 0; i < mRowCapacity; ++i) {
    BuildRow(i);
    if (const int result = FillCBoxBoards(i, conditions); result != 0) return result;
  }
  mBuiltRows = mRowCapacity;
  ShowScrollbarIfNeeded();
  return Refresh(conditions);
}

int EventPan::DestroyCompWidgets(ConditionList&) {
  if (IsInEditor() || mHilight.empty()) return 0;
  DeleteAll(this, mHilight);
  DeleteAll(this, mNumber);
  DeleteAll(this, mName);
  DeleteAll(this, mEnabled);
  DeleteAll(this, mCommand);
  DeleteAll(this, mPod);
  DeleteAll(this, mVxi);
  DeleteAll(this, mBoards);
  mBuiltRows = 0;
  return 0;
}

int EventPan::FillCBoxBoards(unsigned row, ConditionList& conditions) {
  FWBlocker blocker("EventPan::FillCBoxBoards", conditions);
  if (const int result = blocker.Block(); result != 0) return result;
  NDCBox* box = mBoards[row];
  box->RemoveAllElts();
  unsigned long ports = 0;
  if (const int result = CPortInfo::GetNumPorts("PDAT", ports, conditions); result != 0) return result;
  // Each element goes in before the one added last, so the list reads upward from here.
  auto add = [box](const char* label) { box->InsertElt(0, label, box->GetMaxElts()); };
  int result = 0;
  for (unsigned long port = ports; port >= 1; --port) {
    Dstring type;
    result = CPortInfo::GetPortType("PDAT", port, type, conditions);
    if (result != 0) break;
    if (std::string(type.c_str()) != "OUTPUT_PORT") continue;
    Dstring any;
    any.sprintf("Any on Port %lu", port);
    Dstring none;
    none.sprintf("None on Port %lu", port);
    add(any.c_str());
    add(none.c_str());
  }
  add("None");
  add("Any");
  add("Ignore All");
  return result;
}

int EventPan::Refresh(ConditionList& conditions) {
  FWBlocker blocker("EventPan::Refresh", conditions);
  if (const int result = blocker.Block(); result != 0) return result;
  if (const int result = FollowCurrentRow(conditions); result != 0) return result;
  const unsigned focused = GetFocusColumn();
  const int top = static_cast<int>(mTopRow);
  const int width = GetResBox().ext.x - 35;
  if (mDeferred != nullptr) MoveTo(mDeferred, mDeferred->GetBox().ori.x, 135 - kRowHeight * top);
  if (mImmediate != nullptr) MoveTo(mImmediate, mImmediate->GetBox().ori.x, 10 - kRowHeight * top);
  MoveTo(mSeparator, 5, 130 - kRowHeight * top, width);
  CSequence::CEventTable* events = Events();
  if (events == nullptr) return 0;
  for (unsigned i = 0; i < mBuiltRows; ++i) {
    const unsigned row = mTopRow + i;
    const unsigned long e = kRows - 1 - row;
    mHilight[i]->SetBgColor(RowColor(row == mCurrentRow));
    Dstring number;
    number.sprintf("%u", kRows - row);
    mNumber[i]->SetLabel(number.c_str());
    mName[i]->SetText(events->GetName(e).c_str());
    mEnabled[i]->SetState(events->GetEnabled(e) != 0 ? 1 : 0);
    mCommand[i]->SetText(events->GetQualifierCommand(e, 0).Left(2).c_str());
    mPod[i]->SetText(events->GetQualifierPod(e, 0).Left(9).c_str());
    mVxi[i]->SetText(events->GetQualifierVxi(e, 0).Left(3).c_str());
    const Dstring shown = eventboards::DisplayText(events->GetQualifierBoards(e, 0));
    if (NDSTEd* text = mBoards[i]->GetSTEd()) text->SetText(shown.c_str());
    const int index = NDCBoxGetStringIndex(mBoards[i], shown.c_str());
    if (index != ND_NOT_FOUND) mBoards[i]->SelectElt(index, 0);
  }
  if (IsBuilt(mCurrentRow)) FocusField(focused != 0 ? focused : 1, 0);
  return 0;
}

int EventPan::UpdateRow(unsigned row, ConditionList&) {
  CSequence::CEventTable* events = Events();
  if (events == nullptr || !IsBuilt(row)) return 0;
  const unsigned i = row - mTopRow;
  const unsigned long e = kRows - 1 - row;
  events->SetName(e, mName[i]->GetText());
  events->SetQualifierCommand(e, 0, mCommand[i]->GetText());
  events->SetQualifierPod(e, 0, mPod[i]->GetText());
  events->SetQualifierVxi(e, 0, mVxi[i]->GetText());
  return 0;
}

void EventPan::HitCButEnabled() {
  CSequence::CEventTable* events = Events();
  if (events == nullptr) return;
  for (unsigned i = 0; i < mBuiltRows; ++i) {
    if (mEnabled[i]->HasFocus()) events->SetEnabled(kRows - 1 - (mTopRow + i), mEnabled[i]->GetState() != 0 ? 1 : 0);
  }
}

void EventPan::EltSelectedCBoxBoards() {
  CSequence::CEventTable* events = Events();
  if (events == nullptr || !IsBuilt(mCurrentRow)) return;
  NDCBox* box = mBoards[mCurrentRow - mTopRow];
  if (!box->HasFocus() || box->GetCurElt() == ND_NOT_FOUND) return;
  events->SetQualifierBoards(kRows - 1 - mCurrentRow, 0, eventboards::StoredText(box->GetEltLabel(box->GetCurElt())));
}
