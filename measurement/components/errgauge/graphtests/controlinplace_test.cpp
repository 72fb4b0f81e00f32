// controlinplace_test.cpp - the bit-error-ratio control after a single run on the demonstration
// system of the firmware server program, put in place by a container: its dialog holds the status
// graph over the top 5 % and the results grid over the rest, whose top edge is no splitter; drawn
// through its view object off screen, the strip shows the run's texts and the grid lists the
// measurement, the port and the terminal. The drawing is saved as PNG; stored in place, another
// control loads the run and opens with the same split.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "atllite/ccombstr.h"
#include "control/inplacesite.h"
#include "display/headless.h"
#include "display/image.h"
#include "errgauge/qzBERDrawGraph.h"
#include "errgauge/qzBERPropPages.h"
#include "errgauge/qzMeasureBerControl.h"
#include "gl/wgl.h"
#include "lastmeaserror.h"
#include "memorystorage.h"
#include "qzframework/graph/qzGLDrawWindowBaseImpl.h"
#include "sharedserver.h"
#include "vyrbuildtree.h"
#include "winlite/dibtarget.h"
#include "winlite/gdi.h"
#include "winlite/pointer.h"
#include "winlite/window.h"

namespace {

class BerInPlaceTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 800, kHeight = 600;

  void SetUp() override {
    winlite::Startup(backend_);
    CqzBERMeasModel::SetGraphFactory(&CqzBERDrawGraphFactory::Instance());
    container_ = winlite::CreateWindow("Static", "", winlite::WS_POPUP, {0, 0, kWidth, kHeight}, nullptr, 0);
    ASSERT_TRUE(demo_.Open());
    ASSERT_EQ(CqzMeasureBer::CreateInstance(nullptr, IOleObject::Iid(), object_.ReceiveVoid()), S_OK);
    control_ = static_cast<CqzMeasureBer*>(object_.Get());
    site_ = std::make_unique<NqzTools::controltest::InPlaceSite>(container_, winlite::RECT{0, 0, kWidth, kHeight});
  }
  void TearDown() override {
    if (object_) {
      EXPECT_EQ(object_->Close(0), S_OK);
    }
    object_.Reset();
    gl::wglMakeCurrent(nullptr, nullptr);
    winlite::DestroyWindow(container_);
    CqzBERMeasModel::SetGraphFactory(nullptr);
    winlite::Shutdown();
  }
  // A single run of the eye port's first terminal, stopped by the compared bits.
  void Run() {
    IqzMeasureBer& ber = *control_;
    const CComBSTR server{std::string_view("127.0.0.1")}, port{std::string_view(DemoEyeSession::Port())};
    const CComBSTR system{std::string_view("DEMO")}, none{std::string_view("")};
    ASSERT_EQ(ber.CreateMeasurement(server, port, system, system, none, 0), S_OK) << LastMeasErrorText(control_);
    InvolvePortOnly(control_, "EYERX", true, port_);
    ASSERT_EQ(ber.put_UseMaxComparedBits(VARIANT_TRUE), S_OK);
    ASSERT_EQ(ber.put_MaxComparedBits(1e6), S_OK);
    ASSERT_EQ(ber.SynchronousRun(), S_OK) << LastMeasErrorText(control_);
  }
  HRESULT Activate() { return object_->DoVerb(OLEIVERB_INPLACEACTIVATE, site_.get(), nullptr, nullptr); }
  HRESULT Draw() {
    winlite::FillRect(target_.Context(), {0, 0, kWidth, kHeight}, display::Color::Rgb(255, 255, 255));
    com::ComPtr<IViewObject> view;
    EXPECT_EQ(object_->QueryInterface(IViewObject::Iid(), view.ReceiveVoid()), S_OK);
    const winlite::RECT bounds{0, 0, kWidth, kHeight};
    return view->Draw(DVASPECT_CONTENT, nullptr, target_.Context(), &bounds);
  }
  CqzBERDrawGraph& Graph() {
    return *dynamic_cast<CqzBERDrawGraph*>(control_->GetGraphWnd()->GetBaseImpl()->GetGraph());
  }
  int GraphHeight() { return winlite::GetWindowRect(control_->GetGraphWnd()->Handle()).Height(); }

