// mainframepng_test.cpp - the workbench's main window hosting a spectral-jitter measurement on
// Qt's offscreen platform, saved as a PNG (gui-shots/gaugedesk_MainFrame.png in the build tree);
// the structure (menu bar, toolbars, workspace bar, status bar panes, the measurement window and
// its control) is checked, not the pixels
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "com/server.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "framework/qzRegistryPaths.h"
#include "framework/qzTavApp.h"
#include "framework/qzTavGlobals.h"
#include "framework/qzTavMainFrame.h"
#include "mdimeasurement/qzMeasureChildFrame.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "mdimeasurement/qzMeasureView.h"
#include "mdiwindows/qzMDICollectionItem.h"
#include "mdiwindows/qzTavStatusBar.h"
#include "mdiwindows/qzWorkspaceWndMgr.h"
#include "mfclite/cimagelist.h"
#include "qtonce.h"
#include "qzcommon/qzRegKey.h"
#include "registry/scopedregistryroot.h"
#include "testsupport/demoserver.h"
#include "vyrbuildtree.h"
#include "winlite/msgbox.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

constexpr char kJitterControl[] = "{CB861B88-543F-48D2-9FD7-96FD12194231}";

TEST(MainFramePngTest, TheMainWindowHostingAJitterMeasurement) {
  std::string error;
  display::Backend* qt = QtOnce(error);
  ASSERT_NE(qt, nullptr) << error;
  registry::ScopedRegistryRoot registry;
  DemoServer server;
  ASSERT_TRUE(server.Listening()) << server.Output();
  {
    CqzRegKey setup(HKEY_CURRENT_USER);
    ASSERT_TRUE(setup.Create(RegistryPaths::kSetupKey));
    setup.SetStringValue("Server1", "127.0.0.1");
    setup.SetStringValue("Port", std::to_string(server.Port()));
  }
  const std::string library = VyrBuildTreePath("lib/libwobblegauge_server.so");
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  winlite::Startup(*qt);
  std::vector<std::string> boxes;
  winlite::SetMessageBoxHandler([&boxes](const winlite::MessageBoxRequest& request) {
    boxes.push_back(request.text);
    return 1;
  });
  {
    CqzTavApp app;
    ASSERT_TRUE(app.InitInstance({}, "/opt/velmora/bin/gaugedesk")) << testing::PrintToString(boxes);
    CqzTavMainFrame& frame = *app.MainFrame();
    CqzMeasureMultiDocTemplate& measurements = app.Measurements();
    for (const CqzMeasureCtlInfo& control : measurements.GetControlList())
      if (control.clsidText == kJitterControl) measurements.m_pendingItem.control = control;
    measurements.m_pendingItem.name = "Jitter1";
    measurements.m_pendingItem.analyzerSystem = "DEMO";
    measurements.m_pendingItem.generatorSystem = "DEMO";
    measurements.m_pendingItem.measType = 1;
    const winlite::RECT area = winlite::GetClientRect(frame.ClientArea());
    std::unique_ptr<CqzMeasureChildFrame> window =
        CqzMeasureChildFrame::Open(measurements, frame.ClientArea(), {8, 8, area.right - 8, area.bottom - 8});
    ASSERT_NE(window, nullptr) << testing::PrintToString(boxes);
    CqzMeasureView* view = &window->View();
    // The workspace holds the measurement as an item, which the tree shows below the workspace.
    CqzWorkspaceModel* model = GetWorkspaceModel();
    model->m_items.Lock();
    CqzMDICollectionItem item("/data/Jitter1.mcp");
    item.m_title = "Jitter1";
    model->m_items.Value().push_back(item);
    model->m_items.Unlock(true);
    model->SetTitle("Bench");
    frame.UpdateFrameTitle(view->GetTitle(), view->IsModified());
    winlite::UpdateWindow(frame.m_hWnd);

    const display::Image image = winlite::GetSurface(frame.m_hWnd)->Grab();
    const winlite::RECT client = frame.GetClientRect();
    EXPECT_EQ(image.width, client.Width());
    EXPECT_EQ(image.height, client.Height());
    std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
    EXPECT_TRUE(display::WritePng(image, VyrBuildTreePath("gui-shots/gaugedesk_MainFrame.png")));

    // The caption, the menu bar and the toolbars along the top, the workspace bar on the left,
    // the status bar along the bottom with its panes, the measurement window in the client area
    // with its control bound.
    // A new measurement is unsaved: its caption marks it changed.
    EXPECT_EQ(frame.GetWindowText(), "Bench - Velmora 38605 Measurements - [Jitter1 *]");
    const otlite::SECMenuBar& menu = frame.GetMenuBar();
    EXPECT_EQ(winlite::GetWindowRect(menu.m_hWnd).top, 0);
    ASSERT_EQ(menu.GetMenu().size(), 6u);
    EXPECT_EQ(menu.GetMenu().front().title, "&File");
    EXPECT_EQ(menu.GetMenu().back().title, "&Help");
    int toolbarsShown = 0;
    for (otlite::SECCustomToolBar* toolbar : frame.GetToolBarManager().GetToolBars()) {
      EXPECT_EQ(winlite::GetWindowRect(toolbar->m_hWnd).top, otlite::SECMenuBar::kHeight) << toolbar->GetTitle();
      toolbarsShown += toolbar->IsWindowVisible() ? 1 : 0;
    }
    EXPECT_EQ(toolbarsShown, 3);
    // Every button shows its picture: its image cell is more than a plain face.
    const winlite::POINT frameOrigin = winlite::ClientToScreen(frame.m_hWnd, {0, 0});
    for (otlite::SECCustomToolBar* toolbar : frame.GetToolBarManager().GetToolBars()) {
      for (int index = 0; index < static_cast<int>(toolbar->GetButtons().size()); ++index) {
        if (toolbar->GetButtons()[index] == 0) continue;
        const winlite::RECT button = toolbar->GetButtonRect(index);
        const winlite::POINT cell = winlite::ClientToScreen(toolbar->m_hWnd, {button.left + 3, button.top + 3});
        const winlite::RECT picture{cell.x - frameOrigin.x, cell.y - frameOrigin.y, cell.x - frameOrigin.x + 16,
                                    cell.y - frameOrigin.y + 16};
        EXPECT_GT(winlite::PixelsDifferingFromCorner(image, picture), 10) << toolbar->GetTitle() << " " << index;
      }
    }
    CqzWorkspaceWndMgr& workspace = frame.WorkspaceBar();
    EXPECT_TRUE(workspace.IsWindowVisible());
    // The tree fills the bar below its title, above the tab "Measurement", and shows the
    // workspace with its measurement.
    const CqzWorkspaceTreeCtrl& tree = workspace.Tree();
    EXPECT_TRUE(winlite::IsWindowVisible(tree.m_hWnd));
    const winlite::POINT treeTop = winlite::ClientToScreen(tree.m_hWnd, {0, 0});
    const winlite::POINT barInside = winlite::ClientToScreen(workspace.m_hWnd, {0, otlite::SECControlBar::kCaptionHeight});
    EXPECT_EQ(treeTop.x, barInside.x);
    EXPECT_EQ(treeTop.y, barInside.y);
    EXPECT_EQ(tree.GetClientRect().Height(),
              workspace.GetClientRect().Height() - otlite::SECControlBar::kCaptionHeight - otlite::SECTabWnd::kTabHeight);
    EXPECT_EQ(tree.GetClientRect().Width(), workspace.GetClientRect().Width());
    EXPECT_EQ(workspace.Tabs().GetTabLabel(0), "Measurement");
    EXPECT_EQ(workspace.Tabs().GetTabImage(0), 0);
    EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), "Bench");
    EXPECT_EQ(tree.GetItemText(tree.GetChildItem(tree.GetRootItem())), "Jitter1");
    // Both nodes show the first of the tree's five images (the control's server has no icon).
    ASSERT_NE(tree.GetImageList(), nullptr);
    EXPECT_EQ(tree.GetImageList()->GetImageCount(), 5);
    EXPECT_EQ(tree.GetItemImage(tree.GetRootItem()), 0);
    EXPECT_EQ(tree.GetItemImage(tree.GetChildItem(tree.GetRootItem())), 0);
    winlite::RECT shown;
    ASSERT_TRUE(tree.GetItemRect(tree.GetChildItem(tree.GetRootItem()), shown, true));
    const winlite::POINT label = winlite::ClientToScreen(tree.m_hWnd, {shown.left, shown.top});
    EXPECT_GT(winlite::PixelsDifferingFromCorner(image, {label.x - frameOrigin.x, label.y - frameOrigin.y,
                                                         label.x - frameOrigin.x + shown.Width(),
                                                         label.y - frameOrigin.y + shown.Height()}),
              20);
    EXPECT_EQ(workspace.GetWindowText(), "Workspace");
    EXPECT_EQ(workspace.GetWindowRect().left, 0);
    EXPECT_EQ(workspace.GetWindowRect().Width(), CqzTavMainFrame::kWorkspaceWidth);
    EXPECT_EQ(winlite::GetWindowRect(frame.ClientArea()).left, CqzTavMainFrame::kWorkspaceWidth);
    EXPECT_EQ(winlite::GetWindowRect(frame.ClientArea()).top, otlite::SECMenuBar::kHeight + otlite::SECCustomToolBar::kHeight);
    EXPECT_EQ(frame.GetWorksheets(), std::vector<winlite::HWND>{window->m_hWnd});
    EXPECT_EQ(window->GetWindowText(), "Jitter1");
    CqzTavStatusBar& bar = frame.StatusBar();
    EXPECT_EQ(winlite::GetParent(bar.m_hWnd), frame.m_hWnd);
    EXPECT_EQ(winlite::GetDlgCtrlID(bar.m_hWnd), 0xE801);
    EXPECT_EQ(winlite::GetWindowRect(bar.m_hWnd).bottom, client.bottom);
    EXPECT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.GetPaneText(3), "Connected");
    EXPECT_EQ(bar.GetPaneText(2), "Ready");
    EXPECT_EQ(bar.GetPaneStyle(1) & otlite::SBPS_NOBORDERS, otlite::SBPS_NOBORDERS);
    EXPECT_FALSE(bar.m_progress.IsWindowVisible());
    EXPECT_EQ(winlite::GetParent(view->GetSafeHwnd()), window->GetPane());
    EXPECT_NE(view->m_control, nullptr);
    EXPECT_EQ(view->m_controlWnd->EventCount(), 4);
    window.reset();
    app.ExitInstance();
  }
  winlite::SetMessageBoxHandler(nullptr);
  winlite::Shutdown();
  com::RegisterServerLibrary(library, true);
  EXPECT_TRUE(boxes.empty()) << testing::PrintToString(boxes);
}

}  // namespace
