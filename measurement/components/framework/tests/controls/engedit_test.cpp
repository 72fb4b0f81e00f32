// engedit_test.cpp - the engineering edit in a dialog: entries parsed with multipliers, units and
// steps, the keys it lets through, and its conversation with the dialog on a focus loss
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../winlitefixture.h"
#include "qzframework/controls/qzEditMessages.h"
#include "qzframework/controls/qzEngEdit.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messagebeep.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

// The registered messages the dialog got, by name, with the record's reason.
std::vector<std::string> dialogMessages;
// The dialog's answer to an offered value: 1 accepts it, 0 refuses it. SetUp puts it back to 1.
LRESULT valueChangeAnswer = 1;

// Stands in for the dialog that owns the edit. The message ids are registered at run time and so
// cannot be case labels, hence the chain of comparisons; a message it does not know gets 0.
std::intptr_t RecordEditMessages(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  const QzEditMessages& ids = QzEditMessageIds();
  // Used only in the value change branch; for other messages lParam need not point to such a
  // record.
  const auto* change = reinterpret_cast<const SEngEditChange*>(lParam);
  if (message == ids.performValidation) return dialogMessages.push_back("perform"), 1;
  if (message == ids.valueChange) {
    dialogMessages.push_back("change " + std::to_string(change->reason));
    return valueChangeAnswer;
  }
  // The error code travels in the unsigned wParam; the cast to int brings its sign back, as in
  // "fail -98".
  if (message == ids.validationFail) return dialogMessages.push_back("fail " + std::to_string(int(wParam))), 1;
  if (message == ids.valueChangeFailure) return dialogMessages.push_back("refused"), 1;
  return 0;
}

// A dialog with two edits: the first is subclassed by the control under test, the second exists so
// that the focus has somewhere to go.
class EngEditTest : public NqzTools::wintest::WindowTest {
 protected:
  static constexpr int kEditId = 100, kOtherId = 101;
  void SetUp() override {
    WindowTest::SetUp();
    dialogMessages.clear();
    valueChangeAnswer = 1;
    // Beeps are recorded outside the fixture, so those of an earlier test would otherwise be
    // counted here.
    ClearMessageBeeps();
    DialogTemplate form;
    form.cx = 120;
    form.cy = 40;
    form.items = {{WC_EDIT, "", kEditId, 4, 4, 60, 12, 0}, {WC_EDIT, "", kOtherId, 4, 20, 60, 12, 0}};
    dialog = CreateDialogIndirect(form, nullptr, &RecordEditMessages, 0);
    ASSERT_TRUE(edit.SubclassDlgItem(kEditId, dialog));
  }
  void TearDown() override {
    // The window is destroyed while the edit member that subclasses it still exists; members are
    // destroyed only after TearDown.
    DestroyWindow(dialog);
    WindowTest::TearDown();
  }
  void Type(const std::string& text) {
    // Characters go straight to the edit, one message each, so each passes its filter with the
    // text as the one before left it.
    for (char c : text) SendMessage(edit.m_hWnd, WM_CHAR, WPARAM(c), 0);
  }
  // Runs the messages the edit posted.
  void Settle() {
    MSG msg;
    while (PeekMessage(msg)) DispatchMessage(msg);
  }

  HWND dialog = nullptr;
  CqzEngEdit edit;
};

