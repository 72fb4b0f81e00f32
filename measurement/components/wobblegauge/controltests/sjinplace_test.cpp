// sjinplace_test.cpp - the spectral-jitter control after a run on the demonstration system, put in
// place by a container: its dialog holds the spectrum graph over the results grid; drawn through
// its view object off screen, the measured trace lies in the graph's part and the grid lists the
// measurement, the port and the terminal below it. The drawing is saved as PNG. Stored while in
// place, the control keeps its graph and grid beside the spectrum, and another control loads it.
// Its export shows the rows written in a progress dialog over the control, whose Cancel ends it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "com/bstr.h"
#include "pages/textproperty.h"
#include "control/inplacefixture.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/graph/qzGLDrawWindowBaseImpl.h"
#include "qzframework/qzTavMeasurementWindowImpl.h"
#include "sharedserver.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"
#include "wobblegauge/qzProgressDlg.h"
#include "wobblegauge/qzSPECJITDrawGraph.h"
#include "wobblegauge/qzSPECJITGridWnd.h"
#include "wobblegauge/qzSpectralJitterPropPages.h"

namespace {

class SpecJitInPlaceTest
    : public InPlaceControlTest<CqzMeasureSpectralJitter, CqzSPECJITMeasModel, CqzSPECJITDrawGraphFactory> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(demo_.Open());
    InPlaceControlTest::SetUp();
  }
  // A run on the demonstration system with the analyzer port "SJRX" alone involved.
  void Run() {
    IqzMeasureSpectralJitter& jitter = *control_;
    BSTR texts[5] = {com::BstrFromUtf8("127.0.0.1"), com::BstrFromUtf8(DemoJitterSession::Port()),
                     com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("")};
    const HRESULT created = jitter.CreateMeasurementEx(texts[0], texts[1], texts[2], texts[3], texts[4], 0, MeasTypeAll);
    for (BSTR text : texts) SysFreeString(text);
    ASSERT_EQ(created, S_OK);
    ASSERT_NO_FATAL_FAILURE(InvolvePortOnly(&jitter, "SJRX", false, port_));
    ASSERT_EQ(jitter.SynchronousRun(), S_OK);
    ASSERT_EQ(jitter.GetPowerDataPointCount(port_, 1, &points_), S_OK);
    ASSERT_GT(points_, 1);
  }
  CqzSPECJITDrawGraph& Graph() {
    return *dynamic_cast<CqzSPECJITDrawGraph*>(control_->GetGraphWnd()->GetBaseImpl()->GetGraph());
  }
  // The drawing's pixels inside the plot that are not the background.
  int TracePixels() {
    const NqzTools::CqzGLRect plot = *Graph().GetPlotViewport().GetRect();
    int coloured = 0;
    for (int y = plot.y + 2; y < plot.y + plot.height - 2; y += 2)
      for (int x = plot.x + 2; x < plot.x + plot.width - 2; x += 2)
        coloured += target_.Pixel(x, GraphHeight() - 1 - y) != 0xFFFFFFu;
    return coloured;
  }

  DemoJitterSession demo_;
  SHORT port_ = 0;
  LONG points_ = 0;
};

TEST_F(SpecJitInPlaceTest, TheMeasuredSpectrumInTheGraphOverTheGridThatListsIt) {
  ASSERT_NO_FATAL_FAILURE(Run());
  // The graph over 60 % of the control, the grid below.
  ASSERT_NO_FATAL_FAILURE(ActivateWithTheGraphTaking(0.6));

  ASSERT_EQ(Draw(), S_OK);
  CqzSPECJITDrawGraph& graph = Graph();
  ASSERT_EQ(graph.GetPlots().size(), 1u);
  EXPECT_FALSE(graph.GetPlots().front().Vertices().empty());
  EXPECT_EQ(graph.GetLeftTitle().GetText(), "1 Trace: " + std::to_string(points_) + " Points");
  EXPECT_GT(TracePixels(), 50);

  // The grid: the measurement, the port and its terminal; the measurement row in the button face
  // colour below the graph, the port row in the port's grey.
  CqzGridWndBase& grid = *control_->GetGridWnd();
  ASSERT_EQ(grid.GetRowCount(), 3);
  EXPECT_EQ(grid.GetRowText(0), "Measurement");
  EXPECT_EQ(grid.GetRowText(1), "[" + std::to_string(port_) + "] SJRX");
  EXPECT_EQ(grid.GetRowText(2), "[" + std::to_string(port_) + ":1] T1");
  ExpectMeasurementAndPortShades();

  SavePng("wobblegauge_control_in_place");
}

