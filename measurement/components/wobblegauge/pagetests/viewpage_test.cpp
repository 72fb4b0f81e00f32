// viewpage_test.cpp - the spectral-jitter View page over a control measuring on the demonstration
// system: radio groups with the edits they open, values written in the units typed, the eight
// range captions, the frequency range dialog opened from a range's Edit button (Cancel restoring,
// an earlier change kept), the range switches and a refused threshold
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "propertyvalue.h"
#include "sjpagefixture.h"
#include "winlite/dialog.h"
#include "winlite/testdriver.h"
#include "wobblegauge/qzFreqRangeDlg.h"

namespace {

using View = CqzSpectralJitterPropPageView;
using Ranges = CqzSPECJITPageFreqRanges;
using Dlg = CqzFreqRangeDlg;
using winlite::HWND;

// Runs the page on the test's own thread and, for the modal range dialog, a user on a second one.
// SetUp creates the measurement but opens no page, so a test can store views and ranges before the
// page first reads them. The dialog helpers are meant for the steps given to EditRange, while the
// test's thread is serving the driver.
class ViewPageTest : public SpecJitPageTest {
 protected:
  void SetUp() override {
    SpecJitPageTest::SetUp();
    Create();
  }
  // The user, on a thread of their own, works in the frequency range dialog that the Edit button
  // of the range key opens; the page serves meanwhile.
  void EditRange(int key, const std::function<void(HWND dialog)>& steps) {
    // Set on the user's thread and read on the test's, hence atomic. Keys count from 1 and the id
    // table from 0, so key 1 presses the button kEditIds[0].
    std::atomic<bool> done{false};
    std::thread user([&] {
      // The click comes as the button's own message: the test window is not on the screen.
      const HWND button = Item(Ranges::kEditIds[std::size_t(key - 1)]);
      // Posted, not sent: a sent click would return only after the dialog had closed, and the
      // user's thread would never get to work in it.
      driver.OnGui([&] { winlite::PostMessage(button, winlite::BM_CLICK, 0, 0); });
      const HWND dialog = driver.WaitForWindow("Frequency Range Definition");
      EXPECT_NE(dialog, nullptr) << "the Edit button opens the dialog";
      // Without a dialog the steps are skipped, but the thread still runs on to set done, so the
      // test reports the failure and ends.
      if (dialog != nullptr) steps(dialog);
      // Steps that left it open end it here, so that the test fails instead of hanging.
      driver.OnGui([&] {
        // A dialog the steps have already ended with OK or Cancel may still exist as a window for
        // a moment; the check keeps its result from being replaced by a cancel.
        if (winlite::IsWindow(dialog) && !winlite::DialogEnded(dialog)) winlite::EndDialog(dialog, winlite::IDCANCEL);
      });
      // Comes last, because once it is set the test's thread stops serving, and a later OnGui call
      // would find nobody to run it.
      done = true;
    });
    // Serving has to come before the join: the user's thread waits on the driver for its window
    // work, so joining first would leave both threads waiting for each other. The join in turn
    // keeps done and steps alive for as long as the thread uses them.
    driver.ServeUntil([&] { return done.load(); });
    user.join();
  }
  std::string DialogText(HWND dialog, int id) { return driver.Text(winlite::GetDlgItem(dialog, id)); }
  // Selects the whole text (0 to -1) after the click, so that the typing replaces the old value
  // and isn't inserted into it.
  void DialogRetype(HWND dialog, int id, const std::string& text) {
    const HWND edit = winlite::GetDlgItem(dialog, id);
    driver.Click(edit);
    driver.OnGui([&] { winlite::SendMessage(edit, winlite::EM_SETSEL, 0, -1); });
    driver.Type(edit, text);
  }
  // Reads a range by its index from 0 and drops the power kind. A failed call ends only this
  // helper, not the calling test, which goes on with the values it passed in.
  void GetRange(SHORT index, FreqRangeTypeEnums& type, double& first, double& second) {
    FreqRangePowerEnums power = FRP_TotalPower;
    ASSERT_EQ(control->GetFreqRange(index, &type, &power, &first, &second), S_OK);
  }

