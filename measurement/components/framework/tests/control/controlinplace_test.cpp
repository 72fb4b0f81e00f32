// controlinplace_test.cpp - the test control put in place by a container: its dialog made in the
// container's window at the site's place with the graph over the grid, drawn through IViewObject
// into a DIB, gone when the container closes it; the window side's services
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../graph/windowgraph.h"
#include "../grid/cellrow.h"
#include "../winlitefixture.h"
#include "atllite/oleinplace.h"
#include "com/memory.h"
#include "display/canvas.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "gl/wgl.h"
#include "inplacesite.h"
#include "measurecontrol.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/grid/qzGridCopy.h"
#include "runmodel.h"
#include "testcontrol.h"
#include "vyrbuildtree.h"
#include "winlite/clipboard.h"
#include "winlite/dibtarget.h"
#include "winlite/gdi.h"

namespace {

constexpr CLSID kInPlaceClsid = {0x6D1B4C31, 0x2F0A, 0x4E55, {0x9A, 0x31, 0x5C, 0x0E, 0x7B, 0x42, 0x11, 0x0A}};
using InPlaceControl = MeasureControlOver<RunModel, &kInPlaceClsid>;

using TestSite = NqzTools::controltest::InPlaceSite;

class ControlInPlaceTest : public NqzTools::wintest::WindowTest {
 protected:
  static constexpr int kWidth = 400, kHeight = 300;

  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_EQ(InPlaceControl::CreateInstance(nullptr, IOleObject::Iid(), object.ReceiveVoid()), S_OK);
    control = static_cast<InPlaceControl*>(object.Get());
    control->graphModel = &graphModel;
    site = std::make_unique<TestSite>(window_, winlite::RECT{0, 0, kWidth, kHeight});
  }
  void TearDown() override {
    object.Reset();
    EXPECT_EQ(site->references, 1u) << "the control let go of its site";
    gl::wglMakeCurrent(nullptr, nullptr);
    winlite::DestroyWindow(window_);
    WindowTest::TearDown();
  }
  HRESULT Activate() { return object->DoVerb(OLEIVERB_INPLACEACTIVATE, site.get(), nullptr, nullptr); }
  // The container's white background, then the control over it.
  HRESULT Draw(winlite::DibTarget& target) {
    winlite::FillRect(target.Context(), {0, 0, kWidth, kHeight}, display::Color::Rgb(255, 255, 255));
    com::ComPtr<IViewObject> view;
    EXPECT_EQ(object->QueryInterface(IViewObject::Iid(), view.ReceiveVoid()), S_OK);
    const winlite::RECT bounds{0, 0, kWidth, kHeight};
    return view->Draw(DVASPECT_CONTENT, nullptr, target.Context(), &bounds);
  }

  NqzTools::graphtest::WindowModel graphModel;
  std::unique_ptr<TestSite> site;
  com::ComPtr<IOleObject> object;
  InPlaceControl* control = nullptr;
};

