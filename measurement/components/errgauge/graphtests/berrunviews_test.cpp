// berrunviews_test.cpp - the status graph and the results grid of a bit-error-ratio control that
// runs on the demonstration system of the firmware server program: the texts and rows they
// show after a single run and during and after a repetitive run, and the strip saved as PNG
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "atllite/ccomobject.h"
#include "bergraphfixture.h"
#include "com/activation.h"
#include "com/bstr.h"
#include "errgauge/qzBERGridWnd.h"
#include "errgauge/qzMeasureBerControl.h"
#include "lastmeaserror.h"
#include "sfttree/sfttree.h"
#include "sharedserver.h"

namespace {

class BerRunViewsTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 800, kHeight = 30;

  void SetUp() override {
    ASSERT_TRUE(demo_.Open());
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    winlite::Startup(backend_);
    sfttree::RegisterClasses();
    ASSERT_EQ(CComObject<CqzMeasureBer>::CreateInstance(&control_), S_OK);
    control_->AddRef();
    BSTR texts[5] = {com::BstrFromUtf8("127.0.0.1"), com::BstrFromUtf8(DemoEyeSession::Port()),
                     com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("")};
    const HRESULT created = control_->CreateMeasurement(texts[0], texts[1], texts[2], texts[3], texts[4], 0);
    for (BSTR text : texts) SysFreeString(text);
    ASSERT_EQ(created, S_OK) << LastMeasErrorText(control_);
    InvolvePortOnly(control_, "EYERX", true, port_);
    CqzBERMeasModel& model = control_->GetBerModel();
    graph_ = std::make_unique<BerGraphView>(model, kWidth, kHeight);
    gridDialog_ = NqzTools::wintest::CreateDialogWithItem("BerRunGridDialog", sfttree::kClassName, "", 202, 1600, 200);
    grid_.SetModel(&model);
    ASSERT_TRUE(grid_.SubclassDlgItem(202, gridDialog_));
  }
  void TearDown() override {
    grid_.Finalize();
    grid_.Detach();
    if (gridDialog_) winlite::DestroyWindow(gridDialog_);
    graph_.reset();
    if (control_) control_->Release();
    winlite::Shutdown();
    CoUninitialize();
    demo_.Close();
  }
  CqzBERDataPort& Port() { return *control_->GetBerModel().GetDataMgr().GetPort(port_); }
  CqzGridRowBase& Row(int line) { return *dynamic_cast<CqzGridRowBase*>(grid_.GetRow(line)); }

  DemoEyeSession demo_;
  display::HeadlessBackend backend_;
  CComObject<CqzMeasureBer>* control_ = nullptr;
  SHORT port_ = 0;
  std::unique_ptr<BerGraphView> graph_;
  winlite::HWND gridDialog_ = nullptr;
  CqzBERGridWnd grid_;
};

TEST_F(BerRunViewsTest, ASingleRunShowsItsStartStopElapsedTimeAndResults) {
  EXPECT_EQ(graph_->Titles().rfind("<Measurement Not Run> | Single Mode | ", 0), 0u) << graph_->Titles();
  ASSERT_EQ(control_->put_UseMaxComparedBits(VARIANT_TRUE), S_OK);
  ASSERT_EQ(control_->put_MaxComparedBits(1e6), S_OK);
  ASSERT_EQ(control_->SynchronousRun(), S_OK) << LastMeasErrorText(control_);
  graph_->Paint();
  graph_->SavePng("errgauge_single_run_strip");

  CqzBERDrawGraph& graph = graph_->Graph();
  const std::string left = graph.GetLeftTitle().GetText();
  EXPECT_EQ(left.rfind("Start: ", 0), 0u) << left;
  EXPECT_NE(left.find("   Stop: "), std::string::npos) << left;
  EXPECT_EQ(graph.GetCentreTitle().GetText(), "Single Mode");
  char elapsed[64];
  std::snprintf(elapsed, sizeof elapsed, "Elapsed Time: %1.1f s", Port().GetActualElapsedTime());
  EXPECT_EQ(graph.GetRightTitle().GetText(), elapsed);

  // The grid: measurement, the eye port and its first terminal, with the control's values.
  ASSERT_EQ(grid_.GetRowCount(), 3);
  VARIANT_BOOL valid = VARIANT_FALSE;
  double compared = 0;
  ASSERT_EQ(control_->GetTermCalculatedValue(port_, 1, AccumComparedBitsAll, &valid, &compared), S_OK);
  ASSERT_EQ(valid, VARIANT_TRUE);
  char text[64];
  std::snprintf(text, sizeof text, "%.3g", compared);
  EXPECT_EQ(Row(2).GetCellText(10), text);
  EXPECT_EQ(Row(1).GetCellText(10), text) << "the port sums its one terminal";
  EXPECT_EQ(Row(2).GetCellBitmap(0), nullptr) << "nothing is judged";
}

TEST_F(BerRunViewsTest, ARepetitiveRunShowsTheIntervalAndTheResyncColumn) {
  ASSERT_EQ(control_->put_RunMode(ModeRepetitive), S_OK);
  ASSERT_EQ(control_->put_RepetitiveMeasTime(1.0), S_OK);
  EXPECT_EQ(graph_->Graph().GetCentreTitle().GetText(), "Repetitive Mode");
  EXPECT_EQ(grid_.GetColumns()[3].width, 70);
  // Three arrivals, then the run is stopped; the texts are checked while it runs.
  int arrivals = 0;
  std::string whileRunning;
  struct Watcher {
    void OnData() {
      if (++*arrivals == 2) *whileRunning = graph->GetLeftTitle().GetText();
      if (*arrivals == 3) control->Stop();
    }
    int* arrivals;
    std::string* whileRunning;
    CqzBERDrawGraph* graph;
    CqzMeasureBer* control;
  } watcher{&arrivals, &whileRunning, &graph_->Graph(), control_};
  NqzTools::CqzObserverImpl<Watcher> observer(&watcher, &Watcher::OnData);
  observer.Observe(&control_->GetBerModel().GetDataMgr().GetNewDataSubject());
  control_->SynchronousRun();
  observer.DisconnectAll();
  graph_->Paint();
  graph_->SavePng("errgauge_repetitive_run_strip");

  EXPECT_GE(arrivals, 3);
  EXPECT_EQ(whileRunning.rfind("Start: ", 0), 0u) << whileRunning;
  EXPECT_EQ(whileRunning.find("Stop"), std::string::npos) << whileRunning;
  const int interval = int(Port().GetActualIntervalNumber());
  EXPECT_GE(interval, 3);
  char right[96];
  std::snprintf(right, sizeof right, "Interval: %d     Elapsed Time: %1.1f s", interval, Port().GetActualElapsedTime());
  EXPECT_EQ(graph_->Graph().GetRightTitle().GetText(), right);
  EXPECT_NE(graph_->Graph().GetLeftTitle().GetText().find("   Stop: "), std::string::npos);
  char resyncs[32];
  std::snprintf(resyncs, sizeof resyncs, "%lu", static_cast<unsigned long>(Port().InvolvedTerminals().front()->GetNbrResyncs()));
  EXPECT_EQ(Row(2).GetCellText(3), resyncs);
}

}  // namespace