  winlite::TestDriver driver{backend_};
};

TEST_F(ViewPageTest, TheStoredViewAndAxisRangeOpenTheirEditsAndTheValuesShowInTheirUnits) {
  // The two cases differ in both view and axis, so the reference edit and the zoom edits are each
  // seen once disabled and once enabled.
  const struct {
    ViewTypeEnums view;
    AxisFreqRangeTypeEnums axis;
    int viewButton, axisButton;
  } cases[] = {{AbsPowerVsFreq, AFT_EntireRange, View::kAbsoluteId, View::kEntireRangeId},
               {RelRefPowerVsFreq, AFT_ZoomMinMax, View::kRelativeToReferenceId, View::kZoomId}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    ASSERT_EQ(control->put_ViewType(c.view), S_OK);
    ASSERT_EQ(control->put_FreqAxisRangeType(c.axis), S_OK);
    // Stored in both cases: the zoom edits show 1 kHz and 1.5 MHz even while the entire range is
    // chosen and they are disabled.
    ASSERT_EQ(control->SetFreqAxisRange(1000, 1.5e6), S_OK);
    Open(sjpage::kViewClsid);
    EXPECT_TRUE(Checked(c.viewButton));
    EXPECT_TRUE(Checked(c.axisButton));
    EXPECT_EQ(Enabled(View::kReferenceId), c.view == RelRefPowerVsFreq);
    EXPECT_EQ(Enabled(View::kZoomFromId), c.axis == AFT_ZoomMinMax);
    EXPECT_EQ(Enabled(View::kZoomToId), c.axis == AFT_ZoomMinMax);
    EXPECT_EQ(Text(View::kReferenceId), "1 MHz");
    EXPECT_EQ(Text(View::kThresholdId), "0.0001");
    EXPECT_EQ(Text(View::kZoomFromId), "1 kHz");
    EXPECT_EQ(Text(View::kZoomToId), "1.5 MHz");
    EXPECT_EQ(Selected(View::kTopCountId), "4");
    EXPECT_EQ(Entries(View::kTopCountId).size(), 16u);
    EXPECT_TRUE(Checked(View::kLogarithmicId));
    EXPECT_FALSE(Dirty());
    // Takes this page's window down before the next pass opens a new page in the same test window.
    page->Deactivate();
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ViewPageTest, TheChoicesAndValuesTypedAreWrittenOnApply) {
  Open(sjpage::kViewClsid);
  // Goes to zoom, back to the entire range and to zoom again, so the edits are seen opening and
  // closing, and are open when the values are typed into them.
  Click(View::kZoomId);
  EXPECT_TRUE(Enabled(View::kZoomFromId) && Enabled(View::kZoomToId));
  Click(View::kEntireRangeId);
  EXPECT_FALSE(Enabled(View::kZoomFromId) || Enabled(View::kZoomToId));
  Click(View::kZoomId);
  Retype(View::kZoomFromId, "250 kHz");
  Retype(View::kZoomToId, "1.5 MHz");
  // Has to come before the reference is typed, as its edit is open only in this view.
  Click(View::kRelativeToReferenceId);
  EXPECT_TRUE(Enabled(View::kReferenceId));
  Retype(View::kReferenceId, "2MHz");
  Retype(View::kThresholdId, "-40 dB");
  Click(View::kLinearScaleId);
  Click(View::kDbPowerId);
  Select(View::kTopCountId, "16");
  // The grid's starting state isn't assumed: the expected value at the end is the opposite of what
  // is read here.
  VARIANT_BOOL gridBefore = VARIANT_FALSE;
  ASSERT_EQ(control->get_ShowGrid(&gridBefore), S_OK);
  Click(View::kGridId);
  // A single Apply carries all the choices and values above; the readings that follow come from
  // the control, not from the page's fields.
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(Dirty());
  EXPECT_EQ(PropertyValue(control, &IqzMeasureSpectralJitter::get_FreqAxisRangeType, AFT_EntireRange), AFT_ZoomMinMax);
  double minimum = 0, maximum = 0;
  ASSERT_EQ(control->GetFreqAxisRange(&minimum, &maximum), S_OK);
  EXPECT_DOUBLE_EQ(minimum, 250e3);
  EXPECT_DOUBLE_EQ(maximum, 1.5e6);
  EXPECT_EQ(PropertyValue(control, &IqzMeasureSpectralJitter::get_ViewType, AbsPowerVsFreq), RelRefPowerVsFreq);
  // "2MHz" was typed without a space and is read as 2,000,000 Hz.
  EXPECT_DOUBLE_EQ(PropertyValue(control, &IqzMeasureSpectralJitter::get_RelativeReferenceFrequency, 0), 2e6);
  double threshold = 0;
  PowerUnitsEnums units = PowerLinear;
  ASSERT_EQ(control->GetNoiseThreshold(&threshold, &units), S_OK);
  EXPECT_EQ(units, PowerDB);
  EXPECT_DOUBLE_EQ(threshold, -40);
  EXPECT_EQ(PropertyValue(control, &IqzMeasureSpectralJitter::get_Scale, Logarithmic), Linear);
  EXPECT_EQ(PropertyValue(control, &IqzMeasureSpectralJitter::get_DisplayPowerUnits, PowerLinear), PowerDB);
  EXPECT_EQ(PropertyValue(control, &IqzMeasureSpectralJitter::get_TopFrequencyCount, 0), 16);
  VARIANT_BOOL grid = VARIANT_FALSE;
  ASSERT_EQ(control->get_ShowGrid(&grid), S_OK);
  EXPECT_EQ(grid, gridBefore == VARIANT_TRUE ? VARIANT_FALSE : VARIANT_TRUE) << "the click switched the grid";
}

TEST_F(ViewPageTest, EachRangeIsCaptionedByItsKindAndUncheckingOneSwitchesOnlyThatOff) {
  // One range of each kind. A middle and bandwidth are captioned with "+/-", a minimum and maximum
  // with a dash, and each caption starts with the range's number counted from 1.
  ASSERT_EQ(control->SetFreqRange(0, FRT_MidBandwidth, FRP_TotalPower, 10e6, 2e6), S_OK);
  ASSERT_EQ(control->SetFreqRange(1, FRT_MinMax, FRP_PeakPower, 1e6, 2.5e6), S_OK);
  ASSERT_EQ(control->SetFreqRangeEnable(0, VARIANT_TRUE), S_OK);
  ASSERT_EQ(control->SetFreqRangeEnable(1, VARIANT_TRUE), S_OK);
  Open(sjpage::kViewClsid);
  EXPECT_EQ(Text(Ranges::kCheckIds[0]), "1   10 MHz +/- 2 MHz, Total");
  EXPECT_EQ(Text(Ranges::kCheckIds[1]), "2   1 MHz - 2.5 MHz, Peak");
  EXPECT_TRUE(Checked(Ranges::kCheckIds[0]) && Checked(Ranges::kCheckIds[1]));
  Click(Ranges::kCheckIds[0]);
  EXPECT_TRUE(Dirty());
  ASSERT_EQ(page->Apply(), S_OK);
  // Starts as true, so the false expected below can only come from the control. The second reading
  // reuses the variable, which by then holds false, and expects true.
  VARIANT_BOOL on = VARIANT_TRUE;
  ASSERT_EQ(control->GetFreqRangeEnable(0, &on), S_OK);
  EXPECT_EQ(on, VARIANT_FALSE);
  ASSERT_EQ(control->GetFreqRangeEnable(1, &on), S_OK);
  EXPECT_EQ(on, VARIANT_TRUE);
  // Starts as the other kind, so the check of the type can't pass on a value the call left unset.
  FreqRangeTypeEnums type = FRT_MinMax;
  double first = 0, second = 0;
  // Switching a range off must not touch its definition, so the kind and both frequencies are read
  // back too.
  GetRange(0, type, first, second);
  EXPECT_EQ(type, FRT_MidBandwidth);
  EXPECT_DOUBLE_EQ(first, 10e6);
  EXPECT_DOUBLE_EQ(second, 2e6);
}

// The page's own write-back, called without Apply: nothing to write on a clean page; a written
// page is clean.
TEST_F(ViewPageTest, WritingBackCleansThePageAndAPageWithNothingToWriteFails) {
  // Made as an object of its own class, since ApplyChanges is called on it directly. The pointer
  // stays valid because page holds a reference.
  CComObject<View>* made = nullptr;
  ASSERT_EQ(CComObject<View>::CreateInstance(&made), S_OK);
  ASSERT_EQ(made->QueryInterface(IPropertyPage::Iid(), page.ReceiveVoid()), S_OK);
  Show();
  ExpectSizedByDialog(*made);
  IUnknown* objects[] = {control.Get()};
  EXPECT_EQ(made->ApplyChanges(objects, 1, -1), E_FAIL);
  Click(View::kZoomId);
  ASSERT_TRUE(Dirty());
  // The same call that failed on the clean page succeeds now that the zoom click has given it
  // something to write.
  EXPECT_EQ(made->ApplyChanges(objects, 1, -1), S_OK);
  EXPECT_FALSE(Dirty());
  EXPECT_EQ(PropertyValue(control, &IqzMeasureSpectralJitter::get_FreqAxisRangeType, AFT_EntireRange), AFT_ZoomMinMax);
  EXPECT_EQ(site.statuses.back(), 0u) << "the site hears the page is clean";
}

TEST_F(ViewPageTest, TheRangeDialogShowsTheEdgesAndCancelRestoresAllFourValues) {
  // The dialog derives the edges from the middle and half the bandwidth: 1 MHz less 100 kHz gives
  // 900 KHz, and 1 MHz plus 100 kHz gives 1.1 MHz.
  ASSERT_EQ(control->SetFreqRange(0, FRT_MidBandwidth, FRP_TotalPower, 1e6, 200e3), S_OK);
  Open(sjpage::kViewClsid);
  EditRange(1, [&](HWND dialog) {
    EXPECT_EQ(DialogText(dialog, Dlg::kMidEdit), "1 MHz");
    EXPECT_EQ(DialogText(dialog, Dlg::kBandwidthEdit), "200 KHz");
    EXPECT_EQ(DialogText(dialog, Dlg::kMinEdit), "900 KHz");
    EXPECT_EQ(DialogText(dialog, Dlg::kMaxEdit), "1.1 MHz");
    // Changes the middle, then the kind, then the maximum, so that Cancel has edits in both pairs
    // of fields to undo.
    DialogRetype(dialog, Dlg::kMidEdit, "3MHz");
    driver.Click(winlite::GetDlgItem(dialog, Dlg::kMinMaxRadio));
    DialogRetype(dialog, Dlg::kMaxEdit, "7 MHz");
    driver.Click(winlite::GetDlgItem(dialog, winlite::IDCANCEL));
  });
  // The caption and the page's clean state show that nothing of the cancelled edits reached the
  // page.
  EXPECT_EQ(Text(Ranges::kCheckIds[0]), "1   1 MHz +/- 200 KHz, Total");
  EXPECT_FALSE(Dirty());
  // Opened again, the dialog shows the range as it was before the cancelled edits.
  EditRange(1, [&](HWND dialog) {
    EXPECT_EQ(DialogText(dialog, Dlg::kMidEdit), "1 MHz");
    EXPECT_EQ(DialogText(dialog, Dlg::kBandwidthEdit), "200 KHz");
    EXPECT_EQ(DialogText(dialog, Dlg::kMinEdit), "900 KHz");
    EXPECT_EQ(DialogText(dialog, Dlg::kMaxEdit), "1.1 MHz");
    driver.Click(winlite::GetDlgItem(dialog, winlite::IDCANCEL));
  });
  EXPECT_FALSE(Dirty());
}

TEST_F(ViewPageTest, ARangeChangedInOneOpeningAndCancelledInTheNextIsStillWritten) {
  ASSERT_EQ(control->SetFreqRange(0, FRT_MidBandwidth, FRP_TotalPower, 1e6, 200e3), S_OK);
  Open(sjpage::kViewClsid);
  // OK changes the page's copy of the range: the caption follows at once and the page turns dirty,
  // while the control is written only by Apply.
  EditRange(1, [&](HWND dialog) {
    DialogRetype(dialog, Dlg::kMidEdit, "2MHz");
    driver.Click(winlite::GetDlgItem(dialog, winlite::IDOK));
  });
  EXPECT_EQ(Text(Ranges::kCheckIds[0]), "1   2 MHz +/- 200 KHz, Total");
  EXPECT_TRUE(Dirty());
  // Cancel must go back to the state at this opening, 2 MHz, and not to the control's 1 MHz, and
  // must not clear the change still waiting from the first opening.
  EditRange(1, [&](HWND dialog) { driver.Click(winlite::GetDlgItem(dialog, winlite::IDCANCEL)); });
  ASSERT_EQ(page->Apply(), S_OK);
  FreqRangeTypeEnums type = FRT_MinMax;
  double first = 0, second = 0;
  GetRange(0, type, first, second);
  EXPECT_EQ(type, FRT_MidBandwidth);
  EXPECT_DOUBLE_EQ(first, 2e6);
  // The bandwidth was never edited and is written back as it was.
  EXPECT_DOUBLE_EQ(second, 200e3);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ViewPageTest, ARefusedThresholdShowsOneSettingsErrorAndTheControlsValueAndKeepsThePageDirty) {
  Open(sjpage::kViewClsid);
  // Without a unit the entry counts as linear. The edit accepts it, and the one box comes from the
  // write in Apply.
  Retype(View::kThresholdId, "-3");
  EXPECT_EQ(page->Apply(), HRESULT(0xE0120018));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front().rfind("Settings Error - SetNoiseThreshold: ", 0), 0u) << boxes.front();
  EXPECT_TRUE(Dirty());
  // The refused text gives way to the control's value, yet the page stays dirty.
  EXPECT_EQ(Text(View::kThresholdId), "0.0001");
  double threshold = 0;
  PowerUnitsEnums units = PowerDB;
  ASSERT_EQ(control->GetNoiseThreshold(&threshold, &units), S_OK);
  EXPECT_DOUBLE_EQ(threshold, 0.0001);
}

TEST_F(ViewPageTest, AnEntryTheEditCannotReadIsExplainedOnceAndTheThresholdStays) {
  // Three ways to be unreadable: no number at all, a unit outside the allowed list, and a
  // multiplier in front of an allowed unit.
  const struct {
    const char* entered;
    const char* box;
  } cases[] = {{"abc", "Engineering Edit Error: abc is an invalid value"},
               {"5 V", "Engineering Edit Error: 5 V contains improper units.\nValid units are: [-],dB,db"},
               {"5mdB", "Engineering Edit Error: Multipliers are not allowed for this entry 5mdB\n"}};
  Open(sjpage::kViewClsid);
  for (const auto& c : cases) {
    // Emptied for each case, so that comparing the whole list proves exactly one box per entry.
    boxes.clear();
    // Pasted text reaches the check made on leaving the edit even where typing might be filtered;
    // the box is looked for only after Settle has run the posted messages.
    Paste(View::kThresholdId, c.entered);
    Settle();
    EXPECT_EQ(boxes, std::vector<std::string>{c.box}) << c.entered;
  }
  double threshold = 0;
  // Starts as dB, so the linear unit expected at the end has to come from the control.
  PowerUnitsEnums units = PowerDB;
  ASSERT_EQ(control->GetNoiseThreshold(&threshold, &units), S_OK);
  EXPECT_DOUBLE_EQ(threshold, 0.0001);
  EXPECT_EQ(units, PowerLinear);
}

}  // namespace