  display::HeadlessBackend backend_;
  winlite::HWND container_ = nullptr;
  DemoEyeSession demo_;
  com::ComPtr<IOleObject> object_;
  CqzMeasureBer* control_ = nullptr;
  std::unique_ptr<NqzTools::controltest::InPlaceSite> site_;
  SHORT port_ = 0;
  winlite::DibTarget target_{kWidth, kHeight};
};

TEST_F(BerInPlaceTest, TheRunsStatusStripTakesTheTopFivePercentOverTheGridThatListsIt) {
  ASSERT_NO_FATAL_FAILURE(Run());
  ASSERT_EQ(Activate(), S_OK);
  ASSERT_NE(control_->m_hWnd, nullptr);
  ASSERT_NE(control_->GetGraphWnd(), nullptr);
  ASSERT_EQ(control_->GetGridWnd(), &control_->ControlGrid());
  EXPECT_EQ(control_->GetGraphWnd()->Handle(), winlite::GetDlgItem(control_->m_hWnd, CqzMeasureBer::kGraphItem));
  EXPECT_EQ(control_->GetGridWnd()->m_hWnd, winlite::GetDlgItem(control_->m_hWnd, CqzMeasureBer::kGridItem));
  // The graph over 5 % of the control, the grid over the rest; growing keeps the share.
  EXPECT_NEAR(GraphHeight(), 0.05 * kHeight, 1);
  EXPECT_EQ(winlite::GetWindowRect(control_->GetGridWnd()->m_hWnd).top, GraphHeight());
  EXPECT_EQ(winlite::GetWindowRect(control_->GetGridWnd()->m_hWnd).bottom, kHeight);
  EXPECT_NEAR(control_->GetSplitFraction(), 0.05, 0.002);
  // The pointer over the grid's top edge keeps its shape: no bar to drag.
  EXPECT_FALSE(control_->GetGridWnd()->IsTopEdgeResize());
  winlite::SetCursor(nullptr);
  winlite::SendMessage(control_->GetGridWnd()->GetRightPane(), winlite::WM_MOUSEMOVE, 0, winlite::MAKELPARAM(10, 2));
  EXPECT_NE(winlite::CursorShape(winlite::GetCursor()), winlite::IDC_SIZENS);
  winlite::SetCursor(nullptr);

  ASSERT_EQ(Draw(), S_OK);
  CqzBERDrawGraph& graph = Graph();
  EXPECT_EQ(graph.GetLeftTitle().GetText().rfind("Start: ", 0), 0u) << graph.GetLeftTitle().GetText();
  EXPECT_EQ(graph.GetCentreTitle().GetText(), "Single Mode");
  EXPECT_EQ(graph.GetRightTitle().GetText().rfind("Elapsed Time: ", 0), 0u) << graph.GetRightTitle().GetText();
  // The strip's texts are drawn in it: more than its background's colour there.
  std::set<std::uint32_t> stripColours;
  for (int y = 0; y < GraphHeight(); ++y)
    for (int x = 0; x < kWidth; ++x) stripColours.insert(target_.Pixel(x, y));
  EXPECT_GT(stripColours.size(), 1u);

  // The grid: the measurement, the eye port and its terminal, its header row in the button face
  // colour just below the strip.
  CqzGridWndBase& grid = *control_->GetGridWnd();
  std::vector<std::string> rows;
  for (int row = 0; row < grid.GetRowCount(); ++row) rows.push_back(grid.GetRowText(row));
  ASSERT_EQ(rows.size(), 3u);
  const std::string portName = control_->GetBerModel().GetDataMgr().GetPort(port_)->GetDisplayName();
  EXPECT_NE(std::find(rows.begin(), rows.end(), portName), rows.end()) << portName;
  EXPECT_EQ(target_.Pixel(50, GraphHeight() + 5), 0xD4D0C8u);

  display::Image picture{kWidth, kHeight, {}};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) picture.argb.push_back(0xFF000000u | target_.Pixel(x, y));
  const std::string directory = VyrBuildTreePath("gui-shots");
  std::filesystem::create_directories(directory);
  EXPECT_TRUE(display::WritePng(picture, directory + "/errgauge_control_in_place.png"));
}

