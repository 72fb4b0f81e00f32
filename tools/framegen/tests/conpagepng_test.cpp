// conpagepng_test.cpp - the Connection page in its sheet drawn through Qt's offscreen platform
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "display/backend.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "framegen/conpage.h"
#include "framegen/framegenapp.h"
#include "mfclite/ccombobox.h"
#include "qtonce.h"
#include "scriptedserver/scriptedserver.h"
#include "vyrbuildtree.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

namespace {

using winlite::PixelsDifferingFromCorner;

// A control's box in the sheet's client pixels.
winlite::RECT BoxInSheet(winlite::HWND control) {
  const winlite::RECT box = winlite::GetClientRect(control);
  const winlite::POINT at = winlite::ClientToTopLevel(control, {0, 0});
  return {at.x, at.y, at.x + box.Width(), at.y + box.Height()};
}

TEST(ConPagePng, TheConnectedPageShowsItsSystemAndLeavesThePortListsEmpty) {
  std::string error;
  display::QtBackend* qt = QtOnce(error);
  ASSERT_NE(nullptr, qt) << error;
  ScriptedServer server;
  server.Add(":VYR:INST:RES:LIST? \"KESS\"", 0, "\"LAB_B\",\"LAB_A\"");
  winlite::Startup(*qt);
  {
    CFramegenApp app;
    CFramegenConPage page(app);
    mfclite::CPropertySheet sheet("10G Ethernet Tool", {&page});
    ASSERT_TRUE(sheet.Create());
    page.SetDlgItemText(conpage::kPortNumber, std::to_string(server.Port()));
    page.SetDlgItemText(conpage::kServerName, "127.0.0.1");
    winlite::SendMessage(page.GetDlgItem(conpage::kConnect), winlite::BM_CLICK, 0, 0);
    mfclite::CComboBox(page.GetDlgItem(conpage::kSystem)).SetCurSel(0);
    winlite::UpdateWindow(sheet.m_hWnd);

    const std::string path = VyrBuildTreePath("gui-shots/framegen_connection.png");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(display::WritePng(winlite::GetSurface(sheet.m_hWnd)->Grab(), path));
    display::Image shot;
    ASSERT_TRUE(display::ReadPng(path, shot)) << path;
    const winlite::RECT window = winlite::GetClientRect(sheet.m_hWnd);
    EXPECT_EQ(shot.width, window.Width());
    EXPECT_EQ(shot.height, window.Height());
    // The chosen system's name is drawn in its list; the empty port lists hold only their arrow.
    const winlite::RECT system = BoxInSheet(page.GetDlgItem(conpage::kSystem));
    const winlite::RECT xaui = BoxInSheet(page.GetDlgItem(conpage::kXauiPort));
    EXPECT_GT(PixelsDifferingFromCorner(shot,
        {system.left + 3, system.top + 3, system.left + 40, system.bottom - 3}), 10);
    EXPECT_EQ(PixelsDifferingFromCorner(shot,
        {xaui.left + 3, xaui.top + 3, xaui.left + 40, xaui.bottom - 3}), 0);
    // The page's labels show.
    const winlite::RECT connect = BoxInSheet(page.GetDlgItem(conpage::kConnect));
    EXPECT_GT(PixelsDifferingFromCorner(shot,
        {connect.left + 4, connect.top + 4, connect.right - 4, connect.bottom - 4}), 20);
    sheet.DestroyWindow();
  }
  winlite::Shutdown();
}

}  // namespace
