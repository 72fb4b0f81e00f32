// femcontrolinplace_test.cpp - the fast eye-mask control after a mask run on the demonstration
// system, put in place by a container: its dialog holds the graph frame over the results grid,
// which lists the measurement with its mask, the eye port and its terminal; drawn through its
// view object off screen (saved as PNG); its five pages; and its storage saved in place loading
// into a control without windows
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "atllite/ccombstr.h"
#include "control/inplacesite.h"
#include "display/headless.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "gl/wgl.h"
#include "memorystorage.h"
#include "sharedserver.h"
#include "stencilgauge/qzFEMDrawGraph.h"
#include "stencilgauge/qzFEMGridWnd.h"
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"
#include "vyrbuildtree.h"
#include "winlite/dibtarget.h"
#include "winlite/gdi.h"
#include "winlite/window.h"

namespace {

class FemInPlaceTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 800, kHeight = 600;

  void SetUp() override {
    winlite::Startup(backend_);
    CqzFEMMeasModel::SetGraphFactory(&CqzFEMDrawGraphFactory::Instance());
    container_ = winlite::CreateWindow("Static", "", winlite::WS_POPUP, {0, 0, kWidth, kHeight}, nullptr, 0);
    ASSERT_TRUE(demo_.Open());
    ASSERT_EQ(CqzMeasureFastEyeMask::CreateInstance(nullptr, IOleObject::Iid(), object_.ReceiveVoid()), S_OK);
    control_ = static_cast<CqzMeasureFastEyeMask*>(object_.Get());
    site_ = std::make_unique<NqzTools::controltest::InPlaceSite>(container_, winlite::RECT{0, 0, kWidth, kHeight});
  }
  void TearDown() override {
    if (object_) {
      EXPECT_EQ(object_->Close(0), S_OK);
    }
    object_.Reset();
    gl::wglMakeCurrent(nullptr, nullptr);
    winlite::DestroyWindow(container_);
    CqzFEMMeasModel::SetGraphFactory(nullptr);
    winlite::Shutdown();
  }
  // Two points of a mask inside the eye of the eye port's first terminal, the only one involved.
  void RunMask() {
    IqzMeasureFastEyeMask& fem = *control_;
    const CComBSTR server{std::string_view("127.0.0.1")}, port{std::string_view(DemoEyeSession::Port())};
    const CComBSTR system{std::string_view("DEMO")}, none{std::string_view("")};
    ASSERT_EQ(fem.CreateMeasurement(server, port, system, system, none, 0), S_OK);
    ASSERT_NO_FATAL_FAILURE(InvolveFirstEyeTerminalOnly(control_, port_));
    ASSERT_EQ(fem.put_NumberOfPoints(2), S_OK);
    ASSERT_EQ(fem.SetPoint(1, -0.2, 0.0), S_OK);
    ASSERT_EQ(fem.SetPoint(2, 0.2, 0.0), S_OK);
    ASSERT_EQ(fem.SynchronousRun(), S_OK);
    LONG held = 0;
    ASSERT_EQ(fem.DataAvailable(port_, 1, &held), S_OK);
    ASSERT_EQ(held, 2);
  }
  HRESULT Activate() { return object_->DoVerb(OLEIVERB_INPLACEACTIVATE, site_.get(), nullptr, nullptr); }
  HRESULT Draw() {
    winlite::FillRect(target_.Context(), {0, 0, kWidth, kHeight}, display::Color::Rgb(255, 255, 255));
    com::ComPtr<IViewObject> view;
    EXPECT_EQ(object_->QueryInterface(IViewObject::Iid(), view.ReceiveVoid()), S_OK);
    const winlite::RECT bounds{0, 0, kWidth, kHeight};
    return view->Draw(DVASPECT_CONTENT, nullptr, target_.Context(), &bounds);
  }
  int GraphHeight() { return winlite::GetWindowRect(control_->GetGraphWnd()->Handle()).Height(); }
  std::vector<std::string> GridRows() {
    CqzGridWndBase& grid = *control_->GetGridWnd();
    std::vector<std::string> rows;
    for (int row = 0; row < grid.GetRowCount(); ++row) rows.push_back(grid.GetRowText(row));
    return rows;
  }

  display::HeadlessBackend backend_;
  winlite::HWND container_ = nullptr;
  DemoEyeSession demo_;
  com::ComPtr<IOleObject> object_;
  CqzMeasureFastEyeMask* control_ = nullptr;
  std::unique_ptr<NqzTools::controltest::InPlaceSite> site_;
  short port_ = 0;
  winlite::DibTarget target_{kWidth, kHeight};
};