// Without a container the control has no windows, and its pages are the five of its own and
// the stock colour page.
TEST_F(BerInPlaceTest, ItNamesItsPagesAndHasNoWindowsUntilPutInPlace) {
  EXPECT_EQ(control_->GetGraphWnd(), nullptr);
  EXPECT_EQ(control_->GetGridWnd(), nullptr);
  EXPECT_DOUBLE_EQ(control_->GetSplitFraction(), 0.05);
  com::ComPtr<ISpecifyPropertyPages> specify;
  ASSERT_EQ(object_->QueryInterface(ISpecifyPropertyPages::Iid(), specify.ReceiveVoid()), S_OK);
  CAUUID pages{};
  ASSERT_EQ(specify->GetPages(&pages), S_OK);
  const std::vector<CLSID> listed(pages.pElems, pages.pElems + pages.cElems);
  CoTaskMemFree(pages.pElems);
  EXPECT_EQ(listed, (std::vector<CLSID>{berpage::kSystemClsid, berpage::kOutputsClsid, berpage::kParametersClsid,
                                        berpage::kPassFailClsid, berpage::kViewClsid, kStockColorPageClsid}));
}

// Saved in place, the storage holds the run beside the graph and the grid; a control without a
// container loads it with the run's results and, put in place, opens with the strip's share.
TEST_F(BerInPlaceTest, StoredInPlaceItLoadsIntoAnotherControl) {
  ASSERT_NO_FATAL_FAILURE(Run());
  ASSERT_EQ(Activate(), S_OK);
  ASSERT_EQ(Draw(), S_OK);
  VARIANT_BOOL valid = VARIANT_FALSE;
  double compared = 0;
  ASSERT_EQ(control_->GetPortCalculatedValue(port_, AccumComparedBitsAll, &valid, &compared), S_OK);
  ASSERT_GT(compared, 0);
  com::ComPtr<IStorage> root = NewMemoryStorage();
  ASSERT_NE(root.Get(), nullptr);
  com::ComPtr<IPersistStorage> saved;
  ASSERT_EQ(object_->QueryInterface(IPersistStorage::Iid(), saved.ReceiveVoid()), S_OK);
  ASSERT_EQ(saved->Save(root.Get(), TRUE), S_OK);
  ASSERT_EQ(root->Commit(0), S_OK);
  ASSERT_EQ(object_->Close(0), S_OK);
  object_.Reset();

  ASSERT_EQ(CqzMeasureBer::CreateInstance(nullptr, IOleObject::Iid(), object_.ReceiveVoid()), S_OK);
  control_ = static_cast<CqzMeasureBer*>(object_.Get());
  com::ComPtr<IPersistStorage> loaded;
  ASSERT_EQ(object_->QueryInterface(IPersistStorage::Iid(), loaded.ReceiveVoid()), S_OK);
  ASSERT_EQ(loaded->Load(root.Get()), S_OK);
  double reloaded = 0;
  valid = VARIANT_FALSE;
  ASSERT_EQ(control_->GetPortCalculatedValue(port_, AccumComparedBitsAll, &valid, &reloaded), S_OK);
  EXPECT_EQ(valid, VARIANT_TRUE);
  EXPECT_EQ(reloaded, compared);
  ASSERT_EQ(Activate(), S_OK);
  EXPECT_NEAR(GraphHeight(), 0.05 * kHeight, 1);
  EXPECT_FALSE(control_->GetGridWnd()->IsTopEdgeResize());
  EXPECT_EQ(control_->GetGridWnd()->GetRowCount(), 3);
}

}  // namespace
