// branchpan.cpp - the branch table: rows built per visible branch, the IF and GOTO lists, empty
// IFs given a free condition, branches added and deleted
#include "sequences/branchpan.h"

#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "sequences/csequence.h"
#include "sequences/sequenceevents.h"
#include "showfailure.h"
#include "tablerows.h"

namespace {

using namespace tablerows;

constexpr std::size_t kRowWidgets = 5;
const char* const kExtIn0 = "EXTIN0";
const char* const kExtIn1 = "EXTIN1";
const char* const kDefault = "DEFAULT";

CSequence* Model() { return CPortInfo::GetSequence(); }

// The label the box shows: its current element.
Dstring ShownLabel(const NDCBox* box) {
  return box->GetCurElt() != ND_NOT_FOUND ? box->GetEltLabel(box->GetCurElt()) : "";
}

}  // namespace

NDPFld BranchPan::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void BranchPan::CppRegister() { RegisterAs("BranchPan", VyrPanel::Class()); }

BranchPan::BranchPan() : BranchPan(Class(), nullptr) {}

BranchPan::BranchPan(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<BranchPan, RowTablePan>(klass, construct, "BranchPan", false) {}

BranchPan::~BranchPan() = default;

#define VYR_BRANCHPAN_ENTRY(name)                                    \
  int BranchPan::_##name(NDRes* source, int nfy, void*) {            \
    static_cast<BranchPan*>(source->GetNfyHandlerClientData(nfy))->name(); \
    return 0;                                                        \
  }
VYR_BRANCHPAN_ENTRY(EltSelectedCBoxIf)
VYR_BRANCHPAN_ENTRY(ActivateCBoxIf)
VYR_BRANCHPAN_ENTRY(EltSelectedCBoxGoto)
VYR_BRANCHPAN_ENTRY(ActivateCBoxGoto)
#undef VYR_BRANCHPAN_ENTRY

NDWgt* BranchPan::DialogWgt(const char* name) const {
  NDWin* win = GetWin();
  return win != nullptr ? win->GetNamedWgt(name) : nullptr;
}

int BranchPan::BuildRow(unsigned i, ConditionList& conditions) {
  CSequence* sequence = Model();
  const int y = kRowHeight * static_cast<int>(i) + 10;
  const unsigned branch = mTopRow + i;
  int at = static_cast<int>(mHilight.size() * kRowWidgets);
  mHilight.push_back(MakeHilight(this, at, i, branch == mCurrentRow));
  mIf.push_back(Place<NDCBox>(this, at, "CBoxIfTemplate", 16, y));
  mGoto.push_back(Place<NDCBox>(this, at, "CBoxGotoTemplate", RightOf(mIf.back()), y));
  mTrig.push_back(Place<NDSTEd>(this, at, "FTEdTrigTemplate", RightOf(mGoto.back()), y));
  mTrig.back()->SetMaxLength(1);
  mVxi.push_back(Place<NDSTEd>(this, at, "FTEdVxiTemplate", RightOf(mTrig.back()), y));
  mVxi.back()->SetMaxLength(3);
  mIf.back()->SetNfyHandler(NDCBox::kNfyEltSelected, _EltSelectedCBoxIf, this);
  mIf.back()->SetNfyHandler(NDCBox::kNfyListOpened, _ActivateCBoxIf, this);
  mGoto.back()->SetNfyHandler(NDCBox::kNfyEltSelected, _EltSelectedCBoxGoto, this);
  mGoto.back()->SetNfyHandler(NDCBox::kNfyListOpened, _ActivateCBoxGoto, this);
  Dstring trig;
  trig.sprintf("%lu", sequence->GetReactTrig(mBlock, branch));
  mTrig.back()->SetText(trig.c_str());
  unsigned central = 0;
  if (const int result = CPortInfo::HasCentral(central, conditions); result != 0) return result;
  if (central != 0) {
    mVxi.back()->SetText(sequence->GetReactVxi(mBlock, branch).Left(3).c_str());
  } else {
    mVxi.back()->Disable();
  }
  return 0;
}