TEST_F(ControlInPlaceTest, InPlaceTheDialogHoldsTheGraphOverTheGridUntilTheContainerClosesIt) {
  EXPECT_EQ(control->GetGraphWnd(), nullptr);
  ASSERT_EQ(Activate(), S_OK);
  EXPECT_EQ(site->activations, 1);
  EXPECT_EQ(site->shown, 1);
  const winlite::HWND dialog = control->m_hWnd;
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(winlite::GetParent(dialog), window_);
  EXPECT_EQ(control->model.GetControlWindow(), dialog) << "the model knows the control's window";
  EXPECT_EQ(winlite::GetClientRect(dialog).Height(), kHeight);
  ASSERT_NE(control->GetGraphWnd(), nullptr);
  ASSERT_NE(control->GetGridWnd(), nullptr);
  const winlite::HWND graph = control->GetGraphWnd()->Handle();
  const winlite::HWND grid = control->GetGridWnd()->m_hWnd;
  EXPECT_EQ(graph, winlite::GetDlgItem(dialog, NqzTools::controltest::kGraphItem));
  EXPECT_EQ(winlite::GetClassName(grid), sfttree::kClassName);
  EXPECT_EQ(winlite::GetFocus(), grid);
  // 60 % of 300 rows for the graph, the rest for the grid, whose top edge drags the split.
  EXPECT_TRUE(control->GetGridWnd()->IsTopEdgeResize());
  EXPECT_NEAR(winlite::GetWindowRect(graph).bottom, 180, 1);
  EXPECT_EQ(winlite::GetWindowRect(grid).top, winlite::GetWindowRect(graph).bottom);
  EXPECT_EQ(winlite::GetWindowRect(grid).bottom, kHeight);
  // Growing the control keeps the share.
  winlite::MoveWindow(dialog, {0, 0, kWidth, 2 * kHeight});
  EXPECT_NEAR(winlite::GetWindowRect(graph).bottom, 360, 1);

  // Activating again keeps the dialog.
  EXPECT_EQ(Activate(), S_OK);
  EXPECT_EQ(control->m_hWnd, dialog);
  EXPECT_EQ(site->activations, 1);

  EXPECT_EQ(object->Close(0), S_OK);
  EXPECT_EQ(control->m_hWnd, nullptr);
  EXPECT_FALSE(winlite::IsWindow(dialog));
  EXPECT_EQ(control->model.GetControlWindow(), nullptr);
  EXPECT_EQ(site->deactivations, 1);
  EXPECT_EQ(control->GetGraphWnd(), nullptr);
  EXPECT_EQ(control->GetGridWnd(), nullptr);
}

TEST_F(ControlInPlaceTest, WhileInPlaceTheGridServesTheControlsClipboardCopy) {
  CqzTavMeasEditBaseImpl& edit = control->GetEditSupport();
  VARIANT_BOOL available = VARIANT_TRUE;
  ASSERT_EQ(edit.IsCopyAvailable(&available), S_OK);
  EXPECT_EQ(available, VARIANT_FALSE) << "without its window the control has nothing to copy";

  ASSERT_EQ(Activate(), S_OK);
  ASSERT_EQ(edit.IsCopyAvailable(&available), S_OK);
  EXPECT_EQ(available, VARIANT_TRUE);
  ASSERT_EQ(edit.CopyToClipboard(VARIANT_TRUE), S_OK);
  EXPECT_EQ(winlite::GetClipboardData(winlite::CF_TEXT), NqzGridCopy::GridText(control->GetGridWnd()->Output()));
  EXPECT_TRUE(winlite::GetClipboardData(winlite::RegisterClipboardFormat("HTML Format")));

  EXPECT_EQ(object->Close(0), S_OK);
  ASSERT_EQ(edit.IsCopyAvailable(&available), S_OK);
  EXPECT_EQ(available, VARIANT_FALSE) << "the closed control's grid left the clipboard operations";
}

TEST_F(ControlInPlaceTest, ClosingTheWindowEndsTheRunWorkerThatPostsToIt) {
  ASSERT_EQ(Activate(), S_OK);
  CqzMeasControlThreadBase& worker = control->RunWorker();
  worker.SetWaitTime(1);
  worker.SetWindow(control->m_hWnd);
  // The simulated measurement stays in progress: only the stop ends the loop.
  ASSERT_TRUE(worker.Execute());
  EXPECT_EQ(object->Close(0), S_OK);
  EXPECT_TRUE(worker.WaitForExit(0)) << "the worker ended before its window went";
}

