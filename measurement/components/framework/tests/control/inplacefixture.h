// inplacefixture.h - a component's control put in place by a container: the container's window
// and site, the control made by class (again for a control that loads a stored one), its dialog
// drawn through its view object into an off-screen target, the items' places, the graph its
// factory made with the drawing's places of its values, the grid's rows and the drawing saved as
// PNG
//   class BerInPlaceTest : public InPlaceControlTest<CqzMeasureBer, CqzBERMeasModel, CqzBERDrawGraphFactory> {};
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "com/memory.h"
#include "com/persiststorage.h"
#include "com/propertyframe.h"
#include "control/inplacesite.h"
#include "memorystorage.h"
#include "display/headless.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "gl/wgl.h"
#include "qzframework/graph/qzGLDrawGraphBase.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/graph/qzGLDrawWindowBaseImpl.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "vyrbuildtree.h"
#include "winlite/dibtarget.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/window.h"

template <class Control, class Model, class GraphFactory>
class InPlaceControlTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 800, kHeight = 600;

  void SetUp() override {
    winlite::Startup(backend_);
    Model::SetGraphFactory(&GraphFactory::Instance());
    container_ = winlite::CreateWindow("Static", "", winlite::WS_POPUP, {0, 0, kWidth, kHeight}, nullptr, 0);
    ASSERT_NO_FATAL_FAILURE(MakeControl());
    site_ = std::make_unique<NqzTools::controltest::InPlaceSite>(container_, winlite::RECT{0, 0, kWidth, kHeight});
  }
  void TearDown() override {
    if (object_) {
      EXPECT_EQ(object_->Close(0), S_OK);
    }
    object_.Reset();
    gl::wglMakeCurrent(nullptr, nullptr);
    winlite::DestroyWindow(container_);
    Model::SetGraphFactory(nullptr);
    winlite::Shutdown();
  }
  // A new control in place of the one there (closed first).
  void MakeControl() {
    if (object_) {
      ASSERT_EQ(object_->Close(0), S_OK);
    }
    object_.Reset();
    ASSERT_EQ(Control::CreateInstance(nullptr, IOleObject::Iid(), object_.ReceiveVoid()), S_OK);
    control_ = static_cast<Control*>(object_.Get());
  }
  HRESULT Activate() { return object_->DoVerb(OLEIVERB_INPLACEACTIVATE, site_.get(), nullptr, nullptr); }
  // The container's white background, then the control over it.
  HRESULT Draw() {
    winlite::FillRect(target_.Context(), {0, 0, kWidth, kHeight}, display::Color::Rgb(255, 255, 255));
    com::ComPtr<IViewObject> view;
    EXPECT_EQ(object_->QueryInterface(IViewObject::Iid(), view.ReceiveVoid()), S_OK);
    const winlite::RECT bounds{0, 0, kWidth, kHeight};
    return view->Draw(DVASPECT_CONTENT, nullptr, target_.Context(), &bounds);
  }
  // In place: the graph window over the dialog's graph item, the control's grid over its grid
  // item, the grid right below the graph.
  void ExpectGraphOverGrid() {
    ASSERT_NE(control_->m_hWnd, nullptr);
    ASSERT_NE(control_->GetGraphWnd(), nullptr);
    ASSERT_EQ(control_->GetGridWnd(), &control_->ControlGrid());
    EXPECT_EQ(control_->GetGraphWnd()->Handle(), winlite::GetDlgItem(control_->m_hWnd, Control::kGraphItem));
    EXPECT_EQ(control_->GetGridWnd()->m_hWnd, winlite::GetDlgItem(control_->m_hWnd, Control::kGridItem));
    EXPECT_EQ(winlite::GetWindowRect(control_->GetGridWnd()->m_hWnd).top, GraphHeight());
  }
  // Activated in place with the graph over the grid, the graph taking the share of the control's
  // height.
  void ActivateWithTheGraphTaking(double share) {
    ASSERT_EQ(Activate(), S_OK);
    ASSERT_NO_FATAL_FAILURE(ExpectGraphOverGrid());
    EXPECT_NEAR(GraphHeight(), share * kHeight, 1);
  }
  template <class Graph>
  Graph& GraphAs() {
    return *dynamic_cast<Graph*>(control_->GetGraphWnd()->GetBaseImpl()->GetGraph());
  }
  int GraphHeight() { return winlite::GetWindowRect(control_->GetGraphWnd()->Handle()).Height(); }
  // The drawing's rows of column x in the colour, within the graph's part.
  std::vector<int> GraphRowsShowing(int x, std::uint32_t colour) {
    std::vector<int> rows;
    for (int y = 0; y < GraphHeight(); ++y)
      if (target_.Pixel(x, y) == colour) rows.push_back(y);
    return rows;
  }
  // The drawing's columns of row y in the colour, within the graph's plot.
  std::vector<int> PlotColumnsShowing(CqzGLDrawGraphBase& graph, int y, std::uint32_t colour) {
    const NqzTools::CqzGLRect& plot = *graph.GetPlotViewport().GetRect();
    std::vector<int> columns;
    for (int x = plot.x + 1; x < plot.x + plot.width - 1; ++x)
      if (target_.Pixel(x, y) == colour) columns.push_back(x);
    return columns;
  }
  // The drawing's column of a value on the graph's horizontal axis, and its row (from the top)
  // of a value on the vertical axis.
  int ColumnOf(CqzGLDrawGraphBase& graph, double value) {
    const NqzTools::CqzGLRect& plot = *graph.GetPlotViewport().GetRect();
    const NqzTools::CqzGLAxisRange& x = graph.GetDataRanges().GetAxis(0);
    return int(plot.x + (value - x.minimum.value) / (x.maximum.value - x.minimum.value) * plot.width);
  }
  int RowOf(CqzGLDrawGraphBase& graph, double value) {
    const NqzTools::CqzGLRect& plot = *graph.GetPlotViewport().GetRect();
    const NqzTools::CqzGLAxisRange& y = graph.GetDataRanges().GetAxis(1);
    const int fromBottom =
        int(plot.y + (value - y.minimum.value) / (y.maximum.value - y.minimum.value) * plot.height);
    return GraphHeight() - 1 - fromBottom;
  }
  std::vector<std::string> GridRows() {
    CqzGridWndBase& grid = *control_->GetGridWnd();
    std::vector<std::string> rows;
    for (int row = 0; row < grid.GetRowCount(); ++row) rows.push_back(grid.GetRowText(row));
    return rows;
  }
  // A right click at the left pane's point of the grid: the row there, or the space below the
  // rows, shows its menu.
  void RightClick(int y) {
    const winlite::HWND pane = control_->GetGridWnd()->GetLeftPane();
    winlite::SendMessage(pane, winlite::WM_RBUTTONDOWN, 0, winlite::MAKELPARAM(5, y));
  }
  // A point inside the grid row.
  int RowY(int row) { return control_->GetGridWnd()->GetRowRect(row).top + 5; }
  // The grid row of the first copied data set; -1 when there is none.
  int CopiedRow() {
    const std::vector<std::string> rows = GridRows();
    for (std::size_t k = 0; k < rows.size(); ++k)
      if (rows[k].rfind("Copied ", 0) == 0) return int(k);
    return -1;
  }
  // The drawing as <name>.png among the build tree's GUI shots.
  void SavePng(const std::string& name) {
    display::Image picture{kWidth, kHeight, {}};
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) picture.argb.push_back(0xFF000000u | target_.Pixel(x, y));
    const std::string directory = VyrBuildTreePath("gui-shots");
    std::filesystem::create_directories(directory);
    EXPECT_TRUE(display::WritePng(picture, directory + "/" + name + ".png"));
  }
  // The pages the control lists.
  std::vector<CLSID> ListedPages() {
    com::ComPtr<ISpecifyPropertyPages> specify;
    EXPECT_EQ(object_->QueryInterface(ISpecifyPropertyPages::Iid(), specify.ReceiveVoid()), S_OK);
    CAUUID pages{};
    if (!specify || specify->GetPages(&pages) != S_OK) return {};
    const std::vector<CLSID> listed(pages.pElems, pages.pElems + pages.cElems);
    CoTaskMemFree(pages.pElems);
    return listed;
  }

  // The control saved (its dirty flag cleared) into a new storage, committed; null on failure.
  com::ComPtr<IStorage> SavedInStorage() {
    com::ComPtr<IStorage> root = NewMemoryStorage();
    com::ComPtr<IPersistStorage> persist;
    EXPECT_EQ(object_->QueryInterface(IPersistStorage::Iid(), persist.ReceiveVoid()), S_OK);
    if (!root || !persist) return {};
    EXPECT_EQ(persist->Save(root.Get(), TRUE), S_OK);
    EXPECT_EQ(root->Commit(0), S_OK);
    return root;
  }
  // A new control in place of the one there, loaded from the storage; null on failure.
  com::ComPtr<IPersistStorage> LoadedFrom(IStorage& storage) {
    MakeControl();
    com::ComPtr<IPersistStorage> persist;
    if (HasFatalFailure()) return persist;
    EXPECT_EQ(object_->QueryInterface(IPersistStorage::Iid(), persist.ReceiveVoid()), S_OK);
    if (persist && persist->Load(&storage) != S_OK) {
      ADD_FAILURE() << "the control does not load the storage";
      persist.Reset();
    }
    return persist;
  }
  // The length of the control stream in a storage.
  static std::uint64_t ContentsSize(IStorage& storage) {
    com::ComPtr<IStream> contents;
    EXPECT_EQ(storage.OpenStream(u"Contents", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, contents.Receive()), S_OK);
    if (!contents) return 0;
    ULARGE_INTEGER end{};
    EXPECT_EQ(contents->Seek(LARGE_INTEGER{}, STREAM_SEEK_END, &end), S_OK);
    return end.QuadPart;
  }
  // In the drawing: the grid's measurement row (its first) in the button face colour and its
  // port row (its second) in the port's grey, right of the row names.
  void ExpectMeasurementAndPortShades() {
    CqzGridWndBase& grid = *control_->GetGridWnd();
    const winlite::RECT measurement = grid.GetRowRect(0), port = grid.GetRowRect(1);
    const int blank = grid.GetHeaderCellRect(0).right - 3;
    EXPECT_EQ(target_.Pixel(blank, GraphHeight() + (measurement.top + measurement.bottom) / 2), 0xD4D0C8u);
    EXPECT_EQ(target_.Pixel(blank, GraphHeight() + (port.top + port.bottom) / 2), 0xE6E6E6u);
  }

  display::HeadlessBackend backend_;
  winlite::HWND container_ = nullptr;
  com::ComPtr<IOleObject> object_;
  Control* control_ = nullptr;
  std::unique_ptr<NqzTools::controltest::InPlaceSite> site_;
  winlite::DibTarget target_{kWidth, kHeight};
};
