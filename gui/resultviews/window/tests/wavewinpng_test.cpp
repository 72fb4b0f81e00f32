// wavewinpng_test.cpp - waveform pictures on Qt's offscreen platform, saved as PNGs
// (gui-shots/resultviews_*.png in the build tree): the output port window on the server, and a
// display of scripted signals with its markers
#include <gtest/gtest.h>

#include <string>

#include "oikit/ndlbox.h"
#include "panelcore/instanceinfo.h"
#include "resultviews/arrangesignals.h"
#include "resultviews/waveformdisplay.h"
#include "resultwin/wavewin.h"
#include "scriptedsource.h"
#include "serverfixture.h"
#include "windowpicture.h"

namespace {

class WavePng : public ResultServerTest {
protected:
  display::Backend* KitBackend() override { return PictureBackend(); }
};

TEST_F(WavePng, TheOutputPortWindow) {
  AnalyzerPortInCapture();
  PortInstanceInfo key;
  key.SetPortClass("PDAT");
  key.SetPortNum(1);
  NDWin* win = WavewinWaveWin::LoadProc(&key);
  win->Init();
  win->Show();
  ASSERT_NE(nullptr, win->GetNamedWgt("VyrPanelSArea.SArea"));
  EXPECT_TRUE(win->GetNamedWgt("VyrPanelSArea.SArea")->IsVisible());
  EXPECT_STREQ("Waveform on Output Port 1", win->GetLabel());
  int black = 0;
  EXPECT_GT(SaveWindowPicture(*win, "resultviews_outputport.png", 0, &black), 500);
  EXPECT_GT(black, 50);  // the titles, the name and the ticks
  win->Terminate();
  delete win;
}

TEST_F(WavePng, ScriptedSignalsWithMarkers) {
  ScriptedSource source(40, 1.0, 0);
  source.AddBits("clk", "0101010101010101010101010101010101010101");
  source.AddBits("err", "0011KK00XX11RR110000" + std::string(20, '1'));
  source.AddBus("data", 8, [](long s) {
    ScriptedSource::Bus b{std::uint32_t(s / 4)};
    b.error = s >= 12 && s < 16;
    return b;
  });
  NDWin win;
  const NDRect16 box{{0, 0}, {640, 220}};
  win.SetBox(&box);
  auto* area = new WaveformSArea();
  area->SetName("SArea");
  const NDRect16 areaBox{{5, 5}, {630, 210}};
  area->SetBox(&areaBox);
  win.AddWgtAtIndex(area, 0);
  waveform_display display(area, &source);
  display.set_sarea_size(true);
  display.set_samples_per_div(5);
  display.set_sarea_size(false);
  display.ValidateLeftLimitText("1");
  display.set_marker(1, 14);
  display.set_marker(2, 30);
  win.Show();
  int red = 0;
  EXPECT_GT(SaveWindowPicture(win, "resultviews_signals.png", 0xff0000, &red), 3000);
  EXPECT_GT(red, 20);  // the error run's line and ticks
  win.Terminate();
}

TEST_F(WavePng, TheArrangeDialog) {
  ScriptedSource source(40, 1.0, 0);
  source.AddBits("clk", "");
  source.AddBits("err", "");
  source.AddBus("data", 8, [](long s) { return ScriptedSource::Bus{std::uint32_t(s)}; });
  NDWin win;
  auto* area = new WaveformSArea();
  area->SetName("SArea");
  const NDRect16 areaBox{{0, 0}, {400, 200}};
  area->SetBox(&areaBox);
  win.AddWgtAtIndex(area, 0);
  waveform_display display(area, &source);
  const short rows[] = {3, 1};
  display.set_viz_signals(rows, 2);
  Arr_sigArrangeSigWin dialog(display);
  dialog.Init();
  dialog.Show();
  dialog.SelDisplayed(0);
  for (const char* name : {"AvailSigLBox", "DisplaySigLBox", "RArrowIBut", "LArrowIBut", "UArrowIBut", "DArrowIBut",
                           "FormatCBox", "OKPBut", "CancelPBut", "HelpPBut"})
    ASSERT_NE(nullptr, dialog.GetNamedWgt(name)) << name;
  EXPECT_STREQ("Arrange Signals", dialog.GetLabel());
  EXPECT_EQ(1, dialog.AvailBox()->GetRowCount());
  EXPECT_EQ(2, dialog.DisplayBox()->GetRowCount());
  int black = 0;
  EXPECT_GT(SaveWindowPicture(dialog, "resultviews_arrange.png", 0, &black), 500);
  EXPECT_GT(black, 100);  // the names and the button texts
  dialog.Terminate();
}

}  // namespace
