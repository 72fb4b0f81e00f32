// segmentgridcommands_test.cpp - the segment grid on the real firmware server: its scroll bars,
// the formats kept under its window's signature, its popup menu's states and commands, and the
// modify commands run through their dialogs
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"
#include "panelcore/profiles.h"
#include "segments/editor/patternedit.h"
#include "segments/editor/segmentgridhost.h"
#include "segments/editor/segmentgridmanager.h"
#include "segments/segmentranges.h"
#include "segments/vyrsegmentpool.h"
#include "segmentgridkit.h"

namespace {

// The grid's window as a segment window is to the grid: a signature, and opening a name.
class GridHostWin : public NDWin, public SegmentGridHost {
public:
  // Builds the same window "W" as the plain tests, from the resource text that
  // SegmentGridTest::SetUp loads, so it can be created only after that.
  explicit GridHostWin(const char* signature) : NDWin("segmentgrid", "W"), mSignature(signature) {}
  // The grid uses this text as the stem of its profile keys and appends suffixes such as
  // ".DataFormat".
  void NfyGetWinSignature(Dstring& signature) override { signature = mSignature.c_str(); }
  // Only records the name and reports success; no segment is opened, so tests can check what the
  // grid asked for.
  int OpenSegment(const Dstring& segment, ConditionList&) override {
    opened.push_back(segment.c_str());
    return 0;
  }
  std::vector<std::string> opened;

private:
  std::string mSignature;
};

class SegmentGridCommandsTest : public SegmentGridTest {
protected:
  // The grid in a window that keeps its formats under signature.
  void ShowHosted(const Dstring& name, const char* signature) {
    // host and window point to one object. It is deleted through window, by the test or by
    // TearDown, never through host as well; host gives access to the recorded names.
    host = new GridHostWin(signature);
    window = host;
    grid = dynamic_cast<SegmentGridManager*>(window->GetNamedWgt("G"));
    ASSERT_NE(nullptr, grid);
    ASSERT_EQ(0, grid->HookOn(0, 0, name, conditions)) << Messages(conditions);
    window->Show();
    // Asked for after HookOn, because the kind of segment decides which view the grid creates.
    pattern = dynamic_cast<PatternEdit*>(grid->GetEdit());
    ASSERT_NE(nullptr, pattern);
  }
  // Reads the digit offset or the vector offset through the grid. The start value -1 is no valid
  // offset, so a call that writes nothing does not pass for offset 0.
  long Offset(bool digits) {
    long offset = -1;
    EXPECT_EQ(0, digits ? grid->GetDigitOffset(0, offset, conditions) : grid->GetVectorOffset(0, offset, conditions));
    return offset;
  }
  // Asks the grid for the number of traces or vectors, with -1 again marking a value that was not
  // written.
  long Count(bool digits) {
    long count = -1;
    EXPECT_EQ(0, digits ? grid->GetNumDigits(0, count, conditions) : grid->GetNumVectors(0, count, conditions));
    return count;
  }
  // The field must name an NDSTEd of the dialog, because the cast result is used directly. The
  // text is returned as a string of its own, so it can be compared after the dialog has closed.
  static std::string Text(NDWin& dialog, const char* field) {
    return dynamic_cast<NDSTEd*>(dialog.GetNamedWgt(field))->GetText();
  }
  static NDCBox* Combo(NDWin& dialog, const char* name) { return dynamic_cast<NDCBox*>(dialog.GetNamedWgt(name)); }