TEST_F(EngEditTest, ParsesNumbersWithMultipliersUnitsAndSteps) {
  struct Case {
    const char* entry;
    int mode;
    bool secondsListed;
    const char* defaults;
    double step;
    bool valid;
    double value;
    const char* unit;
    char multiplier;
    int error;
  } cases[] = {
      {"5ms", 2, true, "", 0, true, 0.005, "s", 'm', 0},
      {"5 m s", 2, true, "", 0, true, 0.005, "s", 'm', 0},
      {"5ks", 2, true, "", 0, false, 0, "", 0, CqzEngEdit::kErrorInvalidMultiplier},
      {"5mms", 2, true, "", 0, false, 0, "", 0, CqzEngEdit::kErrorImproperUnits},
      {"5", 2, true, "", 0, true, 5, "V", 0, 0},
      {"3k", 2, false, "kM", 0, true, 3000, "k", 'k', 0},
      {"3k", 2, false, "", 0, false, 0, "", 0, CqzEngEdit::kErrorInvalidMultiplier},
      {"abc", 2, true, "", 0, false, 0, "", 0, CqzEngEdit::kErrorNoNumber},
      {"0", 2, true, "", 0, true, 0, "V", 0, 0},
      {"0.0", 2, true, "", 0, true, 0, "V", 0, 0},
      {"0.25s", 2, true, "", 0.5, true, 0.5, "s", 0, 0},
      {"-0.25s", 2, true, "", 0.5, true, -0.5, "s", 0, 0},
      {"0.74s", 2, true, "", 0.5, true, 0.5, "s", 0, 0},
      {"0.74", 0, true, "", 0.5, true, 0.74, "V", 0, 0},
  };
  for (const Case& c : cases) {
    // A new edit for each row keeps units and defaults from leaking into the next. It has no
    // window: Parse works on the text alone.
    CqzEngEdit parsed;
    parsed.SetInputMode(c.mode);
    // The letters are the multipliers allowed before this unit, so "5ks" fails on its k while
    // "5ms" gives 0.005. A step of 0.5 rounds to the nearest multiple, halves away from zero: 0.25
    // becomes 0.5, -0.25 becomes -0.5, and 0.74 (1.48 steps) becomes 0.5. A step of 0 leaves the
    // value alone.
    if (c.secondsListed) parsed.AddUnit("s", c.step, "munpf");
    parsed.SetDefaultMultipliers(c.defaults);
    // The unit reported when the entry names none: "5" gives 5 and V.
    parsed.SetUnitText("V");
    EXPECT_EQ(parsed.Parse(c.entry), c.valid) << c.entry;
    EXPECT_EQ(parsed.Change().error, c.error) << c.entry;
    // After a failed parse only the error code is checked.
    if (!c.valid) continue;
    EXPECT_DOUBLE_EQ(parsed.GetValue(), c.value) << c.entry;
    EXPECT_EQ(parsed.Change().unit, c.unit) << c.entry;
    EXPECT_EQ(parsed.Change().multiplier, c.multiplier) << c.entry;
  }
  CqzEngEdit empty;
  EXPECT_FALSE(empty.Parse(""));
  EXPECT_EQ(empty.Change().error, CqzEngEdit::kErrorNoNumber);
}

TEST_F(EngEditTest, KeepsItsUnitListsAndLetters) {
  edit.AddUnit("UI", 0.5, "");
  edit.AddUnit("s", 0, "munpf");
  // A unit already listed is not added again: had this replaced the first, the lookup below would
  // give "k".
  edit.AddUnit("UI", 9, "k");
  edit.SetDefaultMultipliers("kM");
  EXPECT_EQ(edit.GetUnitsText(), "UI,s");
  EXPECT_EQ(edit.LookupUnitText("s"), "munpf");
  // UI was added with no letters of its own, so the lookup falls back to the default ones,
  // although those were set after the unit.
  EXPECT_EQ(edit.LookupUnitText("UI"), "kM");
  edit.RemoveUnit("UI");
  EXPECT_EQ(edit.GetUnitsText(), "s");
  edit.Reset();
  EXPECT_EQ(edit.GetUnitsText(), "");
  EXPECT_EQ(edit.CommittedValue(), CqzEngEdit::kNoValue);
}

TEST_F(EngEditTest, FiltersTheTypedCharacters) {
  edit.AddUnit("s", 0, "munpf");
  // The second point is refused because the text already holds one. With the x below that makes
  // two beeps, while 1, the point, 5, m and s make the five notices.
  Type("1.5.");
  EXPECT_EQ(edit.GetWindowText(), "1.5");
  Type("ms");
  EXPECT_EQ(edit.GetWindowText(), "1.5ms");
  Type("x");
  EXPECT_EQ(edit.GetWindowText(), "1.5ms");
  EXPECT_EQ(MessageBeeps(), (std::vector<UINT>{UINT(-1), UINT(-1)}));
  // Each accepted character is announced unchecked.
  EXPECT_EQ(dialogMessages, std::vector<std::string>(5, "change 258"));
  // A selected point may be typed again: it is replaced.
  edit.SetWindowText("2.5");
  // Selects just the point, so the typed one takes its place and the text still has a single
  // point.
  SendMessage(edit.m_hWnd, EM_SETSEL, 1, 2);
  Type(".");
  EXPECT_EQ(edit.GetWindowText(), "2.5");
}