TEST_F(FemInPlaceTest, TheGraphFrameStandsOverTheGridThatListsTheMeasuredTerminal) {
  ASSERT_NO_FATAL_FAILURE(RunMask());
  EXPECT_EQ(control_->GetGraphWnd(), nullptr) << "no windows before it is put in place";
  ASSERT_EQ(Activate(), S_OK);
  ASSERT_NE(control_->m_hWnd, nullptr);
  ASSERT_NE(control_->GetGraphWnd(), nullptr);
  ASSERT_EQ(control_->GetGridWnd(), &control_->ControlGrid());
  EXPECT_EQ(control_->GetGraphWnd()->Handle(),
            winlite::GetDlgItem(control_->m_hWnd, CqzMeasureFastEyeMask::kGraphItem));
  EXPECT_EQ(control_->GetGridWnd()->m_hWnd, winlite::GetDlgItem(control_->m_hWnd, CqzMeasureFastEyeMask::kGridItem));
  EXPECT_EQ(winlite::GetWindowRect(control_->GetGridWnd()->m_hWnd).top, GraphHeight()) << "the grid below the graph";
  ASSERT_EQ(Draw(), S_OK);
  EXPECT_TRUE(control_->IsGraphDrawing());
  // The measurement with the mask's relative time and thresholds, the eye port and its first
  // terminal with its thresholds.
  const std::vector<std::string> rows = GridRows();
  const std::vector<std::string> expected = {"Measurement", "Relative Time", "Voltage(abs)",
                                             "[1] EYERX", "[1:1] T1", "Voltage(abs)"};
  EXPECT_EQ(rows, expected);
  // Something is drawn in the graph's part and in the grid's part.
  int graphInk = 0, gridInk = 0;
  for (int y = 0; y < kHeight; y += 2)
    for (int x = 0; x < kWidth; x += 2)
      if (target_.Pixel(x, y) != 0xFFFFFFu) ++(y < GraphHeight() ? graphInk : gridInk);
  EXPECT_GT(graphInk, 100);
  EXPECT_GT(gridInk, 100);

  display::Image picture{kWidth, kHeight, {}};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) picture.argb.push_back(0xFF000000u | target_.Pixel(x, y));
  const std::string directory = VyrBuildTreePath("gui-shots");
  std::filesystem::create_directories(directory);
  EXPECT_TRUE(display::WritePng(picture, directory + "/stencilgauge_control_in_place.png"));
}

TEST_F(FemInPlaceTest, ItNamesTheFivePagesOfItsPropertyMap) {
  com::ComPtr<ISpecifyPropertyPages> specify;
  ASSERT_EQ(object_->QueryInterface(ISpecifyPropertyPages::Iid(), specify.ReceiveVoid()), S_OK);
  CAUUID pages{};
  ASSERT_EQ(specify->GetPages(&pages), S_OK);
  ASSERT_EQ(pages.cElems, 5u);
  const CLSID expected[] = {fempage::kSystemClsid, fempage::kOutputsClsid, fempage::kParametersClsid,
                            fempage::kPassFailClsid, fempage::kViewClsid};
  for (ULONG i = 0; i < pages.cElems; ++i) EXPECT_EQ(pages.pElems[i], expected[i]) << i;
  CoTaskMemFree(pages.pElems);
}

TEST_F(FemInPlaceTest, StoredInPlaceItLoadsIntoAControlWithoutWindows) {
  ASSERT_NO_FATAL_FAILURE(RunMask());
  ASSERT_EQ(Activate(), S_OK);
  ASSERT_EQ(Draw(), S_OK);
  com::ComPtr<IStorage> root = NewMemoryStorage();
  ASSERT_NE(root.Get(), nullptr);
  com::ComPtr<IPersistStorage> saved;
  ASSERT_EQ(object_->QueryInterface(IPersistStorage::Iid(), saved.ReceiveVoid()), S_OK);
  ASSERT_EQ(saved->Save(root.Get(), TRUE), S_OK);
  ASSERT_EQ(root->Commit(0), S_OK);
  ASSERT_EQ(object_->Close(0), S_OK);
  object_.Reset();

  ASSERT_EQ(CqzMeasureFastEyeMask::CreateInstance(nullptr, IOleObject::Iid(), object_.ReceiveVoid()), S_OK);
  control_ = static_cast<CqzMeasureFastEyeMask*>(object_.Get());
  com::ComPtr<IPersistStorage> loaded;
  ASSERT_EQ(object_->QueryInterface(IPersistStorage::Iid(), loaded.ReceiveVoid()), S_OK);
  ASSERT_EQ(loaded->Load(root.Get()), S_OK);
  LONG held = 0;
  ASSERT_EQ(control_->DataAvailable(port_, 1, &held), S_OK);
  EXPECT_EQ(held, 2);
  LONG points = 0;
  ASSERT_EQ(control_->get_NumberOfPoints(&points), S_OK);
  EXPECT_EQ(points, 2);
  ASSERT_EQ(Activate(), S_OK);
  EXPECT_EQ(GridRows().size(), 6u) << "the loaded terminal is listed again";
}

}  // namespace
