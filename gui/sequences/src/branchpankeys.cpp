// branchpankeys.cpp - the branch table's keyboard: bits in TRIG and VXI, moving between the
// columns of the current branch and between branches
#include <string>

#include "basetypes/conditionlist.h"
#include "display/keycodes.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndmsw.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "sequences/branchpan.h"
#include "showfailure.h"
#include "tablerows.h"

namespace {

namespace key_code = display::key_code;
namespace modifier = display::modifier;

enum Column : unsigned { kNone, kIf, kGoto, kTrig, kVxi };

int LastPosition(const NDSTEd* field) {
  const int length = static_cast<int>(std::string(field->GetText()).size());
  return length > 0 ? length - 1 : 0;
}

}  // namespace

unsigned BranchPan::GetFocusColumn() const {
  for (unsigned i = 0; i < mBuiltRows; ++i) {
    if (mIf[i]->HasFocus()) return kIf;
    if (mGoto[i]->HasFocus()) return kGoto;
    if (mTrig[i]->HasFocus()) return kTrig;
    if (mVxi[i]->HasFocus()) return kVxi;
  }
  return kNone;
}

void BranchPan::FocusColumn(unsigned column, int atEnd) {
  if (!IsBuilt(mCurrentRow)) return;
  const unsigned i = mCurrentRow - mTopRow;
  if (column == kIf) mIf[i]->SetFocus();
  if (column == kGoto) mGoto[i]->SetFocus();
  NDSTEd* field = column == kTrig ? mTrig[i] : column == kVxi ? mVxi[i] : nullptr;
  if (field == nullptr) return;
  field->SetFocus();
  field->SetInsertionPoint(atEnd != 0 ? LastPosition(field) : 0);
}

int BranchPan::StepRow(int by, ConditionList& conditions) {
  const long row = static_cast<long>(mCurrentRow) + by;
  if (row < 0 || row >= static_cast<long>(mTotalRows)) return 0;
  return SetCurrentRow(static_cast<unsigned>(row), conditions);
}

int BranchPan::MoveFocus(unsigned forward, ConditionList& conditions) {
  FWBlocker blocker("BranchPan::MoveFocus", conditions);
  if (const int result = blocker.Block(); result != 0) return result;
  unsigned central = 0;
  if (const int result = CPortInfo::HasCentral(central, conditions); result != 0) return result;
  const unsigned column = GetFocusColumn();
  if (forward != 0) {
    switch (column) {
      case kIf: FocusColumn(kGoto, 0); break;
      case kGoto: FocusColumn(kTrig, 0); break;
      case kTrig:
        if (central != 0) {
          FocusColumn(kVxi, 0);
        } else {
          if (const int result = StepRow(1, conditions); result != 0) return result;
          FocusColumn(kIf, 0);
        }
        break;
      default: FocusColumn(kIf, 0);
    }
  } else {
    switch (column) {
      case kIf: FocusColumn(central != 0 ? kVxi : kTrig, 1); break;
      case kGoto: FocusColumn(kIf, 0); break;
      case kTrig: FocusColumn(kGoto, 0); break;
      case kVxi: FocusColumn(kTrig, 1); break;
      default: FocusColumn(kIf, 0);
    }
  }
  return 0;
}

unsigned BranchPan::IsKeyOurs(NDEventRec* event) {
  ConditionList conditions;
  FWBlocker blocker("BranchPan::IsKeyOurs", conditions);
  if (PassToAccelerators(event)) return 0;
  int result = blocker.Block();
  const unsigned column = GetFocusColumn();
  const bool shift = (event->modifiers & modifier::kShift) != 0;
  NDSTEd* field = nullptr;
  if (IsBuilt(mCurrentRow)) field = column == kTrig ? mTrig[mCurrentRow - mTopRow] : column == kVxi ? mVxi[mCurrentRow - mTopRow] : nullptr;
  unsigned ours = 1;
  if (result == 0 && event->key == 0 && event->ch >= 32) {
    if ((event->ch != '0' && event->ch != '1') || field == nullptr) {
      NDMsw::Beep();
    } else {
      tablerows::Overtype(field, static_cast<char>(event->ch));
      if (column == kTrig && field->GetInsertionPoint() == 1) result = MoveFocus(1, conditions);
      if (column == kVxi && field->GetInsertionPoint() == 2) {
        result = MoveFocus(1, conditions);
        if (result == 0) result = StepRow(1, conditions);
      }
    }
  } else if (result == 0) {
    switch (event->key) {
      case key_code::kTab:
      case key_code::kBacktab: {
        const bool back = shift || event->key == key_code::kBacktab;
        if (back && column == kIf) result = StepRow(-1, conditions);
        if (!back && column == kVxi) result = StepRow(1, conditions);
        if (result == 0) result = MoveFocus(back ? 0 : 1, conditions);
        break;
      }
      case key_code::kReturn: result = UpdateRow(mCurrentRow, conditions); break;
      case key_code::kUp:
      case key_code::kDown:
        if (column == kIf || column == kGoto) {
          ours = 0;
        } else {
          result = StepRow(event->key == key_code::kUp ? -1 : 1, conditions);
        }
        break;
      case key_code::kLeft:
        if (column == kIf) {
          result = MoveFocus(0, conditions);
          if (result == 0) result = StepRow(-1, conditions);
        } else if (field != nullptr && field->GetInsertionPoint() > 0) {
          field->SetInsertionPoint(field->GetInsertionPoint() - 1);
        } else if (column != kNone) {
          result = MoveFocus(0, conditions);
        }
        break;
      case key_code::kRight:
        if (field != nullptr && field->GetInsertionPoint() < LastPosition(field)) {
          field->SetInsertionPoint(field->GetInsertionPoint() + 1);
        } else if (column == kVxi) {
          result = MoveFocus(1, conditions);
          if (result == 0) result = StepRow(1, conditions);
        } else if (column != kNone) {
          result = MoveFocus(1, conditions);
        }
        break;
      default: ours = 0;
    }
  }
  if (ours != 0) KeyHandled();
  ShowFailure(result, conditions);
  return ours;
}