// CTRL+A, C and V's characters reach the edit: the whole text selected gives way to the typed
// value, the copied text pastes at the caret; none beeps.
TEST_F(EngEditTest, SelectAllCopyAndPasteReachTheEdit) {
  edit.SetWindowText("1000000");
  SendMessage(edit.m_hWnd, WM_CHAR, 1, 0);
  Type("25");
  EXPECT_EQ(edit.GetWindowText(), "25");
  SendMessage(edit.m_hWnd, WM_CHAR, 1, 0);
  SendMessage(edit.m_hWnd, WM_CHAR, 3, 0);
  // Drops the selection and puts the caret at the end; pasting over the selected "25" would leave
  // "25" instead of "2525".
  SendMessage(edit.m_hWnd, EM_SETSEL, 2, 2);
  SendMessage(edit.m_hWnd, WM_CHAR, 0x16, 0);
  EXPECT_EQ(edit.GetWindowText(), "2525");
  EXPECT_TRUE(MessageBeeps().empty());
}

TEST_F(EngEditTest, PlainModeRefusesSignsAndF4TypesAMinus) {
  edit.SetInputMode(0);
  Type("-4");
  EXPECT_EQ(edit.GetWindowText(), "4");
  edit.SetInputMode(2);
  edit.SetWindowText("");
  // This is F4, counted from F1. The queue is run before the 4 is typed, so that whatever the key
  // posted takes effect first and the minus leads.
  SendMessage(edit.m_hWnd, WM_KEYDOWN, VK_F1 + 3, 0);
  Settle();
  Type("4");
  EXPECT_EQ(edit.GetWindowText(), "-4");
}

TEST_F(EngEditTest, AFocusLossChecksAndCommitsAChangedEntryOnly) {
  edit.AddUnit("s", 0, "munpf");
  // Sets the committed value and its text together; a later focus loss compares the entry with
  // these to tell whether it changed.
  edit.SetValue(0.005, "5ms");
  SetFocus(edit.m_hWnd);
  SetFocus(GetDlgItem(dialog, kOtherId));
  // Unchanged: asked, not offered.
  EXPECT_EQ(dialogMessages, (std::vector<std::string>{"perform"}));
  dialogMessages.clear();
  // Setting the text sends no notice of its own, so the records below come from the focus loss
  // alone.
  edit.SetWindowText("7ms");
  SetFocus(edit.m_hWnd);
  SetFocus(GetDlgItem(dialog, kOtherId));
  EXPECT_EQ(dialogMessages, (std::vector<std::string>{"perform", "change 8"}));
  // The dialog answered 1, so 0.007 is now the committed value.
  EXPECT_DOUBLE_EQ(edit.CommittedValue(), 0.007);
}

TEST_F(EngEditTest, RefusedAndInvalidEntriesArePostedAndTakeTheFocusBack) {
  edit.AddUnit("s", 0, "munpf");
  edit.SetRestoreOnRefusal(true);
  edit.SetValue(0.005, "5ms");
  // The k is not among the unit's multipliers, so this entry fails in parsing and is never offered
  // to the dialog: its round leaves "perform" without a "change".
  edit.SetWindowText("5ks");
  EXPECT_FALSE(edit.Validate(8));
  EXPECT_EQ(edit.GetWindowText(), "5ms");
  // The test never set the focus; the failed check moved it to the edit.
  EXPECT_EQ(GetFocus(), edit.m_hWnd);
  // From here the dialog turns down even a valid entry: "9ms" parses and is offered, but the
  // committed 0.005 and its text stay.
  valueChangeAnswer = 0;
  edit.SetWindowText("9ms");
  EXPECT_FALSE(edit.Validate(8));
  EXPECT_DOUBLE_EQ(edit.CommittedValue(), 0.005);
  EXPECT_EQ(edit.GetWindowText(), "5ms");
  Settle();
  // The questions are sent and recorded at once, the two failure notices are posted and arrive
  // only in Settle. That is why "fail -98", though it belongs to the first entry, comes after both
  // rounds.
  EXPECT_EQ(dialogMessages, (std::vector<std::string>{"perform", "perform", "change 8", "fail -98", "refused"}));
}

TEST_F(EngEditTest, SetValueTextCommitsOnlyAValidText) {
  edit.AddUnit("V", 0, "mu");
  edit.SetValue(1, "1 V");
  EXPECT_TRUE(edit.SetValueText("2.5 mV"));
  EXPECT_DOUBLE_EQ(edit.CommittedValue(), 0.0025);
  // The k is not allowed for V. The refused text leaves no trace: the window keeps "2.5 mV" and
  // the error stays 0.
  EXPECT_FALSE(edit.SetValueText("2.5 kV"));
  EXPECT_EQ(edit.GetWindowText(), "2.5 mV");
  EXPECT_EQ(edit.Change().error, 0);
}

}  // namespace
