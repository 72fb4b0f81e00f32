// sheet_png_test.cpp - each page of the configuration sheet drawn through Qt's offscreen platform
#include "startsetup_test_support.h"

#include "startsetup/config_sheet.h"

#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "winlite/controls.h"
#include "winlite/controls/listbox.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/controls/radiobutton.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

#include "vyrbuildtree.h"

#include <atomic>
#include <tuple>
#include <thread>

namespace startsetup_test {
namespace {

// Draws the four pages of the sheet through Qt, saves them as PNG files and checks that the files
// can be read and are not blank. The modal loop runs on the test's own thread, so a second thread
// waits for the window and hands the GUI thread one job that shows, paints and grabs each page and
// then cancels the sheet. The results are checked after that thread has been joined.
TEST_F(BuilderTest, EveryPageOfTheSheetIsSavedAsPng) {
  // Qt keeps references to argc and argv for as long as its application object lives, and the
  // backend is never destroyed, so these must be static.
  static int argc = 1;
  static char name[] = "startsetup_tests";
  static char* argv[] = {name, nullptr};
  std::string error;
  // Kept until the process ends: Qt's statics go at exit in no order the tests control.
  static display::QtBackend* qt = display::QtBackend::Start(argc, argv, error).release();
  ASSERT_NE(nullptr, qt) << error;
  std::vector<std::string> boxes;
  winlite::SetMessageBoxHandler([&](const winlite::MessageBoxRequest& request) {
    boxes.push_back(request.text);
    return winlite::IDOK;
  });
  ConfigureInterfaces({0});
  // A frame for the serial-number page: a clock, a data module with two front ends, a wide
  // clock module over slots 4 and 5.
  for (const auto& [address, code, slot, id] :
       std::vector<std::tuple<unsigned long, int, int, std::string>>{
           {1, 703, 1, "<Velmora, R2353A, a, b, c, d, e>"},
           {2, 708, 2, "<Velmora, R2318B, a, b, c, d, e, <R2316B>, <R2319B>>"},
           {3, 716, 4, "<Velmora, R2357A, a, b, c, d, e>"}}) {
    modulebus::SimModule module = bus.AddModule({"VXI0", address, 4095, static_cast<unsigned long>(code), 1,
                                                 static_cast<unsigned long>(slot)});
    module.OnCommand(402, 1, {{}, {}, {TextBlock(id)}, {}});
  }
  // In the order of the page indexes, since the loops below use one index for both.
  const char* shots[] = {"startsetup_startup.png", "startsetup_iosys.png", "startsetup_serial.png",
                         "startsetup_remote.png"};
  const std::filesystem::path folder = VyrBuildTreePath("gui-shots");
  std::filesystem::create_directories(folder);

  winlite::Startup(*qt);
  winlite::RegisterRadioButton();
  // Sized before the second thread starts; the job fills the elements and the checks read them
  // after the join.
  std::vector<display::Image> images(4);
  std::vector<winlite::RECT> pages(4);
  std::atomic<bool> shot{false};
  startsetup::CConfigSheet sheet(log);
  // Started before DoModal, which blocks this thread until the job posts Cancel.
  std::thread closer([&] {
    winlite::HWND window = nullptr;
    while (!(window = winlite::FindWindow("Velmora 38605 Configuration Tool")))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    winlite::RunOnThread(winlite::GuiThread(), [&] {
      for (int page = 0; page < 4; ++page) {
        sheet.SetActivePage(page);
        pages[static_cast<std::size_t>(page)] = winlite::GetWindowRect(sheet.GetPage(page)->m_hWnd);
        // Paints at once; otherwise the grab could still hold the page shown before.
        winlite::UpdateWindow(window);
        images[static_cast<std::size_t>(page)] = winlite::GetSurface(window)->Grab();
        EXPECT_TRUE(display::WritePng(images[static_cast<std::size_t>(page)], (folder / shots[page]).string()));
      }
      // Posted rather than handled here, so the sheet closes after this job has returned.
      winlite::PostMessage(window, winlite::WM_COMMAND, winlite::IDCANCEL, 0);
    });
    shot = true;
  });
  sheet.DoModal();
  closer.join();
  winlite::Shutdown();
  // The handler refers to the local list of boxes, so it must not outlive this test.
  winlite::SetMessageBoxHandler(nullptr);
  EXPECT_TRUE(shot);
  EXPECT_TRUE(boxes.empty());
  for (int page = 0; page < 4; ++page) {
    display::Image read;
    ASSERT_TRUE(display::ReadPng((folder / shots[page]).string(), read)) << shots[page];
    EXPECT_EQ(read.width, images[static_cast<std::size_t>(page)].width);
    const winlite::RECT& box = pages[static_cast<std::size_t>(page)];
    // The inset of 3 keeps the page's edge out of the count. A page of a single colour gives 0,
    // well below the limit.
    EXPECT_GT(winlite::PixelsDifferingFromCorner(read, {box.left + 3, box.top + 3, box.right - 3, box.bottom - 3}),
              1000)
        << shots[page];
  }
}

}  // namespace
}  // namespace startsetup_test
