// eventpankeys.cpp - the module events table's keyboard: which characters each column takes,
// moving between the fields of the current row and between rows
#include <cctype>
#include <string>

#include "basetypes/conditionlist.h"
#include "display/keycodes.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndmsw.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "sequences/eventpan.h"
#include "sequences/sequenceevents.h"
#include "showfailure.h"
#include "tablerows.h"

namespace {

namespace key_code = display::key_code;
namespace modifier = display::modifier;

enum EventColumn : unsigned { kNone, kName, kEnabled, kCommand, kPod, kVxi, kBoards };

bool IsBitColumn(unsigned column) { return column == kCommand || column == kPod || column == kVxi; }

bool Accepts(unsigned column, char32_t ch) {
  if (IsBitColumn(column)) return ch == '0' || ch == '1' || ch == 'X' || ch == 'x';
  if (column == kName) return ch < 128 && (std::isalnum(static_cast<int>(ch)) != 0 || ch == '_');
  return column == kEnabled;
}

}  // namespace

unsigned EventPan::GetFocusColumn() const {
  for (unsigned i = 0; i < mBuiltRows; ++i) {
    if (mName[i]->HasFocus()) return kName;
    if (mEnabled[i]->HasFocus()) return kEnabled;
    if (mCommand[i]->HasFocus()) return kCommand;
    if (mPod[i]->HasFocus()) return kPod;
    if (mVxi[i]->HasFocus()) return kVxi;
    if (mBoards[i]->HasFocus()) return kBoards;
  }
  return kNone;
}

NDSTEd* EventPan::FieldOf(unsigned column) const {
  const unsigned i = mCurrentRow - mTopRow;
  switch (column) {
    case kName: return mName[i];
    case kCommand: return mCommand[i];
    case kPod: return mPod[i];
    case kVxi: return mVxi[i];
    default: return nullptr;
  }
}

void EventPan::FocusField(unsigned column, int atEnd) {
  if (!IsBuilt(mCurrentRow)) return;
  const unsigned i = mCurrentRow - mTopRow;
  if (column == kEnabled) {
    mEnabled[i]->SetFocus();
  } else if (column == kBoards) {
    mBoards[i]->SetFocus();
  } else if (NDSTEd* field = FieldOf(column)) {
    field->SetFocus();
    if (column != kName) field->SetInsertionPoint(atEnd != 0 ? tablerows::LastPosition(field) : 0);
  }
}

void EventPan::StoreColumn(unsigned column) {
  CSequence* sequence = CPortInfo::GetSequence();
  NDSTEd* field = FieldOf(column);
  if (sequence == nullptr || field == nullptr) return;
  CSequence::CEventTable& events = sequence->GetEventTable();
  const unsigned long e = kRows - 1 - mCurrentRow;
  if (column == kName) events.SetName(e, field->GetText());
  if (column == kCommand) events.SetQualifierCommand(e, 0, field->GetText());
  if (column == kPod) events.SetQualifierPod(e, 0, field->GetText());
  if (column == kVxi) events.SetQualifierVxi(e, 0, field->GetText());
}

int EventPan::MoveFocus(unsigned forward, ConditionList&) {
  // Where the focus goes from each column, forward and backward, and whether the target
  // field's insertion point goes to its end.
  struct Step {
    unsigned next;
    unsigned previous;
    int previousAtEnd;
  };
  static const Step kSteps[] = {{kName, kName, 0},     {kEnabled, kBoards, 0}, {kCommand, kName, 0}, {kPod, kEnabled, 0},
                                {kVxi, kCommand, 0}, {kBoards, kPod, 1},     {kName, kVxi, 1}};
  const unsigned column = GetFocusColumn();
  StoreColumn(column);
  const Step& step = kSteps[column];
  FocusField(forward != 0 ? step.next : step.previous, forward != 0 ? 0 : step.previousAtEnd);
  return 0;
}

unsigned EventPan::IsKeyOurs(NDEventRec* event) {
  ConditionList conditions;
  FWBlocker blocker("EventPan::IsKeyOurs", conditions);
  if (PassToAccelerators(event)) return 0;
  int result = blocker.Block();
  const unsigned column = GetFocusColumn();
  const bool shift = (event->modifiers & modifier::kShift) != 0;
  unsigned ours = 1;
  if (result == 0 && event->key == 0 && event->ch >= 32) {
    if (!Accepts(column, event->ch)) {
      NDMsw::Beep();
    } else if (NDSTEd* field = column != kEnabled ? FieldOf(column) : nullptr) {
      if (IsBitColumn(column)) {
        tablerows::Overtype(field, static_cast<char>(event->ch));
      } else {
        field->Insert(std::string(1, static_cast<char>(event->ch)));
      }
      const int last = column == kCommand ? 1 : column == kPod ? 8 : column == kVxi ? 2 : -1;
      if (field->GetInsertionPoint() == last) result = MoveFocus(1, conditions);
    }
  } else if (result == 0) {
    switch (event->key) {
      case key_code::kTab:
      case key_code::kBacktab: {
        const bool back = shift || event->key == key_code::kBacktab;
        if (back && column == kName && mCurrentRow > 0) result = SetCurrentRow(mCurrentRow - 1, conditions);
        if (!back && column == kBoards && mCurrentRow < kRows - 1) result = SetCurrentRow(mCurrentRow + 1, conditions);
        if (result == 0) result = MoveFocus(back ? 0 : 1, conditions);
        break;
      }
      case key_code::kReturn:
        if (column == kEnabled) {
          NDCBut* button = mEnabled[mCurrentRow - mTopRow];
          button->SetState(button->GetState() != 0 ? 0 : 1);
          if (CSequence* sequence = CPortInfo::GetSequence())
            sequence->GetEventTable().SetEnabled(kRows - 1 - mCurrentRow, button->GetState());
        } else {
          result = UpdateRow(mCurrentRow, conditions);
        }
        break;
      case key_code::kUp:
      case key_code::kDown:
        if (column == kBoards) {
          ours = 0;
        } else if (event->key == key_code::kUp && mCurrentRow > 0) {
          result = SetCurrentRow(mCurrentRow - 1, conditions);
        } else if (event->key == key_code::kDown && mCurrentRow < kRows - 1) {
          result = SetCurrentRow(mCurrentRow + 1, conditions);
        }
        break;
      case key_code::kLeft:
        if (NDSTEd* field = FieldOf(column); field != nullptr && field->GetInsertionPoint() > 0) {
          field->SetInsertionPoint(field->GetInsertionPoint() - 1);
        } else if (column != kNone) {
          result = MoveFocus(0, conditions);
        }
        break;
      case key_code::kRight:
        if (NDSTEd* field = FieldOf(column)) {
          const int end = column == kName ? static_cast<int>(std::string(field->GetText()).size()) : tablerows::LastPosition(field);
          if (field->GetInsertionPoint() < end) {
            field->SetInsertionPoint(field->GetInsertionPoint() + 1);
          } else {
            result = MoveFocus(1, conditions);
          }
        } else if (column != kNone) {
          result = MoveFocus(1, conditions);
        }
        break;
      default:
        ours = 0;
    }
  }
  if (ours != 0) KeyHandled();
  ShowFailure(result, conditions);
  return ours;
}
