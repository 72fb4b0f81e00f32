// viewpage_test.cpp - the fast eye-mask View page on a real control: the errors analysed, the
// grid's timing unit and decimals as the control answers them, Apply writing what was chosen, and
// the power-unit row there only for optical measurements with the grid's controls moving by it
#include <gtest/gtest.h>

#include "pages/recordingsite.h"
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"
#include "winlite/combobox.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "winlitefixture.h"

namespace {

using View = CqzFastEyeMaskPropPageView;

class FemViewPageTest : public NqzTools::wintest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_EQ(CqzMeasureFastEyeMask::CreateInstance(nullptr, IqzMeasureFastEyeMask::Iid(), fem.ReceiveVoid()), S_OK);
    ASSERT_EQ(CComObject<View>::CreateInstance(&page), S_OK);
    page->AddRef();
    ASSERT_EQ(page->SetPageSite(&site), S_OK);
  }
  void TearDown() override {
    page->Deactivate();
    page->Release();
    fem.Reset();
    WindowTest::TearDown();
  }
  void Open() {
    IUnknown* objects[] = {fem.Get()};
    ASSERT_EQ(page->SetObjects(1, objects), S_OK);
    const winlite::RECT area{0, 0, 420, 330};
    ASSERT_EQ(page->Activate(window_, &area, TRUE), S_OK);
    page->Show(winlite::SW_SHOW);
  }
  winlite::HWND Item(int id) { return winlite::GetDlgItem(page->m_hWnd, id); }
  bool Checked(int id) { return winlite::SendMessage(Item(id), winlite::BM_GETCHECK, 0, 0) == winlite::BST_CHECKED; }
  bool Visible(int id) { return (winlite::GetStyle(Item(id)) & winlite::WS_VISIBLE) != 0; }
  int Top(int id) { return winlite::GetWindowRect(Item(id)).top; }
  void Click(int id) { winlite::SendMessage(Item(id), winlite::BM_CLICK, 0, 0); }

  com::ComPtr<IqzMeasureFastEyeMask> fem;
  CComObject<View>* page = nullptr;
  RecordingSite site;
};

TEST_F(FemViewPageTest, ShowsTheControlsSettingsAndAppliesWhatWasChosen) {
  ASSERT_EQ(fem->put_AnalyzeErrors(ErrorsIf1s), S_OK);
  ASSERT_EQ(fem->put_DisplayTimingUnits(Seconds), S_OK);
  Open();
  EXPECT_TRUE(Checked(View::kErrorsIf1sId));
  EXPECT_FALSE(Checked(View::kAllErrorsId));
  EXPECT_TRUE(Checked(View::kSecondsId));
  EXPECT_EQ(winlite::SendMessage(Item(View::kPrecisionId), winlite::CB_GETCOUNT, 0, 0), 11);
  EXPECT_EQ(winlite::SendMessage(Item(View::kPrecisionId), winlite::CB_GETCURSEL, 0, 0), 3);
  Click(View::kErrorsIf0sId);
  Click(View::kUnitIntervalId);
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  ASSERT_EQ(page->Apply(), S_OK);
  AnalyzeEnums kind = AllErrors;
  ASSERT_EQ(fem->get_AnalyzeErrors(&kind), S_OK);
  EXPECT_EQ(kind, ErrorsIf0s);
  TimingUnitEnums units = Seconds;
  ASSERT_EQ(fem->get_DisplayTimingUnits(&units), S_OK);
  EXPECT_EQ(units, UnitInterval);
}

TEST_F(FemViewPageTest, ThePowerUnitRowIsThereOnlyForOpticalMeasurements) {
  Open();
  EXPECT_FALSE(Visible(View::kWattsId));
  EXPECT_FALSE(Visible(View::kPowerLabelId));
  const int electrical = Top(View::kPrecisionId);
  // Offline the measurement type is the setup's.
  ASSERT_GE(static_cast<CqzMeasureFastEyeMask*>(fem.Get())->GetFemModel().GetSetup().ApplyMeasurementType(
                MeasTypeOptical),
            0);
  page->UpdateControls(-1);
  EXPECT_TRUE(Visible(View::kWattsId));
  EXPECT_TRUE(Visible(View::kDbmId));
  EXPECT_EQ(Top(View::kPrecisionId), electrical + View::kPowerRowHeight) << "the grid's controls moved down";
  ASSERT_EQ(fem->put_DisplayThresholdUnits(dBm), S_OK);
  page->UpdateControls(-1);
  EXPECT_TRUE(Checked(View::kDbmId));
  EXPECT_FALSE(Checked(View::kWattsId));
}

}  // namespace
