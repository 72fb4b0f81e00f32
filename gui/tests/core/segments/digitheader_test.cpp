// digitheader_test.cpp - the digit header on the real firmware server: terminal numbers, entry
// texts and connections of a data port's traces, and the port events that re-read them
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "display/headless.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "panelcore/portinfo.h"
#include "panelcore/smallrecords.h"
#include "parser/chanlist.h"
#include "../../widgets/probegrid.h"
#include "segmentkit.h"

namespace {

class DigitHeaderTest : public SegmentKitTest {
protected:
  void SetUp() override {
    SegmentKitTest::SetUp();
    ProbeGrid::CppRegister();
    ASSERT_EQ(1, NDRLib::LoadLibText("headergrid", R"(module headergrid
window W NDWin {
  box 0 0 300 120
  widget G ProbeGrid {
    box 0 0 300 120
    dx 12
    dy 16
    offx 0
    offy 12
    widget H DigitDisp {
      box 0 0 120 100
      offy 20
      foffx 12
      sepy 16
      sepychadd 5
    }
  }
}
)", "headergrid.dat")) << NDRLib::LastError();
    ConditionList conditions;
    // Terminals 1 and 2 on connectors 1 and 2 of module 2, terminal 3 on none.
    ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 3, "Data", conditions))
        << Messages(conditions);
    ChanList both;
    both.Append(1, 2, 1, nullptr);
    both.Append(1, 2, 2, nullptr);
    ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 1, both, conditions)) << Messages(conditions);
    window = new NDWin("headergrid", "W");
    grid = dynamic_cast<ProbeGrid*>(window->GetNamedWgt("G"));
    ASSERT_NE(nullptr, grid);
    header = grid->Header();
    ASSERT_NE(nullptr, header);
    header->SetPort(1);
    window->Show();
  }
  void TearDown() override {
    delete window;
    ConditionList conditions;
    CPortInfo::DeletePorts("PDAT", conditions);
    SegmentKitTest::TearDown();
  }
  // The texts drawn in each shown column, right to left, in drawing order.
  std::vector<std::vector<std::string>> ColumnTexts() {
    display::RecordingCanvas canvas;
    header->NfyRedraw(canvas);
    std::vector<std::vector<std::string>> columns(std::size_t(grid->shownDigits));
    for (const display::RecordedOp& op : canvas.ops) {
      if (op.kind != display::RecordedOp::Kind::Text) continue;
      const long column = (120 - 12 - op.box.x) / 12;
      if (column >= 0 && column < grid->shownDigits) columns[std::size_t(column)].push_back(op.text);
    }
    return columns;
  }

  NDWin* window = nullptr;
  ProbeGrid* grid = nullptr;
  DigitDisp* header = nullptr;
};

TEST_F(DigitHeaderTest, ConnectionsAboveTerminalNumbersWithTraceLetters) {
  grid->shownDigits = 4;
  grid->mode = DIGIT_DISP_CONNECTIONS;
  const auto columns = ColumnTexts();
  using Texts = std::vector<std::string>;
  EXPECT_EQ((Texts{"1", "1", "C", "2", "M", "1", "C"}), columns[0]) << "C1M2C1 from its last character";
  EXPECT_EQ((Texts{"2", "2", "C", "2", "M", "1", "C"}), columns[1]);
  EXPECT_EQ((Texts{"3", "C", "N"}), columns[2]) << "an unconnected terminal";
  EXPECT_EQ(Texts{}, columns[3]) << "past the trace rows";

  grid->mode = DIGIT_DISP_TERMINAL_NAMES;
  EXPECT_EQ((Texts{"3", "2", "a", "t", "a", "D"}), ColumnTexts()[2]) << "the entry text \"Data2\"";
  grid->mode = DIGIT_DISP_TERMINALS;
  EXPECT_EQ((Texts{"2"}), ColumnTexts()[1]);
  grid->mode = DIGIT_DISP_DIGITS;
  EXPECT_EQ((Texts{"3"}), ColumnTexts()[3]);
}

TEST_F(DigitHeaderTest, PortEventsReadTheTraceRowsAgain) {
  ASSERT_NE(nullptr, header->TraceRow(2));
  EXPECT_EQ(3u, header->TraceRow(2)->mTermNum);
  EXPECT_EQ(0u, header->TraceRow(2)->mConnector);
  ConditionList conditions;
  ASSERT_EQ(0, grid->SetDigitSelection(1, 0, 1, conditions));
  ASSERT_EQ(0, CPortInfo::DisconnectConns("PDAT", 1, conditions));
  EXPECT_EQ(0u, header->TraceRow(0)->mConnector) << "disconnected: the rows were read again";
  EXPECT_FALSE(header->Selection().has_value());
  ChanList one;
  one.Append(1, 2, 1, nullptr);
  ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 3, one, conditions)) << Messages(conditions);
  ASSERT_NE(nullptr, header->TraceRow(2));
  EXPECT_EQ(1u, header->TraceRow(2)->mConnector) << "connected: read again";
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

}  // namespace