int BranchPan::BuildCompWidgets(ConditionList& conditions) {
  FWBlocker blocker("BranchPan::BuildCompWidgets", conditions);
  CSequence* sequence = Model();
  if (IsInEditor() || sequence == nullptr) return 0;
  if (const int result = blocker.Block(); result != 0) return result;
  const auto branches = static_cast<unsigned>(sequence->GetBlockNumBranches(mBlock));
  if (mJustAdded != 0) {
    mCurrentRow = branches - 1;
    mJustAdded = 0;
  }
  FitRows(branches);
  for (unsigned i = 0; i < mRowCapacity; ++i) {
    if (const int result = BuildRow(i, conditions); result != 0) return result;
  }
  mBuiltRows = mRowCapacity;
  ShowScrollbarIfNeeded();
  return Refresh(conditions);
}

int BranchPan::DestroyCompWidgets(ConditionList&) {
  if (IsInEditor() || mHilight.empty()) return 0;
  DeleteAll(this, mHilight);
  DeleteAll(this, mIf);
  DeleteAll(this, mGoto);
  DeleteAll(this, mTrig);
  DeleteAll(this, mVxi);
  mBuiltRows = 0;
  return 0;
}

unsigned BranchPan::IsIfUsed(const Dstring& text) const {
  const CSequence* sequence = Model();
  const unsigned long n = sequence->GetBlockNumBranches(mBlock);
  for (unsigned long i = 0; i < n; ++i) {
    if (sequence->GetReactIf(mBlock, i) == text) return 1;
  }
  return 0;
}

void BranchPan::GetFreeIfNames(unsigned& count, Dstring names[kMostIfNames]) const {
  count = 0;
  if (IsIfUsed(kDefault) == 0) names[count++] = kDefault;
  CSequence::CEventTable& events = Model()->GetEventTable();
  for (unsigned long e = CSequence::CEventTable::kEvents; e-- > 0;) {
    const Dstring& name = events.GetName(e);
    if (name.length() > 0 && IsIfUsed(name) == 0) names[count++] = name;
  }
}

int BranchPan::Refresh(ConditionList& conditions) {
  FWBlocker blocker("BranchPan::Refresh", conditions);
  CSequence* sequence = Model();
  int result = blocker.Block();
  if (result == 0) result = FollowCurrentRow(conditions);
  const unsigned focused = GetFocusColumn();
  for (unsigned i = 0; result == 0 && i < mBuiltRows; ++i) {
    const unsigned k = mTopRow + i;
    mHilight[i]->SetBgColor(RowColor(k == mCurrentRow));
    Dstring chosen = sequence->GetReactIf(mBlock, k);
    if (chosen.length() == 0) {
      unsigned central = 0;
      result = CPortInfo::HasCentral(central, conditions);
      if (result != 0) break;
      if (central != 0) {
        Dstring names[kMostIfNames];
        unsigned count = 0;
        GetFreeIfNames(count, names);
        if (count > 0) chosen = names[count - 1];
      } else if (IsIfUsed(kExtIn0) == 0) {
        chosen = kExtIn0;
      } else if (IsIfUsed(kExtIn1) == 0) {
        chosen = kExtIn1;
      }
      if (chosen.length() > 0) result = sequence->SetReactIf(mBlock, k, chosen, conditions);
      if (result != 0) break;
    }
    Dstring trig;
    trig.sprintf("%lu", sequence->GetReactTrig(mBlock, k));
    mTrig[i]->SetText(trig.c_str());
    mVxi[i]->SetText(sequence->GetReactVxi(mBlock, k).Left(3).c_str());
    result = FillCBoxIf(i, conditions);
    if (result == 0) result = FillCBoxGoto(i, conditions);
  }
  if (result == 0) {
    if (IsBuilt(mCurrentRow)) FocusColumn(focused != 0 ? focused : 1, 0);
    unsigned allUsed = 0;
    result = AllEventNamesUsed(allUsed, conditions);
    if (result == 0 && allUsed != 0) DisableIfChoices();
  }
  if (sequence->GetBlockNumBranches(mBlock) == 0) {
    if (NDWgt* button = DialogWgt("PButDelete")) button->Disable();
  }
  return result;
}

