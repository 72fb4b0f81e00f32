// muxinfo_test.cpp - the multiplexer details dialog on the headless kit: the offered rows and
// their figures, the choice by click, cursor keys and OK, the empty list, and the dialog given to
// the parameter editor's multiplier rows; its picture through Qt offscreen
#include <gtest/gtest.h>

#include <string>

#include "configviews/muxinfodetails.h"
#include "configviews/muxinforowpanel.h"
#include "display/headless.h"
#include "display/keycodes.h"
#include "modulearea_fixture.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndspanl.h"
#include "panelcore/neighbours.h"
#include "windowpicture.h"

namespace {

class MuxDetails : public ::testing::Test {
protected:
  void SetUp() override {
    CORE_SetNDApp("configviews_tests", KitBackend());
    RES_LibInstall();
    LoadGuiResources();
    data.label = "C1 M2 C2";
    data.systemMux = 16;
    data.lowerLimit = 0.25;
    data.upperLimit = 4;
    data.multiplier = 1;
    data.systemPeriod = 1.0 / 400e6;
    data.rowColor = &highlight;
  }
  void TearDown() override {
    if (dialog) dialog->Terminate();
    dialog.reset();
    RES_LibExit();
  }
  virtual display::Backend* KitBackend() { return &backend; }
  void Open() {
    if (dialog) dialog->Terminate();
    dialog = std::make_unique<MuxinfoDetails>();
    dialog->SetData(&data);
    dialog->Init();
    dialog->Show();
    NDEvent::ProcessPending();
  }
  static std::string Text(const MuxListEntry& row, const char* name) {
    NDWgt* area = row.row->GetNamedWgt(name);
    return area != nullptr ? area->GetLabel() : "<none>";
  }
  // A row's figures: multiplier | data frequency | maximum frequency | resolution | depth.
  static std::string Figures(const MuxListEntry& row) {
    return Text(row, "TAreaMux") + "|" + Text(row, "TAreaActFreq") + " " + Text(row, "TAreaActFreqUnit") + "|" +
           Text(row, "TAreaMaxFreq") + " " + Text(row, "TAreaMaxFreqUnit") + "|" + Text(row, "TAreaSegmRes") + " " +
           Text(row, "TAreaSegmResUnit") + "|" + Text(row, "TAreaMemDepth") + " " + Text(row, "TAreaMemDepthUnit");
  }
  void Key(int key) {
    NDEventRec event;
    event.win = dialog.get();
    event.key = key;
    dialog->NfyKeyCirc(&event);
  }
  // A click queued on a widget (a row panel or a button), in window coordinates.
  void QueueClick(NDWgt* target) {
    NDPoint16 at{4, 4};
    for (NDWgt* w = target; w != nullptr && w != dialog.get(); w = w->GetParent()) {
      at.x = std::int16_t(at.x + w->GetBox().ori.x);
      at.y = std::int16_t(at.y + w->GetBox().ori.y);
    }
    for (auto kind : {display::InputEvent::Kind::MouseDown, display::InputEvent::Kind::MouseUp}) {
      display::InputEvent e;
      e.kind = kind;
      e.surface = dialog->GetId();
      e.at = {at.x, at.y};
      e.button = 1;
      backend.Queue().Inject(e);
    }
  }

  // A mouse move queued to a point dx, dy inside a widget.
  void QueueMove(const NDWgt* over, int dx, int dy) {
    display::InputEvent e;
    e.kind = display::InputEvent::Kind::MouseMove;
    e.surface = dialog->GetId();
    e.at = {over->GetWinBox().ori.x + dx, over->GetWinBox().ori.y + dy};
    backend.Queue().Inject(e);
    NDEvent::ProcessPending();
  }
  static bool Raised(const MuxListEntry& row) {
    const auto* panel = dynamic_cast<const MuxinfoRowPanel*>(row.row);
    return panel != nullptr && panel->IsRaised();
  }

