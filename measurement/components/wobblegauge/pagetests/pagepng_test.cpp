// pagepng_test.cpp - the spectral-jitter View and Pass/Fail pages over a control measuring on the
// demonstration system, drawn by the display backend and saved as PNG artefacts: each page fills
// its area with its controls' text
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "com/activation.h"
#include "com/bstr.h"
#include "com/propertyframe.h"
#include "com/server.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "sharedserver.h"
#include "vyrbuildtree.h"
#include "winlite/gdi.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"
#include "wobblegauge/qzSpectralJitterPropPages.h"

namespace {

// Pixels of the box darker than mid grey: text and edges drawn there.
int Ink(const display::Image& image, const winlite::RECT& box) {
  int count = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
      const std::uint32_t pixel = image.At(x, y);
      if (((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) < 3 * 96) ++count;
    }
  return count;
}

TEST(SpecJitPagePng, TheViewAndPassFailPagesDrawTheirControls) {
  static int argc = 1;
  static char name[] = "wobblegauge_page_tests";
  static char* argv[] = {name, nullptr};
  std::string error;
  // Qt stays for the process: its statics go at exit in no order a test controls.
  static display::QtBackend* qt = display::QtBackend::Start(argc, argv, error).release();
  ASSERT_NE(nullptr, qt) << error;
  DemoJitterSession demo;
  ASSERT_TRUE(demo.Open());
  const std::string library = VyrBuildTreePath("lib/libwobblegauge_server.so");
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  winlite::Startup(*qt);
  {
    com::ComPtr<IqzMeasureSpectralJitter> control;
    ASSERT_EQ(CoCreateInstance(kMeasureSpectralJitterClsid, nullptr, CLSCTX_INPROC_SERVER,
                               IqzMeasureSpectralJitter::Iid(), control.ReceiveVoid()),
              S_OK);
    BSTR texts[5] = {com::BstrFromUtf8("LOCALHOST"), com::BstrFromUtf8(DemoJitterSession::Port()),
                     com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("")};
    ASSERT_EQ(control->CreateMeasurementEx(texts[0], texts[1], texts[2], texts[3], texts[4], 0, MeasTypeAll), S_OK);
    for (BSTR text : texts) SysFreeString(text);
    ASSERT_EQ(control->SetFreqRange(0, FRT_MidBandwidth, FRP_TotalPower, 10e6, 2e6), S_OK);
    ASSERT_EQ(control->SetFreqRangeEnable(0, VARIANT_TRUE), S_OK);
    winlite::RegisterClass({"PagePngHost", winlite::DefWindowProc, winlite::GetSysColor(winlite::COLOR_BTNFACE)});
    const std::string directory = VyrBuildTreePath("gui-shots");
    std::filesystem::create_directories(directory);
    const struct {
      CLSID clsid;
      const char* file;
    } pages[] = {{sjpage::kViewClsid, "/wobblegauge_view_page.png"},
                 {sjpage::kPassFailClsid, "/wobblegauge_passfail_page.png"}};
    for (const auto& shown : pages) {
      SCOPED_TRACE(shown.file);
      const winlite::HWND host =
          winlite::CreateWindow("PagePngHost", "Page", winlite::WS_POPUP, {0, 0, 520, 500}, nullptr, 0);
      com::ComPtr<IPropertyPage> page;
      ASSERT_EQ(CoCreateInstance(shown.clsid, nullptr, CLSCTX_INPROC_SERVER, IPropertyPage::Iid(), page.ReceiveVoid()),
                S_OK);
      IUnknown* objects[] = {control.Get()};
      ASSERT_EQ(page->SetObjects(1, objects), S_OK);
      const winlite::RECT area{0, 0, 520, 500};
      ASSERT_EQ(page->Activate(host, &area, TRUE), S_OK);
      page->Show(winlite::SW_SHOW);
      winlite::ShowWindow(host, winlite::SW_SHOW);
      winlite::InvalidateRect(host);
      winlite::UpdateWindow(host);
      const std::string path = directory + shown.file;
      ASSERT_TRUE(display::WritePng(winlite::GetSurface(host)->Grab(), path));
      display::Image shot;
      ASSERT_TRUE(display::ReadPng(path, shot));
      // Text and edges over the upper and the lower half of the page.
      EXPECT_GT(Ink(shot, {0, 0, 500, 200}), 500);
      EXPECT_GT(Ink(shot, {0, 200, 500, 400}), 500);
      page->Deactivate();
      page.Reset();
      winlite::DestroyWindow(host);
    }
  }
  winlite::Shutdown();
  CoFreeUnusedLibraries();
  CoUninitialize();
  com::RegisterServerLibrary(library, true);
  demo.Close();
}

}  // namespace