// Without a container the control has no windows; its pages are its own five and the stock page,
// not the Connection page.
TEST_F(SpecJitInPlaceTest, ItNamesItsPagesAndHasNoWindowsUntilPutInPlace) {
  EXPECT_EQ(control_->GetGraphWnd(), nullptr);
  EXPECT_EQ(control_->GetGridWnd(), nullptr);
  EXPECT_EQ(ListedPages(), (std::vector<CLSID>{sjpage::kSystemClsid, sjpage::kPortsClsid, sjpage::kParametersClsid,
                                                         sjpage::kPassFailClsid, sjpage::kViewClsid,
                                                         kStockColorPageClsid}));
}

// The control opens with its dialog's size in HIMETRIC; a new extent resizes its window in
// screen pixels where it stands, and only the content aspect has one.
TEST_F(SpecJitInPlaceTest, ItOpensWithItsDialogsExtentAndANewExtentResizesItsWindowInPlace) {
  const winlite::RECT dialog = winlite::DialogClientRect(control_->ControlTemplate());
  SIZEL extent;
  ASSERT_EQ(object_->GetExtent(DVASPECT_CONTENT, &extent), S_OK);
  // The screen's 96 pixels per inch.
  EXPECT_EQ(extent.cx, (dialog.Width() * 2540 + 48) / 96);
  EXPECT_EQ(extent.cy, (dialog.Height() * 2540 + 48) / 96);

  SIZEL larger{2540 * 4, 2540 * 3};
  EXPECT_EQ(object_->SetExtent(4, &larger), DV_E_DVASPECT);
  EXPECT_EQ(object_->SetExtent(DVASPECT_CONTENT, nullptr), E_POINTER);
  ASSERT_EQ(Activate(), S_OK);
  const winlite::RECT before = winlite::GetWindowRect(control_->m_hWnd);
  ASSERT_EQ(object_->SetExtent(DVASPECT_CONTENT, &larger), S_OK);
  const winlite::RECT after = winlite::GetWindowRect(control_->m_hWnd);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.Width(), 4 * 96);
  EXPECT_EQ(after.Height(), 3 * 96);
  ASSERT_EQ(object_->GetExtent(DVASPECT_CONTENT, &extent), S_OK);
  EXPECT_EQ(extent.cx, larger.cx);
  EXPECT_EQ(extent.cy, larger.cy);
  // An auto-sized control takes only its natural size.
  control_->m_bAutoSize = true;
  SIZEL other{1000, 1000};
  EXPECT_EQ(object_->SetExtent(DVASPECT_CONTENT, &other), E_FAIL);
}

// Saved in place, the storage holds the graph and the grid beside the model; a control without a
// container loads it with the run's spectrum, and in place it draws the trace again.
TEST_F(SpecJitInPlaceTest, StoredInPlaceItLoadsIntoAnotherControl) {
  ASSERT_NO_FATAL_FAILURE(Run());
  ASSERT_EQ(Activate(), S_OK);
  ASSERT_EQ(Draw(), S_OK);
  double top = 0, topPower = 0;
  ASSERT_EQ(control_->GetTopFreqPowerValue(port_, 1, 0, &top, &topPower), S_OK);
  const com::ComPtr<IStorage> inPlace = SavedInStorage();
  ASSERT_NE(inPlace.Get(), nullptr);
  ASSERT_EQ(object_->Close(0), S_OK);
  ASSERT_NO_FATAL_FAILURE(MakeControl());
  com::ComPtr<IPersistStorage> loaded;
  ASSERT_EQ(object_->QueryInterface(IPersistStorage::Iid(), loaded.ReceiveVoid()), S_OK);
  ASSERT_EQ(loaded->Load(inPlace.Get()), S_OK);
  LONG points = 0;
  ASSERT_EQ(control_->GetPowerDataPointCount(port_, 1, &points), S_OK);
  EXPECT_EQ(points, points_);
  double loadedTop = 0, loadedPower = 0;
  ASSERT_EQ(control_->GetTopFreqPowerValue(port_, 1, 0, &loadedTop, &loadedPower), S_OK);
  EXPECT_EQ(loadedTop, top);
  EXPECT_EQ(loadedPower, topPower);
  // Saved again without windows, the control stream has no graph and grid parts.
  const com::ComPtr<IStorage> windowless = SavedInStorage();
  ASSERT_NE(windowless.Get(), nullptr);
  EXPECT_LT(ContentsSize(*windowless.Get()), ContentsSize(*inPlace.Get()));
  ASSERT_EQ(Activate(), S_OK);
  ASSERT_EQ(Draw(), S_OK);
  ASSERT_EQ(Graph().GetPlots().size(), 1u);
  EXPECT_GT(TracePixels(), 50);
}

