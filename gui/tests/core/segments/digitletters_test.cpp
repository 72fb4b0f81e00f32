// digitletters_test.cpp - the digit header of a terminal on two connectors (answers the
// demonstration system cannot give, from a scripted peer): its number twice, the letters a and b
#include <string>
#include <vector>

#include "display/headless.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "panelcore/classregistration.h"
#include "../../widgets/probegrid.h"
#include "../scriptedgui.h"

namespace {

class DigitLettersTest : public ScriptedGuiTest {
protected:
  void SetUp() override {
    ScriptedGuiTest::SetUp();
    CORE_SetNDApp("panelcore_tests", &backend);
    RES_LibInstall();
    panelcore::RegisterClasses();
    ProbeGrid::CppRegister();
    ASSERT_EQ(1, NDRLib::LoadLibText("lettersgrid", R"(module lettersgrid
window W NDWin {
  box 0 0 200 100
  widget G ProbeGrid {
    box 0 0 200 100
    dx 12
    widget H DigitDisp {
      box 0 0 120 100
      offy 20
      foffx 12
      sepy 16
      sepychadd 5
    }
  }
}
)", "lettersgrid.dat")) << NDRLib::LastError();
  }
  void TearDown() override {
    RES_LibExit();
    ScriptedGuiTest::TearDown();
  }
  display::HeadlessBackend backend;
};

TEST_F(DigitLettersTest, ATerminalOnTwoConnectorsShowsItsNumberTwiceWithTheLetters) {
  Script(":_GUI:SGEN:PDAT1:TERM:LIST?", {{0, "\"Data0\",\"Data1\""}});
  Script(":_GUI:SGEN:CONN:PDAT1:TERM1? ALL", {{0, "(@0102001,0102002)"}});
  Script(":_GUI:SGEN:CONN:PDAT1:TERM2? ALL", {{0, "(@)"}});
  NDWin window("lettersgrid", "W");
  auto* grid = dynamic_cast<ProbeGrid*>(window.GetNamedWgt("G"));
  ASSERT_NE(nullptr, grid);
  DigitDisp* header = grid->Header();
  header->SetPort(1);
  window.Show();
  grid->mode = DIGIT_DISP_CONNECTIONS;
  grid->shownDigits = 3;
  display::RecordingCanvas canvas;
  header->NfyRedraw(canvas);
  std::vector<std::vector<std::string>> columns(3);
  std::vector<display::Color> letterColours;
  for (const display::RecordedOp& op : canvas.ops) {
    if (op.kind != display::RecordedOp::Kind::Text) continue;
    const long column = (120 - 12 - op.box.x) / 12;
    if (column >= 0 && column < 3) columns[std::size_t(column)].push_back(op.text);
    if (op.text == "a" || op.text == "b") letterColours.push_back(op.textColor);
  }
  using Texts = std::vector<std::string>;
  EXPECT_EQ((Texts{"1", "1", "C", "2", "M", "1", "C", "a"}), columns[0]);
  EXPECT_EQ((Texts{"1", "2", "C", "2", "M", "1", "C", "b"}), columns[1]);
  EXPECT_EQ((Texts{"2", "C", "N"}), columns[2]);
  EXPECT_EQ((std::vector<display::Color>(2, display::Color::Rgb(0, 0, 255))), letterColours) << "in blue";
}

}  // namespace