int BranchPan::FillCBoxIf(unsigned row, ConditionList& conditions) {
  FWBlocker blocker("BranchPan::FillCBoxIf", conditions);
  if (const int result = blocker.Block(); result != 0) return result;
  NDCBox* box = mIf[row];
  const Dstring kept = Model()->GetReactIf(mBlock, mTopRow + row);
  box->RemoveAllElts();
  unsigned central = 0;
  if (const int result = CPortInfo::HasCentral(central, conditions); result != 0) return result;
  // Each element goes in before the one added last, so the list reads upward from here.
  auto add = [box](const Dstring& label) { box->InsertElt(0, label.c_str(), box->GetMaxElts()); };
  if (central != 0) {
    Dstring names[kMostIfNames];
    unsigned count = 0;
    GetFreeIfNames(count, names);
    for (unsigned n = 0; n < count; ++n) add(names[n]);
  } else {
    if (IsIfUsed(kExtIn1) == 0) add(kExtIn1);
    if (IsIfUsed(kExtIn0) == 0) add(kExtIn0);
  }
  add(kept);
  box->SelectElt(0, 0);
  return 0;
}

int BranchPan::FillCBoxGoto(unsigned row, ConditionList&) {
  const CSequence* sequence = Model();
  NDCBox* box = mGoto[row];
  const Dstring kept = sequence->GetReactGoto(mBlock, mTopRow + row);
  box->RemoveAllElts();
  auto add = [box](const Dstring& label) { box->InsertElt(0, label.c_str(), box->GetMaxElts()); };
  if (kept != "END") add("END");
  if (kept.length() > 0) add("");
  for (unsigned long b = 1; b <= sequence->GetNumBlocks(); ++b) {
    const Dstring& label = sequence->GetLabel(b);
    if (label.length() > 0 && label != kept) add(label);
  }
  add(kept);
  box->SelectElt(0, 0);
  return 0;
}

void BranchPan::ActivateCBoxIf() {
  ConditionList conditions;
  FWBlocker blocker("BranchPan::ActivateCBoxIf", conditions);
  int result = blocker.Block();
  if (result == 0 && IsBuilt(mCurrentRow)) result = FillCBoxIf(mCurrentRow - mTopRow, conditions);
  ShowFailure(result, conditions);
}

void BranchPan::ActivateCBoxGoto() {
  ConditionList conditions;
  FWBlocker blocker("BranchPan::ActivateCBoxGoto", conditions);
  int result = blocker.Block();
  if (result == 0 && IsBuilt(mCurrentRow)) result = FillCBoxGoto(mCurrentRow - mTopRow, conditions);
  ShowFailure(result, conditions);
}

void BranchPan::EltSelectedCBoxIf() {
  ConditionList conditions;
  FWBlocker blocker("BranchPan::EltSelectedCBoxIf", conditions);
  if (!IsBuilt(mCurrentRow)) return;
  NDCBox* box = mIf[mCurrentRow - mTopRow];
  if (!box->HasFocus() || box->GetCurElt() == ND_NOT_FOUND) return;
  int result = blocker.Block();
  if (result == 0) result = Model()->SetReactIf(mBlock, mCurrentRow, box->GetEltLabel(box->GetCurElt()), conditions);
  ShowFailure(result, conditions);
}