// A user who, once the export's progress dialog is up, reads its status and presses Cancel: a
// message posted to this window reaches it while the export dispatches the pending messages.
struct ExportCanceller {
  static constexpr winlite::UINT kLook = winlite::WM_USER + 1;
  static winlite::LRESULT Proc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
    if (message != kLook) return winlite::DefWindowProc(hwnd, message, wParam, lParam);
    const winlite::HWND dialog = winlite::FindWindow("Data Export");
    if (dialog == nullptr) return 0;
    status = winlite::GetDlgItemText(dialog, CProgressDlg::kStatus);
    ownerEnabled = winlite::IsWindowEnabled(owner);
    const winlite::HWND cancel = winlite::GetDlgItem(dialog, winlite::IDCANCEL);
    winlite::SendMessage(dialog, winlite::WM_COMMAND, winlite::MAKEWPARAM(winlite::IDCANCEL, winlite::BN_CLICKED),
                         winlite::LPARAM(cancel));
    return 0;
  }
  static inline winlite::HWND owner = nullptr;
  static inline std::string status;
  static inline bool ownerEnabled = true;
};

TEST_F(SpecJitInPlaceTest, TheExportShowsItsRowsInTheProgressDialogAndCancelEndsItAfterThatRow) {
  ASSERT_NO_FATAL_FAILURE(Run());
  ASSERT_EQ(Activate(), S_OK);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("sjprogress-" + std::to_string(getpid()) + ".txt");
  IqzMeasureSpectralJitter& jitter = *control_;
  PutTextProperty<ITavMeasureBase>(jitter, &ITavMeasureBase::put_ExportFileName, file.string());
  PutTextProperty<ITavMeasureBase>(jitter, &ITavMeasureBase::put_ExportDelimiter, ";");
  winlite::RegisterClass({"ExportCanceller", &ExportCanceller::Proc});
  const winlite::HWND user = winlite::CreateWindow("ExportCanceller", "", winlite::WS_POPUP, {0, 0, 1, 1}, nullptr, 0);
  ExportCanceller::owner = control_->m_hWnd;
  ASSERT_TRUE(winlite::PostMessage(user, ExportCanceller::kLook, 0, 0));

  ASSERT_EQ(jitter.ExecuteExport(), S_OK);
  // The first update comes after a hundredth of the rows (after the first row with fewer than 100).
  const long step = std::max(1L, long(points_) / 100);
  EXPECT_EQ(ExportCanceller::status, "Exporting " + std::to_string(step) + " of " + std::to_string(points_) + ";");
  EXPECT_FALSE(ExportCanceller::ownerEnabled) << "the control's window waits while the dialog is up";
  EXPECT_EQ(winlite::FindWindow("Data Export"), nullptr);
  EXPECT_TRUE(winlite::IsWindowEnabled(control_->m_hWnd));
  // After the heading row, the rows up to the one after which Cancel was seen.
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t rows = text.find("Frequency;Power;\r\n");
  ASSERT_NE(rows, std::string::npos) << text.substr(0, 400);
  EXPECT_EQ(std::count(text.begin() + long(rows), text.end(), '\n'), 1 + step) << text.substr(0, 400);
  winlite::DestroyWindow(user);
  std::filesystem::remove(file);
}

TEST(SpecJitExportProgressTest, ThePercentLabelShowsTheBarsShare) {
  const struct {
    int position;
    const char* text;
  } cases[] = {{0, "0%"}, {37, "37%"}, {100, "100%"}, {150, "50%"}};
  for (const auto& c : cases) EXPECT_EQ(CProgressDlg::PercentText(c.position), c.text) << c.position;
}

// Cancel is answered once; a step that reaches the upper bound of a range of its own shows 100%.
TEST_F(SpecJitInPlaceTest, TheProgressDialogTakesCancelOnceAndItsLabelFollowsTheBarsRange) {
  CProgressDlg progress;
  ASSERT_TRUE(progress.ShowModeless(nullptr));
  const winlite::HWND dialog = progress.Handle();
  EXPECT_EQ(winlite::GetDlgItemText(dialog, CProgressDlg::kPercent), " 0 %");
  // Steps of ten on 0 to 100 unless told otherwise.
  progress.StepProgress();
  EXPECT_EQ(winlite::GetDlgItemText(dialog, CProgressDlg::kPercent), "10%");
  progress.SetProgressPos(0);
  progress.SetProgressRange(0, 4);
  progress.SetProgressStep(2);
  progress.StepProgress();
  EXPECT_EQ(winlite::GetDlgItemText(dialog, CProgressDlg::kPercent), "50%");
  progress.StepProgress();
  EXPECT_EQ(winlite::GetDlgItemText(dialog, CProgressDlg::kPercent), "100%");
  progress.SetStatusText("Exporting 4 of 4;");
  EXPECT_EQ(winlite::GetDlgItemText(dialog, CProgressDlg::kStatus), "Exporting 4 of 4;");
  EXPECT_FALSE(progress.TakeCancelRequest());
  winlite::SendMessage(dialog, winlite::WM_COMMAND, winlite::MAKEWPARAM(winlite::IDCANCEL, winlite::BN_CLICKED),
                       winlite::LPARAM(winlite::GetDlgItem(dialog, winlite::IDCANCEL)));
  EXPECT_TRUE(progress.TakeCancelRequest());
  EXPECT_FALSE(progress.TakeCancelRequest());
}

}  // namespace
