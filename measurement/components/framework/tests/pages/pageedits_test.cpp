// pageedits_test.cpp - numbers of a property page in engineering edits: the texts of each input
// mode and unit, the entry taken into the bound record when checked, the page made dirty by
// typing, refused entries explained, and no check while the user cancels
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/bstr.h"
#include "pagefixture.h"
#include "qzframework/controls/qzEditMessages.h"
#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/controls/qzTimeEdit.h"
#include "winlite/controls.h"
#include "winlite/dialogkeys.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

TEST(FormatEngValue, ShowsTheValueByTheEditsModeAndUnit) {
  struct Case {
    int mode;
    const char* unit;
    double value;
    const char* text;
  } cases[] = {{3, "s", 0.000125, "125 us"}, {3, "V", 2.5, "2.5 V"},       {3, "UI", 1500, "1500 UI"},
               {3, "", 0.002, "2 m"},        {3, "dBm", 15, "15 dBm"},      {3, "ui", 1500, "1500 ui"},
               {3, "V", 1e-20, "1E-020 V"},  {3, "s", 0.5, "500 ms"},       {3, "", 42, "42"},
               {0, "", 4e9, "4E+009"},       {0, "", 42.9, "42"},           {0, "", 1e9, "1000000000"},
               {2, "", 1.23456789, "1.2346"}, {1, "", 2e-7, "2E-007"}};
  for (const Case& c : cases) {
    CqzEngEdit edit;
    edit.SetInputMode(c.mode);
    edit.SetUnitText(c.unit);
    std::string text;
    ASSERT_TRUE(CqzTavMeasurePropPage::FormatEngValue(edit, c.value, text)) << c.text;
    EXPECT_EQ(text, c.text);
  }
  CqzEngEdit other;
  other.SetInputMode(4);
  std::string untouched = "kept";
  EXPECT_FALSE(CqzTavMeasurePropPage::FormatEngValue(other, 1, untouched));
  EXPECT_EQ(untouched, "kept");
}

TEST(FormatEngValue, AUnitThatRefusesMultipliersShowsNoneSoThatTheTextReadsBack) {
  struct Case {
    const char* unit;
    double value;
    const char* text;
  } cases[] = {{"", 0.02, "0.02"}, {"", 0.0001, "0.0001"}, {"dB", -40, "-40 dB"}, {"Hz", 1500, "1500 Hz"}};
  for (const Case& c : cases) {
    CqzEngEdit edit;
    edit.SetInputMode(3);
    edit.SetDimensionless(true);
    for (const char* unit : {"[-]", "dB", "Hz"}) edit.AddUnit(unit, 0, "");
    edit.SetUnitText(c.unit);
    std::string text;
    ASSERT_TRUE(CqzTavMeasurePropPage::FormatEngValue(edit, c.value, text)) << c.text;
    EXPECT_EQ(text, c.text);
    ASSERT_TRUE(edit.Parse(text)) << text;
    EXPECT_DOUBLE_EQ(edit.Change().newValue, c.value) << text;
  }
  // A unit with multiplier letters keeps them.
  CqzEngEdit frequency;
  frequency.SetInputMode(3);
  frequency.AddUnit("Hz", 0, "TGMKk");
  frequency.SetUnitText("Hz");
  std::string text;
  ASSERT_TRUE(CqzTavMeasurePropPage::FormatEngValue(frequency, 1.5e6, text));
  EXPECT_EQ(text, "1.5 MHz");
}

class PageEditsTest : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    Open();
    page->Show(SW_SHOW);
  }
  HWND Delay() { return GetDlgItem(page->m_hWnd, FlagsPage::kDelayId); }
  // The user selects the field's text and types over it.
  void Retype(const std::string& text) {
    SetFocus(Delay());
    SendMessage(Delay(), EM_SETSEL, 0, -1);
    for (char c : text) SendMessage(Delay(), WM_CHAR, WPARAM(c), 0);
  }
  const CQZProperty& DelayRecord() { return *page->PageProperties().Find(kDispidStartDelay); }
};

TEST_F(PageEditsTest, ShowsThePropertyFormattedInItsEdit) {
  EXPECT_EQ(GetWindowText(Delay()), "250 ms");
  EXPECT_DOUBLE_EQ(page->delay.CommittedValue(), 0.25);
}

