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

enum BranchColumn : unsigned { kNoBranchColumn, kIfColumn, kGotoColumn, kTrigColumn, kVxiColumn };

}  // namespace

unsigned BranchPan::GetFocusColumn() const {
  for (unsigned i = 0; i < mBuiltRows; ++i) {
    if (mIf[i]->HasFocus()) return kIfColumn;
    if (mGoto[i]->HasFocus()) return kGotoColumn;
    if (mTrig[i]->HasFocus()) return kTrigColumn;
    if (mVxi[i]->HasFocus()) return kVxiColumn;
  }
  return kNoBranchColumn;
}

void BranchPan::FocusColumn(unsigned column, int atEnd) {
  if (!IsBuilt(mCurrentRow)) return;
  const unsigned i = mCurrentRow - mTopRow;
  if (column == kIfColumn) mIf[i]->SetFocus();
  if (column == kGotoColumn) mGoto[i]->SetFocus();
  NDSTEd* field = column == kTrigColumn ? mTrig[i] : column == kVxiColumn ? mVxi[i] : nullptr;
  if (field == nullptr) return;
  field->SetFocus();
  field->SetInsertionPoint(atEnd != 0 ? tablerows::LastPosition(field) : 0);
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
      case kIfColumn: FocusColumn(kGotoColumn, 0); break;
      case kGotoColumn: FocusColumn(kTrigColumn, 0); break;
      case kTrigColumn:
        if (central != 0) {
          FocusColumn(kVxiColumn, 0);
        } else {
          if (const int result = StepRow(1, conditions); result != 0) return result;
          FocusColumn(kIfColumn, 0);
        }
        break;
      default: FocusColumn(kIfColumn, 0);
    }
  } else {
    switch (column) {
      case kIfColumn: FocusColumn(central != 0 ? kVxiColumn : kTrigColumn, 1); break;
      case kGotoColumn: FocusColumn(kIfColumn, 0); break;
      case kTrigColumn: FocusColumn(kGotoColumn, 0); break;
      case kVxiColumn: FocusColumn(kTrigColumn, 1); break;
      default: FocusColumn(kIfColumn, 0);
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
  if (IsBuilt(mCurrentRow)) field = column == kTrigColumn ? mTrig[mCurrentRow - mTopRow] : column == kVxiColumn ? mVxi[mCurrentRow - mTopRow] : nullptr;
  unsigned ours = 1;
  if (result == 0 && event->key == 0 && event->ch >= 32) {
    if ((event->ch != '0' && event->ch != '1') || field == nullptr) {
      NDMsw::Beep();
    } else {
      tablerows::Overtype(field, static_cast<char>(event->ch));
      if (column == kTrigColumn && field->GetInsertionPoint() == 1) result = MoveFocus(1, conditions);
      if (column == kVxiColumn && field->GetInsertionPoint() == 2) {
        result = MoveFocus(1, conditions);
        if (result == 0) result = StepRow(1, conditions);
      }
    }
  } else if (result == 0) {
    switch (event->key) {
      case key_code::kTab:
      case key_code::kBacktab: {
        const bool back = shift || event->key == key_code::kBacktab;
        if (back && column == kIfColumn) result = StepRow(-1, conditions);
        if (!back && column == kVxiColumn) result = StepRow(1, conditions);
        if (result == 0) result = MoveFocus(back ? 0 : 1, conditions);
        break;
      }
      case key_code::kReturn: result = UpdateRow(mCurrentRow, conditions); break;
      case key_code::kUp:
      case key_code::kDown:
        if (column == kIfColumn || column == kGotoColumn) {
          ours = 0;
        } else {
          result = StepRow(event->key == key_code::kUp ? -1 : 1, conditions);
        }
        break;
      case key_code::kLeft:
        if (column == kIfColumn) {
          result = MoveFocus(0, conditions);
          if (result == 0) result = StepRow(-1, conditions);
        } else if (field != nullptr && field->GetInsertionPoint() > 0) {
          field->SetInsertionPoint(field->GetInsertionPoint() - 1);
        } else if (column != kNoBranchColumn) {
          result = MoveFocus(0, conditions);
        }
        break;
      case key_code::kRight:
        if (field != nullptr && field->GetInsertionPoint() < tablerows::LastPosition(field)) {
          field->SetInsertionPoint(field->GetInsertionPoint() + 1);
        } else if (column == kVxiColumn) {
          result = MoveFocus(1, conditions);
          if (result == 0) result = StepRow(1, conditions);
        } else if (column != kNoBranchColumn) {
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
