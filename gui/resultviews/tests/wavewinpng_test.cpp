// wavewinpng_test.cpp - waveform pictures on Qt's offscreen platform, saved as PNGs
// (gui-shots/resultviews_*.png in the build tree): the output port window on the server, and a
// display of scripted signals with its markers
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "basetypes/conditionlist.h"
#include "display/image.h"
#include "guiserver.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "panelcore/classregistration.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/portinfo.h"
#include "parser/chanlist.h"
#include "qtonce.h"
#include "oikit/ndlbox.h"
#include "resultviews/arrangesignals.h"
#include "resultviews/waveformdisplay.h"
#include "resultviews/wavewin.h"
#include "scriptedsource.h"
#include "segments/vyrsegmentpool.h"
#include "vyrbuildtree.h"

namespace {

class WavePng : public GuiServerTest {
protected:
  void SetUp() override {
    GuiServerTest::SetUp();
    std::string error;
    display::Backend* qt = QtOnce(error);
    ASSERT_NE(nullptr, qt) << error;
    CORE_SetNDApp("resultviews_tests", qt);
    RES_LibInstall();
    panelcore::RegisterClasses();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
    CPortInfo::Init();
    VyrSegmentPool::Init();
  }
  void TearDown() override {
    ConditionList conditions;
    CPortInfo::DeletePorts("PDAT", conditions);
    VyrSegmentPool::End();
    CPortInfo::End();
    RES_LibExit();
    GuiServerTest::TearDown();
  }
  // Writes the window's picture and reads it back; the pixels unlike the corner's, and those
  // of one colour.
  int Save(NDWin& window, const char* name, std::uint32_t colour, int& coloured) {
    NDEvent::ProcessPending();
    window.Redraw();
    const display::Image image = window.GetSurface()->Grab();
    std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
    const std::string path = VyrBuildTreePath(std::string("gui-shots/") + name);
    EXPECT_TRUE(display::WritePng(image, path));
    display::Image read;
    EXPECT_TRUE(display::ReadPng(path, read));
    const std::uint32_t paper = read.At(1, 1);
    int ink = 0;
    coloured = 0;
    for (int y = 0; y < read.height; ++y)
      for (int x = 0; x < read.width; ++x) {
        ink += read.At(x, y) != paper;
        coloured += (read.At(x, y) & 0xffffffu) == (colour & 0xffffffu);
      }
    return ink;
  }
};

TEST_F(WavePng, TheOutputPortWindow) {
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "OUTPUT_PORT", CONN_ELECTRICAL, 2, "Ana", conditions));
  ASSERT_EQ(0, CPortInfo::RenamePort("PDAT", 1, "Ana", conditions));
  for (unsigned long t = 1; t <= 2; ++t) {
    ChanList conns;
    conns.Append(1, 3, t, nullptr);
    ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, t, conns, conditions));
  }
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:CONF:CAPT"), answer, conditions));
  PortInstanceInfo key;
  key.SetPortClass("PDAT");
  key.SetPortNum(1);
  NDWin* win = WavewinWaveWin::LoadProc(&key);
  win->Init();
  win->Show();
  ASSERT_NE(nullptr, win->GetNamedWgt("SArea"));
  EXPECT_TRUE(win->GetNamedWgt("SArea")->IsVisible());
  EXPECT_STREQ("Waveform on Output Port 1", win->GetLabel());
  int black = 0;
  EXPECT_GT(Save(*win, "resultviews_outputport.png", 0, black), 500);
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
  EXPECT_GT(Save(win, "resultviews_signals.png", 0xff0000, red), 3000);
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
  EXPECT_GT(Save(dialog, "resultviews_arrange.png", 0, black), 500);
  EXPECT_GT(black, 100);  // the names and the button texts
  dialog.Terminate();
}

}  // namespace