void BranchPan::EltSelectedCBoxGoto() {
  ConditionList conditions;
  FWBlocker blocker("BranchPan::EltSelectedCBoxGoto", conditions);
  if (!IsBuilt(mCurrentRow)) return;
  NDCBox* box = mGoto[mCurrentRow - mTopRow];
  if (!box->HasFocus() || box->GetCurElt() == ND_NOT_FOUND) return;
  int result = blocker.Block();
  if (result == 0) result = Model()->SetReactGoto(mBlock, mCurrentRow, box->GetEltLabel(box->GetCurElt()), conditions);
  ShowFailure(result, conditions);
}

int BranchPan::UpdateRow(unsigned row, ConditionList& conditions) {
  FWBlocker blocker("BranchPan::UpdateRow", conditions);
  if (blocker.Block() != 0 || !IsBuilt(row) || row >= mTotalRows) return 0;
  const unsigned i = row - mTopRow;
  const unsigned long trig = std::strtoul(mTrig[i]->GetText(), nullptr, 10);
  int result = Model()->SetReactTrig(mBlock, row, trig, conditions);
  if (result == 0) result = Model()->SetReactVxi(mBlock, row, mVxi[i]->GetText(), conditions);
  return result;
}

int BranchPan::AllEventNamesUsed(unsigned& flag, ConditionList& conditions) {
  flag = 0;
  FWBlocker blocker("BranchPan::AllEventNamesUsed", conditions);
  if (const int result = blocker.Block(); result != 0) return result;
  unsigned central = 0;
  if (const int result = CPortInfo::HasCentral(central, conditions); result != 0) return result;
  if (central != 0) {
    Dstring names[kMostIfNames];
    unsigned count = 0;
    GetFreeIfNames(count, names);
    flag = count == 0 ? 1 : 0;
  } else {
    flag = Model()->GetBlockNumBranches(mBlock) == 2 ? 1 : 0;
  }
  return 0;
}

void BranchPan::DisableIfChoices() {
  for (unsigned i = 0; i < mBuiltRows; ++i) mIf[i]->Disable();
  if (NDWgt* add = DialogWgt("PButAdd")) add->Disable();
}

void BranchPan::EnableIfChoices() {
  for (unsigned i = 0; i < mBuiltRows; ++i) mIf[i]->Enable();
  NDWgt* add = DialogWgt("PButAdd");
  if (add == nullptr) return;
  if (mBuiltRows == 1 && ShownLabel(mIf[0]) == kDefault) {
    add->Disable();
  } else {
    add->Enable();
  }
}

void BranchPan::EnableDeleteButton() {
  if (NDWgt* button = DialogWgt("PButDelete")) button->Enable();
}

int BranchPan::AddBranch(ConditionList& conditions) {
  FWBlocker blocker("BranchPan::AddBranch", conditions);
  if (const int result = blocker.Block(); result != 0) return result;
  CSequence* sequence = Model();
  if (sequence->GetBlockNumBranches(mBlock) > 0) {
    if (const int result = UpdateRow(mCurrentRow, conditions); result != 0) return result;
  }
  if (const int result = sequence->NewReact(mBlock, conditions); result != 0) return result;
  mJustAdded = 1;
  int result = DestroyCompWidgets(conditions);
  if (result == 0) result = BuildCompWidgets(conditions);
  if (result == 0) EnableDeleteButton();
  return result;
}

int BranchPan::DeleteBranch(ConditionList& conditions) {
  FWBlocker blocker("BranchPan::DeleteBranch", conditions);
  CSequence* sequence = Model();
  const unsigned long before = sequence->GetBlockNumBranches(mBlock);
  if (before == 0) return 0;
  if (const int result = blocker.Block(); result != 0) return result;
  if (const int result = sequence->DeleteReact(mBlock, mCurrentRow, conditions); result != 0) return result;
  // The row is gone: nothing of it is stored again.
  if (before == mCurrentRow + 1ul) --mCurrentRow;
  mPrevCurrentRow = mCurrentRow;
  int result = DestroyCompWidgets(conditions);
  if (result == 0) result = BuildCompWidgets(conditions);
  if (result == 0) EnableIfChoices();
  return result;
}