TEST_F(ControlInPlaceTest, DrawnThroughTheViewObjectTheGraphIsAboveTheGridAndTheClosedControlIsGrey) {
  ASSERT_EQ(Activate(), S_OK);
  control->GetGridWnd()->SetColumns({{"Name", 100}, {"Port", 80}});
  control->GetGridWnd()->OutputColumns() = {0, 1};
  NqzTools::gridtest::CellRow row{{"Port 1", "1"}};
  control->GetGridWnd()->AddRow("Port 1", 0, static_cast<IqzGridRow*>(&row));
  winlite::DibTarget target(kWidth, kHeight);
  ASSERT_EQ(Draw(target), S_OK);
  ASSERT_NE(graphModel.graph, nullptr) << "the model's graph factory made the graph";
  EXPECT_EQ(graphModel.graph->frames, 1);
  // The graph's white background left of its plot frame; dark frame ink in the graph's rows.
  EXPECT_EQ(target.Pixel(2, 90), 0xFFFFFFu);
  int darkInGraph = 0;
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < kWidth; ++x) darkInGraph += (target.Pixel(x, y) >> 8 & 0xFF) < 128;
  EXPECT_GT(darkInGraph, 100);
  // The grid's header row in the button face colour just below the graph.
  EXPECT_EQ(target.Pixel(50, 185), 0xD4D0C8u);
  // The drawing as a PNG picture, read back with the same structure.
  display::Image picture{kWidth, kHeight, {}};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) picture.argb.push_back(0xFF000000u | target.Pixel(x, y));
  const std::string directory = VyrBuildTreePath("gui-shots");
  std::filesystem::create_directories(directory);
  const std::string path = directory + "/qzframework_control_viewobject.png";
  ASSERT_TRUE(display::WritePng(picture, path));
  display::Image shot;
  ASSERT_TRUE(display::ReadPng(path, shot));
  ASSERT_EQ(shot.width, kWidth);
  EXPECT_EQ(shot.At(2, 90), 0xFFFFFFFFu);
  EXPECT_EQ(shot.At(50, 185), 0xFFD4D0C8u);

  EXPECT_EQ(object->Close(0), S_OK);
  winlite::DibTarget closed(kWidth, kHeight);
  ASSERT_EQ(Draw(closed), S_OK);
  EXPECT_EQ(closed.Pixel(5, 5), 0x808080u);
  EXPECT_EQ(closed.Pixel(0, 0), 0x000000u);

  com::ComPtr<IViewObject> view;
  ASSERT_EQ(object->QueryInterface(IViewObject::Iid(), view.ReceiveVoid()), S_OK);
  EXPECT_EQ(view->Draw(DVASPECT_CONTENT, nullptr, closed.Context(), nullptr), E_INVALIDARG);
}

TEST_F(ControlInPlaceTest, AContainerThatRefusesOrHasNoSiteGetsNoDialog) {
  EXPECT_EQ(object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, nullptr), E_NOINTERFACE);
  site->allowed = false;
  EXPECT_EQ(Activate(), E_FAIL);
  EXPECT_EQ(control->m_hWnd, nullptr);
  EXPECT_EQ(site->activations, 0);
  EXPECT_EQ(object->DoVerb(7, site.get(), nullptr, nullptr), OLEOBJ_S_INVALIDVERB);
}

TEST_F(ControlInPlaceTest, TheWindowSideLocksTheModelReportsItsErrorAndAnnouncesChanges) {
  control->SetModelFlag(true);
  EXPECT_EQ(control->model.updateLocks, 1);
  control->SetModelFlag(false);
  EXPECT_EQ(control->model.updateLocks, 0);

  control->model.SetLastError(E_INVALIDARG, "The port is not known");
  EXPECT_EQ(control->ReportLastError(), E_INVALIDARG);
  EXPECT_EQ(TestControl<>::TakeErrorText(), "The port is not known");

  control->model.frozen = true;
  control->SetViewValue(15101);
  EXPECT_EQ(control->viewChanges, 0);
  control->model.frozen = false;
  control->SetViewValue(15101);
  EXPECT_EQ(control->viewChanges, 1);
  EXPECT_EQ(control->dataChanges, 1);

  LPOLESTR name = nullptr;
  ASSERT_EQ(object->GetUserType(USERCLASSTYPE_SHORT, &name), S_OK);
  EXPECT_EQ(std::u16string(name), u"TestMeasure");
  CoTaskMemFree(name);
}

}  // namespace