  display::HeadlessBackend backend;
  NDColor highlight{display::Color::Rgb(255, 255, 0)};
  MuxinfoDetailsTransferBuffer data;
  std::unique_ptr<MuxinfoDetails> dialog;
};

TEST_F(MuxDetails, AQuarterToFourGivesFiveRowsWithTheSetMultiplierSelected) {
  Open();
  const auto& rows = dialog->GetRows();
  ASSERT_EQ(5u, rows.size());
  const char* labels[] = {"1/4", "1/2", "1", "2", "4"};
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(labels[i], Text(rows[i], "TAreaMux"));
  EXPECT_EQ(2, dialog->GetSelected());
  EXPECT_EQ(&highlight, rows[2].row->GetBgColor());
  EXPECT_STREQ("Multiplexer details: C1 M2 C2", dialog->GetLabel());
  EXPECT_FALSE(dialog->GetNamedWgt("PanelNoMultiplier")->IsVisible());
}

TEST_F(MuxDetails, TheRowUnderTheMouseStandsOut) {
  Open();
  const auto& rows = dialog->GetRows();
  ASSERT_EQ(5u, rows.size());
  for (std::size_t over : {1u, 3u}) {
    QueueMove(rows[over].row, 6, 3);
    EXPECT_EQ(int(over), dialog->GetUnderMouse());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(i == over, Raised(rows[i])) << over << i;
  }
  // Off the list none does.
  QueueMove(dialog->GetNamedWgt("PButOk"), 3, 3);
  EXPECT_EQ(-1, dialog->GetUnderMouse());
  for (const MuxListEntry& row : rows) EXPECT_FALSE(Raised(row));
}

TEST_F(MuxDetails, RowFiguresFollowResolutionMemoryMarginAndTheMinimumPeriod) {
  const struct {
    unsigned wide;
    unsigned margin;
    double minPeriod;
    const char* figures;  // of the row of multiplier 2
  } cases[] = {
      {0, 0, 0.0, "2|800.00 MHz|1.33 GHz|32 Bit|2 MBit"},
      {1, 0, 0.0, "2|800.00 MHz|1.33 GHz|32 Bit|4 MBit"},
      {0, 1, 0.0, "2|800.00 MHz|1.35 GHz|32 Bit|2 MBit"},
      {0, 1, 1.0 / 0.9e9, "2|800.00 MHz|900.00 MHz|32 Bit|2 MBit"},
  };
  for (const auto& c : cases) {
    data.bigMemory = c.wide;
    data.opr = c.margin;
    data.minPeriod = c.minPeriod;
    Open();
    EXPECT_EQ(c.figures, Figures(dialog->GetRows().at(3))) << c.wide << c.margin << c.minPeriod;
  }
  // The depth is counted in 64 bits: 65536 bits of resolution in a wide memory is 8 GBit.
  data.systemMux = 65536;
  data.lowerLimit = 1;
  data.upperLimit = 1;
  data.bigMemory = 1;
  Open();
  EXPECT_EQ("8 GBit", Text(dialog->GetRows().at(0), "TAreaMemDepth") + " " + Text(dialog->GetRows().at(0), "TAreaMemDepthUnit"));
}

TEST_F(MuxDetails, WithNoRowSelectedTheKeysSelectTheFirstOrTheLastRow) {
  data.multiplier = 3;
  Open();
  EXPECT_EQ(-1, dialog->GetSelected());
  Key(display::key_code::kUp);
  EXPECT_EQ(0, dialog->GetSelected());
  Key(display::key_code::kUp);  // already the first
  EXPECT_EQ(0, dialog->GetSelected());
  Key(display::key_code::kDown);
  EXPECT_EQ(1, dialog->GetSelected());
  EXPECT_EQ(&highlight, dialog->GetRows()[1].row->GetBgColor());
  EXPECT_EQ(nullptr, dialog->GetRows()[0].row->GetBgColor());
  Open();
  Key(display::key_code::kDown);
  EXPECT_EQ(4, dialog->GetSelected());
  Key(display::key_code::kDown);  // already the last
  EXPECT_EQ(4, dialog->GetSelected());
}

TEST_F(MuxDetails, AClickReturnsItsRowAndOkTheSelectedOne) {
  Open();  // the row of 1 is selected
  QueueClick(dialog->GetRows().at(4).row);
  EXPECT_EQ(&data, dialog->Process());
  EXPECT_EQ(4.0, data.multiplier);

  data.multiplier = 0.5;
  Open();
  Key(display::key_code::kDown);
  QueueClick(dialog->GetNamedWgt("PButOk"));
  EXPECT_EQ(&data, dialog->Process());
  EXPECT_EQ(1.0, data.multiplier);

  data.multiplier = 3;  // no row selected: OK gives no result
  Open();
  QueueClick(dialog->GetNamedWgt("PButOk"));
  EXPECT_EQ(nullptr, dialog->Process());
  EXPECT_EQ(3.0, data.multiplier);
}

TEST_F(MuxDetails, NoOfferedMultiplierShowsTheEmptyNote) {
  const struct {
    double first;
    double last;
  } cases[] = {{4, 2}, {0, 4}, {-1, 4}};  // first above last; a first of 0 or below doubled for ever before
  for (const auto& c : cases) {
    data.lowerLimit = c.first;
    data.upperLimit = c.last;
    Open();
    EXPECT_TRUE(dialog->GetRows().empty()) << c.first;
    EXPECT_TRUE(dialog->GetNamedWgt("PanelNoMultiplier")->IsVisible()) << c.first;
  }
}

TEST_F(MuxDetails, TheParameterEditorsRowsGetTheDialog) {
  panelcore::GetNeighbours().muxinfoDetails = nullptr;
  MuxinfoDetails::Register();
  EXPECT_NE(nullptr, panelcore::GetNeighbours().muxinfoDetails);
  panelcore::GetNeighbours().muxinfoDetails = nullptr;
}

class MuxDetailsPng : public MuxDetails {
protected:
  display::Backend* KitBackend() override { return PictureBackend(); }
};

TEST_F(MuxDetailsPng, TheFiveRowsOfAQuarterToFour) {
  data.bigMemory = 1;
  Open();
  int yellow = 0;
  EXPECT_GT(SaveWindowPicture(*dialog, "configviews_muxinfo.png", 0xffff00, &yellow), 3000);
  EXPECT_GT(yellow, 1000);  // the selected row's highlight
}

}  // namespace