  GridHostWin* host = nullptr;
};

TEST_F(SegmentGridCommandsTest, TheScrollBarsMoveTheOffsetsAndReadOneWindowOfVectors) {
  // 64 traces and 400 vectors exceed the window both ways, so both bars are needed.
  Open("GRIDBARS", 64, 400);
  NDSb* vertical = grid->GetVertBar();
  NDSb* horizontal = grid->GetHorzBar();
  ASSERT_TRUE(vertical && horizontal);
  ASSERT_TRUE(vertical->IsVisible());
  ASSERT_TRUE(horizontal->IsVisible()) << "64 binary digits do not fit";
  const long shownDigits = grid->GetNumDispDigits(0);
  EXPECT_EQ(64, horizontal->GetInfo().max);
  EXPECT_EQ(shownDigits, horizontal->GetInfo().thumb);
  // The bar counts from the left while digits count from the right, so the position is mirrored.
  // If 16 digits were shown at offset 0, the thumb would stand at 64 - 0 - 16 = 48.
  EXPECT_EQ(64 - Offset(true) - shownDigits, horizontal->GetInfo().pos) << "digit 0 is at the bar's right end";

  Mark();
  vertical->SetPos(300, 1);
  EXPECT_EQ(300, Offset(false));
  EXPECT_EQ((std::pair<long, long>{300, 300}), TopVectors());
  // One move of the bar may cost one pattern read only; a second would mean the window was fetched
  // twice.
  EXPECT_EQ(1, CountInLog("PATT:DATA? ")) << LogSinceMark();

  // The bar's left end shows the highest digits.
  horizontal->SetPos(0, 1);
  EXPECT_EQ(64 - shownDigits, Offset(true));
  horizontal->SetPos(5, 1);
  // Moving the thumb 5 to the right lowers the digit offset by 5, by the same mirroring.
  EXPECT_EQ(64 - shownDigits - 5, Offset(true));

  // A resize that shows more rows keeps the last full window inside the segment.
  const long shownBefore = grid->GetNumDispVectors(0);
  // 400 is one past the last vector, so the offset stops at the last one that still fills the
  // window.
  vertical->SetPos(400, 1);
  EXPECT_EQ(400 - shownBefore, Offset(false));
  // Height comes before width: the grid grows from 240 to 400 high and stays 300 wide. At the old
  // offset the added rows would reach past vector 399, so the offset has to drop.
  NDWgtSetHeightWidth(grid, 400, 300);
  const long shownAfter = grid->GetNumDispVectors(0);
  ASSERT_GT(shownAfter, shownBefore);
  EXPECT_EQ(400 - shownAfter, Offset(false));
  EXPECT_EQ(shownAfter, vertical->GetInfo().thumb);
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(SegmentGridCommandsTest, ASegmentThatFitsHidesBothBarsAndStartsAtZero) {
  // Four traces and three vectors, small enough to fit both ways.
  Open("GRIDSHORT", 4, 3);
  EXPECT_FALSE(grid->GetVertBar()->IsVisible());
  EXPECT_FALSE(grid->GetHorzBar()->IsVisible());
  EXPECT_EQ(0, Offset(false));
  // Vector 2 exists, but length minus shown rows is negative here, so the offset is held at 0.
  ASSERT_EQ(0, grid->SetVectorOffset(0, 2, conditions));
  EXPECT_EQ(0, Offset(false)) << "never below vector 0";
  EXPECT_EQ(0, Offset(true));
}

TEST_F(SegmentGridCommandsTest, FormatsAreKeptUnderTheWindowSignatureAndRestored) {
  // The profile is read before the first grid is hooked on, since the grid looks up its formats
  // there.
  ASSERT_EQ(0, VYRSettingProfile::Read(conditions)) << Messages(conditions);
  const Dstring name = MakeSegment("GRIDKEEP", "01", kGridWidth, kGridLength);
  const char* signature = "dataedit.SegmentEditWin@@0@@0@@LocalSegments/GRIDKEEP";
  ShowHosted(name, signature);
  ASSERT_EQ(0, grid->SetDataFormat(0, DATA_FORMAT_HEX, conditions)) << Messages(conditions);
  ASSERT_EQ(0, grid->SetAddrFormat(ADDR_FORMAT_OCT, conditions)) << Messages(conditions);
  // The header mode was not set by this test, yet it is expected under its own key beside the two
  // formats that were.
  for (auto [suffix, expected] : std::vector<std::pair<const char*, unsigned long>>{
           {".DataFormat", DATA_FORMAT_HEX}, {".DigitDispMode", DIGIT_DISP_DIGITS}, {".AddrFormat", ADDR_FORMAT_OCT}}) {
    unsigned long stored = 99;
    EXPECT_EQ(0, VYRSettingProfile::GetValue(Dstring((std::string(signature) + suffix).c_str()), stored, conditions))
        << suffix;
    EXPECT_EQ(expected, stored) << suffix;
  }
  // The first window is gone before the second opens, so the formats checked next can come only
  // from the profile. It also has to go before ShowHosted overwrites the pointer.
  delete window;

  // A second window under the same signature shows the segment as it was left.
  ShowHosted(name, signature);
  EXPECT_EQ(DATA_FORMAT_HEX, grid->GetDataFormat(0));
  EXPECT_EQ(DATA_FORMAT_HEX, pattern->GetDataFormat());
  EXPECT_EQ(ADDR_FORMAT_OCT, grid->GetAddrFormat());
  EXPECT_EQ(3, grid->GetNumDispDigits(0)) << "three hexadecimal digits for ten traces";

  // Bound again to the same segment without a port, the data format is read again.
  ASSERT_EQ(0, VYRSettingProfile::SetValue(Dstring((std::string(signature) + ".DataFormat").c_str()),
                                           static_cast<unsigned long>(DATA_FORMAT_OCT), conditions));
  // The stored value was just changed without telling the grid, which still shows hexadecimal.
  // Octal can appear only if hooking on the same name again reads the profile.
  ASSERT_EQ(0, grid->HookOn(0, 0, name, conditions)) << Messages(conditions);
  EXPECT_EQ(DATA_FORMAT_OCT, grid->GetDataFormat(0));
  EXPECT_EQ(DATA_FORMAT_OCT, pattern->GetDataFormat());
  // Deleted here because ShowHosted replaces the pointer once more; the last window is left to
  // TearDown.
  delete window;

  // Another signature has formats of its own.
  ShowHosted(name, "dataedit.SegmentEditWin@@0@@2@@LocalSegments/GRIDKEEP");
  // Nothing is stored under this signature, so binary data and hexadecimal addresses are the
  // grid's defaults.
  EXPECT_EQ(DATA_FORMAT_BIN, grid->GetDataFormat(0));
  EXPECT_EQ(ADDR_FORMAT_HEX, grid->GetAddrFormat());
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(SegmentGridCommandsTest, MenuStatesFollowFormatsPortAndBlock) {
  Open("GRIDMENU");
  // An item and its expected state bits. The expectations show how they combine: 0x01 disabled,
  // 0x02 enabled, 0x04 checked, 0x08 not checked. So 0x06 is the current, selectable format, 0x0A
  // a selectable one that is not current, and 0x05 a checked item that cannot be chosen.
  struct Case {
    unsigned short id;
    unsigned long state;
  };
  // Binary, digit numbers, hexadecimal addresses, no port, nothing selected.
  for (const Case& c : std::vector<Case>{{griditem::kDataBinary, 0x06},
                                         {griditem::kDataHex, 0x0A},
                                         {griditem::kAddrHex, 0x06},
                                         {griditem::kAddrDecimal, 0x0A},
                                         {griditem::kHeaderTerminals, 0x09},
                                         {griditem::kHeaderDigits, 0x05},
                                         {griditem::kCopy, 0x01},
                                         {griditem::kInvert, 0x01},
                                         {griditem::kFind, 0x02},
                                         {griditem::kInsert, 0x02},
                                         {griditem::kMirrorMenu, 0x01},
                                         {999, 0}})
    EXPECT_EQ(c.state, grid->NfyGetMenuItemState(c.id)) << "item " << c.id;
  // The result tells whether an item was run: 0 for an unknown id, 1 for a command that was
  // carried out. It is not an error code.
  EXPECT_EQ(0u, grid->NfyItemHit(999));
  EXPECT_EQ(0u, grid->NfyItemHit(griditem::kMirrorMenu)) << "the submenu's item runs nothing";

  // Addresses by the menu; a header mode forces binary and disables the data formats.
  EXPECT_EQ(1u, grid->NfyItemHit(griditem::kAddrDecimal));
  EXPECT_EQ(ADDR_FORMAT_DEC, grid->GetAddrFormat());
  EXPECT_EQ(1u, grid->NfyItemHit(griditem::kDataOctal));
  EXPECT_EQ(DATA_FORMAT_OCT, grid->GetDataFormat(0));
  // The data format was octal until here; the header mode takes it back to binary.
  ASSERT_EQ(0, grid->SetDispMode(DIGIT_DISP_TERMINALS, conditions));
  EXPECT_EQ(DATA_FORMAT_BIN, grid->GetDataFormat(0));
  EXPECT_EQ(0x05u, grid->NfyGetMenuItemState(griditem::kDataBinary)) << "checked but disabled";

  // A selection enables copy; a segment shown in a sequence block never offers insert or delete.
  ASSERT_EQ(0, grid->SetSelection(0, 0, 0, 9, 2, 0, conditions));
  EXPECT_EQ(0x02u, grid->NfyGetMenuItemState(griditem::kCopy));
  EXPECT_EQ(0x02u, grid->NfyGetMenuItemState(griditem::kDelete));
  // A first argument other than 0 binds the grid to a sequence block. Insert and delete, enabled a
  // moment ago, must now be disabled.
  ASSERT_EQ(0, grid->HookOn(3, 0, Dstring("LocalSegments/GRIDMENU"), conditions)) << Messages(conditions);
  EXPECT_EQ(0x01u, grid->NfyGetMenuItemState(griditem::kInsert));
  EXPECT_EQ(0x01u, grid->NfyGetMenuItemState(griditem::kDelete));
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(SegmentGridCommandsTest, InsertAndDeleteProposeTheSelectionsKindAndCount) {
  Open("GRIDINSDEL");
  // Two traces of six vectors: traces are proposed, their count 2.
  ASSERT_EQ(0, grid->SetSelection(0, 0, 2, 1, 7, 0, conditions));
  std::string shown;
  int kind = -1;
  Mark();
  // The call passes VT_VECTORS, but the dialog still proposes traces: the selection decides. The
  // lambda reads the proposal while the dialog is open, before OK is pressed.
  ASSERT_EQ(0, WithDialog([&] { return grid->ModifyInsert(conditions, VT_VECTORS, INSERT_BEFORE, -1); },
                          [&](NDWin& d) {
                            shown = Text(d, "STEdInsertSize");
                            kind = Combo(d, "CBoxVectorTrace")->GetCurElt();
                          },
                          "PButOK"))
      << Messages(conditions);
  EXPECT_EQ("2", shown);
  EXPECT_EQ(1, kind) << "traces";
  EXPECT_EQ(1, CountInLog(",TRAC,BEF,2")) << LogSinceMark();
  // Ten traces plus the two inserted make twelve, numbered 0 to 11.
  EXPECT_EQ(kGridWidth + 2, Count(true));

  // Every trace of vectors 2 to 4: their three vectors are proposed, and deleted.
  ASSERT_EQ(0, grid->SetSelection(0, 0, 2, kGridWidth + 1, 4, 0, conditions));
  ASSERT_EQ(0, WithDialog([&] { return grid->ModifyDelete(conditions); },
                          [&](NDWin& d) { shown = Text(d, "STEdDeleteSize"); }, "PButOK"))
      << Messages(conditions);
  // Vectors 2 to 4 inclusive: 4 - 2 + 1 = 3.
  EXPECT_EQ("3", shown);
  EXPECT_EQ(kGridLength - 3, Count(false));

  // Cancelled: nothing reaches the server.
  ASSERT_EQ(0, grid->SetSelection(0, 0, 0, 1, 0, 0, conditions));
  // Marked again, because the insert and delete above have already put modify commands into the
  // log.
  Mark();
  // Cancelling counts as success: the command returns 0 and adds no condition.
  ASSERT_EQ(0, WithDialog([&] { return grid->ModifyDelete(conditions); }, [](NDWin&) {}, "PButCancel"));
  EXPECT_EQ(0, CountInLog(":PATT:MOD:")) << LogSinceMark();
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(SegmentGridCommandsTest, FillTakesTheChosenStateOfTheCoding) {
  Open("GRIDFILL");
  ASSERT_EQ(0, grid->SetSelection(0, 0, 1, 3, 2, 0, conditions));
  Mark();
  // The button is spelled "PButOk" in this dialog and "PButOK" in the others. The name must match
  // exactly, since ActOnModal presses nothing when it finds no such widget.
  ASSERT_EQ(0, WithDialog([&] { return grid->ModifyFill(conditions); },
                          [&](NDWin& d) { Combo(d, "CBoxSetTo")->SelectElt(1, 0); }, "PButOk"))
      << Messages(conditions);
  // Traces 3 to 0 of vectors 1 and 2 get the state at position 1 of "01".
  EXPECT_EQ(1, CountInLog(":PATT:MOD:FILL 3,1,0,2,1 ")) << LogSinceMark();
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(SegmentGridCommandsTest, SerializeAndDeserializeRunThroughTheirDialogsFromTheMenu) {
  Open("GRIDSERIAL");
  // Reverse chosen in the dialog; the ten traces become one of 400 vectors.
  Mark();
  // NfyItemHit does not return an error code, so the result is not compared with 0. The log and
  // the new counts show whether the command ran.
  WithDialog([&] { return int(grid->NfyItemHit(griditem::kSerialize)); },
             [](NDWin& d) {
               dynamic_cast<NDRBut*>(d.GetNamedWgt("RButNormal"))->SetState(0);
               dynamic_cast<NDRBut*>(d.GetNamedWgt("RButReverse"))->SetState(1);
             },
             "PButOK");
  EXPECT_EQ(1, CountInLog(":PATT:MOD:SER RVS")) << LogSinceMark();
  EXPECT_EQ(1, Count(true));
  // Ten traces of 40 vectors become one trace of 10 * 40 = 400.
  EXPECT_EQ(10 * kGridLength, Count(false));
  EXPECT_EQ(10 * kGridLength, grid->GetVertBar()->GetInfo().max) << "the bar covers the new length";

  // The dialog proposes 4 traces and phase 0; five traces are typed.
  std::string traces, phase;
  Mark();
  WithDialog([&] { return int(grid->NfyItemHit(griditem::kDeserialize)); },
             [&](NDWin& d) {
               // Both proposals are read before the trace count is typed over.
               traces = Text(d, "STEdNumTraces");
               phase = Text(d, "STEdPhase");
               dynamic_cast<NDSTEd*>(d.GetNamedWgt("STEdNumTraces"))->SetText("5");
             },
             "PButOK");
  EXPECT_EQ("4", traces);
  EXPECT_EQ("0", phase);
  // The typed trace count goes out together with the phase that was left as proposed.
  EXPECT_EQ(1, CountInLog(":PATT:MOD:DES 5,0")) << LogSinceMark();
  EXPECT_EQ(5, Count(true));
  // The 400 vectors of the single trace are spread over five: 400 / 5 = 80, twice the original 40.
  EXPECT_EQ(2 * kGridLength, Count(false));
}

// The grid hands go-to to its address column, whose dialog reads the notation typed.
TEST_F(SegmentGridCommandsTest, GoToFromTheGridsMenuPutsTheVectorOnTop) {
  // With 100 vectors there are enough after vector 31 to fill the window, so the target is not
  // pulled back from the top row.
  Open("GRIDGOTO", kGridWidth, 100);
  EXPECT_NE(0u, grid->NfyGetMenuItemState(griditem::kGoTo));
  // Blanks and a tab around the number must be ignored, and the prefix makes it hexadecimal: 0x1F
  // is 1 * 16 + 15 = 31.
  WithDialog([&] { return int(grid->NfyItemHit(griditem::kGoTo)); },
             [](NDWin& d) { dynamic_cast<NDSTEd*>(d.GetNamedWgt("STEdVector"))->SetText(" \t0x1F "); }, "PButOK");
  EXPECT_EQ((std::pair<long, long>{31, 31}), TopVectors());
  EXPECT_EQ(31, grid->GetVertBar()->GetInfo().pos);
}

TEST_F(SegmentGridCommandsTest, SaveAsSavesUnderTheNameAndTheWindowOpensIt) {
  const Dstring name = MakeSegment("GRIDSAVEAS", "01", kGridWidth, kGridLength);
  // A hosted window is needed here, since the grid passes the new name to its window's
  // OpenSegment.
  ShowHosted(name, "dataedit.SegmentEditWin@@0@@0@@LocalSegments/GRIDSAVEAS");
  ASSERT_EQ(0, grid->SaveSegmentAs(0, 0, Dstring("LocalSegments/GRIDSAVEAS2"), conditions)) << Messages(conditions);
  // Comparing the whole list also proves that the window was asked exactly once.
  EXPECT_EQ((std::vector<std::string>{"LocalSegments/GRIDSAVEAS2"}), host->opened);
  unsigned exists = 0;
  // The recording window opens nothing, so the pool is asked whether the segment was really saved.
  ASSERT_EQ(0, VyrSegmentPool::Exists(Dstring("LocalSegments/GRIDSAVEAS2"), exists, conditions));
  EXPECT_EQ(1u, exists);
}

}  // namespace
