// qtbackend_test.cpp - the Qt backend offscreen: locale, pixels, text extents, PNG, clipboard
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "display/canvas.h"
#include "display/font.h"
#include "display/image.h"
#include "display/services.h"
#include "qtbackendfixture.h"

namespace {

TEST(QtBackend, LocaleIsCAfterStart) {
  ASSERT_STREQ("C.UTF-8", std::getenv("LC_ALL"));  // CTest starts the program so
  TestQtBackend();
  EXPECT_STREQ("C", std::setlocale(LC_ALL, nullptr));
  EXPECT_EQ("C", std::locale().name());
}

TEST(QtBackend, NoDisplayNamesOffscreenAndXvfb) {
  TestQtBackend();
  const std::string saved = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
  struct Case {
    const char* platform;
    const char* reason;
  } cases[] = {{nullptr, "no display"}, {"nosuchplatform", "no Qt platform plugin 'nosuchplatform'"}};
  for (const Case& c : cases) {
    if (c.platform)
      setenv("QT_QPA_PLATFORM", c.platform, 1);
    else
      unsetenv("QT_QPA_PLATFORM");
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    int argc = 1;
    char name[] = "x";
    char* argv[] = {name, nullptr};
    std::string error;
    EXPECT_EQ(nullptr, display::QtBackend::Start(argc, argv, error));
    EXPECT_NE(std::string::npos, error.find(c.reason)) << error;
    EXPECT_NE(std::string::npos, error.find("QT_QPA_PLATFORM=offscreen")) << error;
    EXPECT_NE(std::string::npos, error.find("xvfb")) << error;
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  }
  setenv("QT_QPA_PLATFORM", saved.c_str(), 1);
}

TEST(QtBackend, InvertingFillTwiceRestoresThePixels) {
  auto surface = TestQtBackend().CreateSurface(1, {0, 0, 40, 30}, "invert");
  display::Canvas& canvas = surface->BeginPaint();
  display::Fill fill;
  fill.fg = display::Color::Rgb(30, 120, 200);
  canvas.SetFill(fill);
  canvas.FillRect({0, 0, 40, 30});
  canvas.Text({0, 0, 40, 30}, "Ab", 0x41);
  surface->EndPaint();
  const display::Image before = surface->Grab();
  display::Canvas& again = surface->BeginPaint();
  display::Fill invert;
  invert.kind = display::Fill::Kind::Invert;
  again.SetFill(invert);
  again.FillRect({5, 5, 20, 15});
  surface->EndPaint();
  const display::Image inverted = surface->Grab();
  EXPECT_EQ(0xff000000u | (~before.At(10, 10) & 0xffffffu), inverted.At(10, 10));
  EXPECT_EQ(before.At(30, 25), inverted.At(30, 25));
  display::Canvas& third = surface->BeginPaint();
  third.SetFill(invert);
  third.FillRect({5, 5, 20, 15});
  surface->EndPaint();
  EXPECT_EQ(before.argb, surface->Grab().argb);
}

TEST(QtBackend, TextExtentsEqualTheFontEngines) {
  TestQtBackend();
  const char* texts[] = {"Go", "Press the button", "WAVE iii 0123456789", "Grüße, Straße", ""};
  for (const char* family : {"Arial", "Fixed", "No Such Family"}) {
    for (int size : {9, 13, 20}) {
      const display::Font* font = display::FontEngine::Instance().Get(family, size);
      ASSERT_NE(nullptr, font);
      for (const char* text : texts)
        EXPECT_EQ(font->TextWidth(text), display::QtTextWidth(*font, text)) << family << ' ' << size << ' ' << text;
    }
  }
}

TEST(QtBackend, GlyphsStayWithinTheEnginesExtent) {
  auto surface = TestQtBackend().CreateSurface(2, {0, 0, 200, 40}, "text");
  display::Canvas& canvas = surface->BeginPaint();
  display::Fill white;
  white.fg = display::Color::Rgb(255, 255, 255);
  canvas.SetFill(white);
  canvas.FillRect({0, 0, 200, 40});
  const display::Font* font = display::FontEngine::Instance().Get("Arial", 20);
  canvas.SetFont(font);
  canvas.Text({10, 0, 190, 40}, "Hello", 0x41);
  surface->EndPaint();
  const display::Image image = surface->Grab();
  int left = 200, right = -1;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x)
      if ((image.At(x, y) & 0xffffff) != 0xffffff) left = std::min(left, x), right = std::max(right, x);
  ASSERT_GE(right, 0) << "no text drawn";
  EXPECT_GE(left, 10);
  EXPECT_LE(right, 10 + font->TextWidth("Hello") + 1);
  EXPECT_GE(right, 10 + font->TextWidth("Hello") - 4);
}

TEST(QtBackend, PngWrittenAndReadBack) {
  display::Image image;
  image.width = 3;
  image.height = 2;
  image.argb = {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xffffffffu, 0xff000000u, 0xff808080u};
  const std::string path = testing::TempDir() + "/display_qt_png_test.png";
  ASSERT_TRUE(display::WritePng(image, path));
  std::ifstream in(path, std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n", 8), std::string(signature, 8));
  display::Image read;
  ASSERT_TRUE(display::ReadPng(path, read));
  EXPECT_EQ(image.argb, read.argb);
  EXPECT_FALSE(display::ReadPng(path + ".missing", read));
  std::remove(path.c_str());
}

TEST(QtBackend, ClipboardTextAndChangeSignal) {
  display::Clipboard& clipboard = TestQtBackend().GetClipboard();
  // The listener stays registered after the test: it counts in a static.
  static int changes = 0;
  changes = 0;
  clipboard.OnChange([] { ++changes; });
  clipboard.SetText("copied text");
  EXPECT_EQ("copied text", clipboard.Text());
  EXPECT_GE(changes, 1);
}

TEST(QtBackend, NonTextClipboardContentsReadAsEmpty) {
  display::Clipboard& clipboard = TestQtBackend().GetClipboard();
  auto* data = new QMimeData();
  data->setData("application/octet-stream", QByteArray("\x01\x02", 2));
  QGuiApplication::clipboard()->setMimeData(data);  // the clipboard takes it
  EXPECT_EQ("", clipboard.Text());
}

TEST(QtBackend, ScreensAndPumpDeadline) {
  display::QtBackend& backend = TestQtBackend();
  ASSERT_GE(backend.GetScreens().Count(), 1);
  EXPECT_EQ(0, backend.GetScreens().ScreenAt({1, 1}));
  EXPECT_EQ(0, backend.ModifiersAtStart());
  const auto start = backend.GetClock().NowMs();
  display::InputEvent event;
  EXPECT_EQ(display::WaitResult::Deadline, backend.Pump().Wait(start + 30, event));
  EXPECT_GE(backend.GetClock().NowMs(), start + 30);
  auto print = backend.CreatePrintTarget();
  print->BeginPage({0, 0, 100, 100}).FrameRect({0, 0, 10, 10});
  print->EndPage();
  EXPECT_EQ(1, print->PageCount());
}

}  // namespace