TEST_F(PageEditsTest, ATextPropertyShowsItsNumberByTheEditsMode) {
  BSTR number = com::BstrFromUtf8("1.25");
  ASSERT_EQ(control->put_Server(number), S_OK);
  SysFreeString(number);
  page->LoadProperties(static_cast<IDispatch*>(static_cast<ITestPagesControl*>(object.Get())), {kDispidServer});
  page->ClearBindings();
  ASSERT_TRUE(page->LoadEngEdit(FlagsPage::kDelayId, kDispidServer));
  EXPECT_EQ(GetWindowText(Delay()), "1.25 s");
  EXPECT_DOUBLE_EQ(page->delay.CommittedValue(), 1.25);
}

TEST_F(PageEditsTest, TypingMakesThePageDirtyAndTheCheckStoresTheValue) {
  Retype("5ms");
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  EXPECT_EQ(site.statuses, (std::vector<DWORD>{PROPPAGESTATUS_DIRTY | PROPPAGESTATUS_VALIDATE}));
  EXPECT_FALSE(DelayRecord().Modified());
  EXPECT_DOUBLE_EQ(DelayRecord().Value().dblVal, 0.25);
  // Apply checks the focused edit first, then puts the value.
  EXPECT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(GetWindowText(Delay()), "5 ms");
  EXPECT_EQ(control->calls, (std::vector<std::string>{"redraw off", "StartDelay 0.005000", "redraw on"}));
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
}

TEST_F(PageEditsTest, AnInvalidEntryIsExplainedAndStopsApply) {
  struct Case {
    const char* entry;
    const char* box;
  } cases[] = {{"5mms", "Engineering Edit Error: 5mms contains improper units.\nValid units are: s"},
               {"5 ms5", "Engineering Edit Error: 5 ms5 contains improper units.\nValid units are: s"},
               {"-", "Engineering Edit Error: - is an invalid value"}};
  for (const Case& c : cases) {
    boxes.clear();
    Retype(c.entry);
    EXPECT_EQ(page->Apply(), E_FAIL) << c.entry;
    Settle();
    EXPECT_EQ(boxes, std::vector<std::string>{c.box});
    EXPECT_EQ(GetFocus(), Delay());
    EXPECT_TRUE(control->calls.empty());
    EXPECT_FALSE(DelayRecord().Modified());
  }
}

TEST_F(PageEditsTest, AMultiplierTheUnitDoesNotAllowIsExplained) {
  page->delay.AddUnit("UI", 0, "");
  page->delay.SetEntryName("Start delay");
  Retype("5mUI");
  EXPECT_EQ(page->Apply(), E_FAIL);
  Settle();
  EXPECT_EQ(boxes, std::vector<std::string>{
                       "Engineering Edit Error: Multipliers are not allowed for this entry Start delay\n"});
}

TEST_F(PageEditsTest, NoCheckWhileEscapeIsHeld) {
  Retype("5mms");
  SetKeyHeld(VK_ESCAPE, true);
  SetFocus(GetDlgItem(page->m_hWnd, FlagsPage::kMaxErrorId));
  Settle();
  EXPECT_TRUE(boxes.empty());
  SetKeyHeld(VK_ESCAPE, false);
  // The same entry checked later is explained.
  SetFocus(Delay());
  SetFocus(GetDlgItem(page->m_hWnd, FlagsPage::kMaxErrorId));
  Settle();
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(PageEditsTest, AChangeWhileThePageIsHiddenLeavesItClean) {
  page->Show(SW_HIDE);
  page->delay.SetWindowText("7ms");
  ASSERT_TRUE(page->delay.Validate(CqzEngEdit::kReasonFocusLoss));
  EXPECT_TRUE(DelayRecord().Modified());
  EXPECT_DOUBLE_EQ(DelayRecord().Value().dblVal, 0.007);
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
}

}  // namespace

namespace {

TEST_F(PageEditsTest, ADurationChangeStoresItsSecondsAndMakesThePageDirty) {
  ShowWindow(window_, SW_SHOW);
  CqzDurationTimeEdit duration;
  duration.SetDuration(3600L);
  EXPECT_EQ(SendMessage(page->m_hWnd, QzEditMessageIds().timeEditChange, WPARAM(FlagsPage::kMaxErrorId),
                        reinterpret_cast<LPARAM>(&duration)),
            1);
  const CQZProperty* record = page->PageProperties().Find(kDispidMaxError);
  EXPECT_EQ(record->Value().vt, VT_I4);
  EXPECT_EQ(record->Value().lVal, 3600);
  EXPECT_TRUE(record->Modified());
  EXPECT_EQ(page->IsPageDirty(), S_OK);
}

}  // namespace
