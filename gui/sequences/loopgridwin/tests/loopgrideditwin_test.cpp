// loopgrideditwin_test.cpp - the loop grid editor on the real firmware server: two data ports and
// three blocks with a loop, each cell's widget and label, one scroll over all blocks, a cell that
// another client holds, typing that reaches the segment, closing with a modified segment, and a
// picture of the window
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "display/backend.h"
#include "display/font.h"
#include "display/headless.h"
#include "display/image.h"
#include "display/keycodes.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndevent.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndscroll.h"
#include "oikit/ndres.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwinlist.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/ndtools.h"
#include "panelcore/portinfo.h"
#include "panelcore/profiles.h"
#include "panelcore/vyrparamds.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrtextlabel.h"
#include "resultwin/wavewin.h"
#include "parser/chanlist.h"
#include "riglink/vyrinstrument.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/digitdisp.h"
#include "segments/editor/gotovectordialog.h"
#include "segments/editor/paramedit.h"
#include "segments/editor/patternedit.h"
#include "segments/editor/vectortracedialogs.h"
#include "segments/filepickdialog.h"
#include "segmentkit.h"
#include "segments/vyrsegmentpool.h"
#include "sequences/blockbranchtip.h"
#include "sequences/branchtabledlg.h"
#include "sequences/branchtip.h"
#include "sequences/csequence.h"
#include "sequences/loopgrid/loopgridcells.h"
#include "sequences/loopgrid/loopgridmanager.h"
#include "sequences/loopgrid/loopgridtitles.h"
#include "loopgridwin/loopgrideditwin.h"
#include "../../../tests/core/sequences/blockdialogscript.h"
#include "../../../tests/core/sequences/loopdialogscript.h"
#include "../../../tests/core/sequences/runmodebuttons.h"
#include "../../../tests/core/sequences/segmentdialogscript.h"
#include "../../../tests/core/sequences/waveformwindow.h"

namespace {

constexpr long kLength = 80;

// The name typed into the file picker that opens next, confirmed.
std::string pickedName;

// Confirms the delete dialog that is open.
void ConfirmDelete(void*) {
  for (NDWin* opened : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<DataeditDeleteDialog*>(opened)) {
      dialog->HitPButOK();
      return;
    }
}

void PickName(void*) {
  for (NDWin* opened : NDTopLevelWindows()) {
    auto* picker = dynamic_cast<FilepickFilePick*>(opened);
    if (!picker || !picker->IsProcessing()) continue;
    dynamic_cast<NDSTEd*>(picker->GetNamedWgt("STEdFilename"))->SetText(pickedName.c_str());
    picker->HitBOk();
    return;
  }
}

bool goToOpened = false;

// Goes to vector 0x40 in the go-to-vector dialog that is open.
void GoToVector(void*) {
  for (NDWin* opened : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<DataeditGoToVectorDialog*>(opened)) {
      goToOpened = true;
      dynamic_cast<NDSTEd*>(dialog->GetNamedWgt("STEdVector"))->SetText("40");
      dialog->HitPButOK();
      return;
    }
}

std::string Block() { return "(BLOCK,0,80,0,'00',(),PAUSE,0,0,PAUSE,0,0)"; }

}  // namespace

// Two output ports of 8 terminals and three blocks of 80 vectors, blocks 2 and 3 in a loop of
// 4 iterations; cells: block 1 a pattern on port 1 and PAUSE on port 2, block 2 a pseudo-random
// segment on port 2, block 3 a pattern on port 2.
class LoopGridEditWinTest : public SegmentKitTest {
protected:
  void SetUp() override {
    SegmentKitTest::SetUp();
    LoopGridEditWin::Register();
    panelcore::RegisterWindows();
    ASSERT_EQ(0, VYRSettingProfile::Read(conditions)) << Messages(conditions);
    CPortInfo::End();
    CSequence::RegisterNeighbours();
    CPortInfo::Init();
    sequence = CPortInfo::GetSequence();
    ASSERT_NE(nullptr, sequence);
    ASSERT_EQ(0, CSequence::InitNumLoopLevels(conditions)) << Messages(conditions);
    ASSERT_EQ(0, CPortInfo::DeletePorts("PDAT", conditions)) << Messages(conditions);
    ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "OUTPUT_PORT", CONN_ELECTRICAL, 8, "GenA", conditions));
    ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "OUTPUT_PORT", CONN_ELECTRICAL, 8, "GenB", conditions));
    std::string events = "(3.0";
    for (int e = 0; e < 10; ++e) events += ",(,0,(('x','xxxxxxxx','xx',IGNORE)))";
    Send(":SGEN:GLOB:SEQ:EVEN " + events + ")");
    Send(":SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(SEQ," + Block() + ",'',(LOOP1,0,4,'00',(SEQ," + Block() + ",''," +
         Block() + ")))))");
    ASSERT_EQ(0, sequence->ReadSequence(conditions, 1)) << Messages(conditions);
    patternA = MakeSegment("LGRIDA", "01", 8, kLength);
    patternB = MakeSegment("LGRIDB", "01", 8, kLength);
    generated = MakeGenerated("LocalSegments/LGRIDPRBS", 2);
    ASSERT_EQ(0, sequence->SetSegment(1, 1, Dstring("LGRIDA"), conditions, SeqSegNamed)) << Messages(conditions);
    ASSERT_EQ(0, sequence->SetSegment(2, 2, Dstring("LGRIDPRBS"), conditions, SeqSegNamed)) << Messages(conditions);
    ASSERT_EQ(0, sequence->SetSegment(3, 2, Dstring("LGRIDB"), conditions, SeqSegNamed)) << Messages(conditions);
  }
  void TearDown() override {
    CloseWindow();
    EXPECT_EQ(0, CPortInfo::DeletePorts("PDAT", conditions)) << Messages(conditions);
    CSequence::EndNumLoopLevels();
    CSequence::ClearClipboard();
    CPortInfo::End();
    CPortInfo::SetSequenceEntryPoints({});
    CPortInfo::Init();
    panelcore::UnregisterWindows();
    SegmentKitTest::TearDown();
  }
  void Send(const std::string& tail) {
    Dstring answer;
    EXPECT_EQ(0, FrontdeskInst::Call(Cmd(tail.c_str()), answer, conditions)) << tail << "\n" << Messages(conditions);
  }
  // The name the sequence stores: the part after the directory.
  static Dstring PlainName(const Dstring& path) {
    const std::string text = path.c_str();
    return Dstring(text.substr(text.find('/') + 1).c_str());
  }
  // Closes the window without questions (its segments are released).
  void CloseWindow() {
    if (window && !window->IsTerminated()) window->Terminate();
    delete window;
    window = nullptr;
    grid = nullptr;
  }
  // Types "1" into the pattern cell of the block and port, which becomes modified.
  void TypeOne(long block, long port) {
    auto* pattern = dynamic_cast<PatternEdit*>(grid->GetSegmentEdit(block, port));
    ASSERT_NE(nullptr, pattern);
    pattern->SetFocus();
    NDEventRec event;
    event.code = display::event_code::kKeyDown;
    event.win = window;
    event.ch = '1';
    NDEvent::DefDispatch(pattern, display::event_code::kKeyDown, &event);
    ASSERT_EQ(1u, grid->IsDirty(block, port));
  }
  // The window through the registry's row, shown.
  void Open() {
    window = dynamic_cast<LoopGridEditWin*>(NDTools::CreateWinByName("LoopGridEdit.Win", nullptr, 0, nullptr));
    ASSERT_NE(nullptr, window);
    window->Show();
    NDEvent::ProcessPending();
    grid = window->GetGrid();
    ASSERT_NE(nullptr, grid);
  }

  ConditionList conditions;
  CSequence* sequence = nullptr;
  LoopGridEditWin* window = nullptr;
  LoopGridManager* grid = nullptr;
  Dstring patternA, patternB, generated;
};

TEST_F(LoopGridEditWinTest, EveryCellShowsItsBlocksSegmentOnItsPort) {
  Open();
  ASSERT_EQ(2, grid->GetNumPorts());
  ASSERT_EQ(3, grid->GetNumBlocks());
  EXPECT_NE(nullptr, dynamic_cast<PatternEdit*>(grid->GetSegmentEdit(1, 1)));
  EXPECT_NE(nullptr, dynamic_cast<SpecialSegmentEdit*>(grid->GetSegmentEdit(1, 2)));
  EXPECT_NE(nullptr, dynamic_cast<ParamEdit*>(grid->GetSegmentEdit(2, 2)));
  EXPECT_NE(nullptr, dynamic_cast<PatternEdit*>(grid->GetSegmentEdit(3, 2)));
  EXPECT_STREQ("LGRIDA", grid->GetSegmentLabel(1, 1)->GetText());
  EXPECT_STREQ("PAUSE", grid->GetSegmentLabel(1, 2)->GetText());
  EXPECT_STREQ("PAUSE", static_cast<SpecialSegmentEdit*>(grid->GetSegmentEdit(1, 2))->GetText().c_str());
  EXPECT_STREQ("GenA (OUT)", grid->Port(1).Label->GetNameLabel()->GetText());
  EXPECT_STREQ("GenB (OUT)", grid->Port(2).Label->GetNameLabel()->GetText());
  EXPECT_STREQ("2:", grid->Port(2).Label->GetNamedWgt("TAreaPortNumber")->GetLabel());
  EXPECT_STREQ("3:", grid->Block(3).Label->GetNamedWgt("TAreaBlockNumber")->GetLabel());
  // Each port of 8 terminals in binary makes 8 digits; each block shows 80 vectors.
  long count = 0;
  ASSERT_EQ(0, grid->GetNumDigits(2, count, conditions)) << Messages(conditions);
  EXPECT_EQ(8, count);
  ASSERT_EQ(0, grid->GetNumVectors(3, count, conditions)) << Messages(conditions);
  EXPECT_EQ(kLength, count);
  // The loop of level 1 runs over blocks 2 and 3 and shows its count on block 3.
  EXPECT_STREQ("", grid->Block(2).LoopPanels[0]->GetIterationsText());
  EXPECT_STREQ("4", grid->Block(3).LoopPanels[0]->GetIterationsText());
  EXPECT_STREQ("INF", grid->Block(3).LoopPanels[4]->GetIterationsText());
  // Only the first two blocks have a splitter under them, only port 1 one at its right edge.
  EXPECT_NE(nullptr, grid->Block(2).Splitter);
  EXPECT_EQ(nullptr, grid->Block(3).Splitter);
  EXPECT_NE(nullptr, grid->Port(1).Splitter);
  EXPECT_EQ(nullptr, grid->Port(2).Splitter);
}

TEST_F(LoopGridEditWinTest, TheGridFollowsSegmentAndBlockChangesOfTheModel) {
  Open();
  ASSERT_EQ(0, sequence->SetSegment(1, 2, Dstring(""), conditions, SeqSegPause1)) << Messages(conditions);
  auto* special = dynamic_cast<SpecialSegmentEdit*>(grid->GetSegmentEdit(1, 2));
  ASSERT_NE(nullptr, special);
  EXPECT_STREQ("PAUSE1", special->GetText().c_str());
  ASSERT_EQ(0, sequence->AddBlockAfter(1, conditions)) << Messages(conditions);
  EXPECT_EQ(long(sequence->GetNumBlocks()), grid->GetNumBlocks());
  ASSERT_EQ(0, sequence->SetLabel(1, Dstring("Here"), conditions)) << Messages(conditions);
  EXPECT_STREQ("Here", grid->Block(1).Label->GetLabelLabel()->GetText());
  ASSERT_EQ(0, sequence->SetBlockLength(1, 40, conditions)) << Messages(conditions);
  EXPECT_EQ(40, grid->Block(1).NumVectors);
  EXPECT_LE(grid->Block(1).NumDispVectors, 40);
}

TEST_F(LoopGridEditWinTest, EachKindOfChangeReachesItsHandler) {
  Open();
  // A deleted terminal lowers the digits the port shows to those it still has.
  ASSERT_EQ(8, grid->Port(2).NumDispDigits);
  ASSERT_EQ(0, CPortInfo::DeleteTerm("PDAT", 2, 1, conditions)) << Messages(conditions);
  EXPECT_EQ(7, grid->Port(2).NumDigits);
  EXPECT_EQ(7, grid->Port(2).NumDispDigits);
  // A new count of the loop shows on its last block only.
  ASSERT_EQ(0, sequence->SetNumIterations(3, 1, 9, conditions)) << Messages(conditions);
  EXPECT_STREQ("9", grid->Block(3).LoopPanels[0]->GetIterationsText());
  EXPECT_STREQ("", grid->Block(2).LoopPanels[0]->GetIterationsText());
  // A deleted loop clears the count of its last block.
  ASSERT_EQ(0, sequence->DeleteLoop(3, 1, conditions)) << Messages(conditions);
  EXPECT_STREQ("", grid->Block(3).LoopPanels[0]->GetIterationsText());
  // The port list's "everything changed" builds the grid anew from the model.
  ASSERT_EQ(0, grid->NfyPortInfo(0xffff, conditions)) << Messages(conditions);
  EXPECT_EQ(long(sequence->GetNumBlocks()), grid->GetNumBlocks());
  EXPECT_STREQ("LGRIDA", grid->GetSegmentLabel(1, 1)->GetText());
  EXPECT_STREQ("INF", grid->Block(3).LoopPanels[4]->GetIterationsText());
}

TEST_F(LoopGridEditWinTest, ARowOrColumnSelectionFocusesItsFirstCellAndFormatsKeepTheFocus) {
  Open();
  ASSERT_EQ(0, grid->SetVectorSelection(3, 4, 1, conditions)) << Messages(conditions);
  EXPECT_EQ(3, grid->GetFocusSegmentEditBlock());
  EXPECT_EQ(1, grid->GetFocusSegmentEditPort());
  ASSERT_EQ(0, grid->SetDigitSelection(2, 0, 3, conditions)) << Messages(conditions);
  EXPECT_EQ(1, grid->GetFocusSegmentEditBlock());
  EXPECT_EQ(2, grid->GetFocusSegmentEditPort());
  grid->GetSegmentEdit(3, 2)->SetFocus();
  ASSERT_EQ(0, grid->SetDataFormat(2, DATA_FORMAT_HEX, conditions)) << Messages(conditions);
  ASSERT_EQ(0, grid->SetAddrFormat(ADDR_FORMAT_DEC, conditions)) << Messages(conditions);
  ASSERT_EQ(0, grid->SetDispMode(DIGIT_DISP_CONNECTIONS, conditions)) << Messages(conditions);
  EXPECT_EQ(3, grid->GetFocusSegmentEditBlock());
  EXPECT_EQ(2, grid->GetFocusSegmentEditPort());
}

TEST_F(LoopGridEditWinTest, TheLoopsCountStandsAboveItsTailAndLeavesSightElsewhere) {
  Open();
  const auto label = [this](long block) {
    return grid->Block(block).LoopPanels[0]->GetNamedWgt("VyrTextLabelIterations");
  };
  const auto* tail = dynamic_cast<const NDIcon*>(NDRLib::Find("LoopGridEdit", "IconLoopTail"));
  ASSERT_NE(nullptr, tail);
  ASSERT_NE(nullptr, label(3));
  const NDRect16 panel = grid->Block(3).LoopPanels[0]->GetBox();
  const NDRect16 box = label(3)->GetBox();
  EXPECT_EQ(0, box.ori.x);
  EXPECT_EQ(std::max(0, panel.ext.y - tail->Image().height - box.ext.y - 1), box.ori.y);
  EXPECT_STREQ("4", grid->Block(3).LoopPanels[0]->GetIterationsText());
  // The loop's first block keeps its label out of sight at the right.
  EXPECT_EQ(grid->Block(2).LoopPanels[0]->GetBox().ext.x, label(2)->GetBox().ori.x);
  EXPECT_STREQ("", grid->Block(2).LoopPanels[0]->GetIterationsText());
}

TEST_F(LoopGridEditWinTest, OneScrollMovesEveryBlockAndEveryPort) {
  Open();
  NDSb* master = grid->GetSbSequence();
  ASSERT_NE(nullptr, master);
  ASSERT_TRUE(master->IsVisible()) << "three blocks of 80 vectors do not fit";
  // The end of the master range scrolls every block away from its first vectors.
  const long end = master->GetInfo().max - master->GetInfo().thumb;
  master->SetPos(end, 1);
  EXPECT_EQ(end, grid->GetMasterSequenceOffset());
  long offset = 0;
  for (long b = 1; b <= 3; ++b) {
    ASSERT_EQ(0, grid->GetVectorOffset(b, offset, conditions));
    EXPECT_GT(offset, 0) << "block " << b;
  }
  // Back to the top: every block shows its first vectors again.
  master->SetPos(0, 1);
  for (long b = 1; b <= 3; ++b) {
    ASSERT_EQ(0, grid->GetVectorOffset(b, offset, conditions));
    EXPECT_EQ(0, offset) << "block " << b;
  }
}

// Every box set marks the window for a redraw: a second layout pass over the same grid leaves
// a drawn window clean, and a box moved by hand is put back by the next pass.
TEST_F(LoopGridEditWinTest, ALayoutPassOverAnUnchangedGridSetsNoBox) {
  Open();
  ASSERT_EQ(0, grid->RecalculateSize(conditions)) << Messages(conditions);
  NDEvent::ProcessPending();
  ASSERT_FALSE(window->IsDirty());
  ASSERT_EQ(0, grid->RecalculateSize(conditions)) << Messages(conditions);
  EXPECT_FALSE(window->IsDirty()) << "the pass set a box it already had";
  NDWgt* cell = grid->GetSegmentEdit(2, 1);
  ASSERT_NE(nullptr, cell);
  const NDRect16 placed = cell->GetBox();
  NDRect16 moved = placed;
  ++moved.ori.x;
  cell->SetBox(&moved);
  NDEvent::ProcessPending();
  ASSERT_FALSE(window->IsDirty());
  ASSERT_EQ(0, grid->RecalculateSize(conditions)) << Messages(conditions);
  EXPECT_TRUE(window->IsDirty());
  EXPECT_EQ(placed.ori.x, cell->GetBox().ori.x);
}

TEST_F(LoopGridEditWinTest, ACellThatAnotherClientHoldsBecomesEditableWhenItLetsGo) {
  Dstring otherHandle;
  auto other = OtherClient(otherHandle);
  const Dstring number = OtherOpen(*other, otherHandle, patternB);
  Open();
  auto* locked = dynamic_cast<LockedSegmentEdit*>(grid->GetSegmentEdit(3, 2));
  ASSERT_NE(nullptr, locked) << "the other client has the segment open";
  EXPECT_EQ(1u, grid->IsOk(3, 2));
  Dstring ignored;
  ASSERT_EQ(0, other->Call(":" + otherHandle + ":EDIT:SEGM" + number + ":CLOS", ignored));
  ASSERT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions)) << Messages(conditions);
  auto* pattern = dynamic_cast<PatternEdit*>(grid->GetSegmentEdit(3, 2));
  ASSERT_NE(nullptr, pattern) << "the released segment is edited in the grid";
  EXPECT_EQ(1u, pattern->IsOk());
}

TEST_F(LoopGridEditWinTest, TypingInACellReachesTheSegmentAndClosingAsksToSaveIt) {
  const std::string before = OtherPattern(patternA, 8, 0, 0);
  Open();
  ASSERT_NO_FATAL_FAILURE(TypeOne(1, 1));
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, "LGRIDA has been changed", nd_answer::kYes);
  window->Close();
  EXPECT_TRUE(window->IsTerminated());
  EXPECT_NE(before, OtherPattern(patternA, 8, 0, 0)) << "the typed state was saved";
}

TEST_F(LoopGridEditWinTest, SaveAsStoresThePartAfterTheSlashAndTheFormatsLiveInTheProfile) {
  Open();
  ASSERT_EQ(0, grid->SaveSegmentAs(1, 1, Dstring("LocalSegments\\LGRIDSUB"), conditions)) << Messages(conditions);
  EXPECT_STREQ("LGRIDSUB", sequence->GetSegment(1, 1).c_str());
  EXPECT_STREQ("LGRIDSUB", grid->GetSegmentLabel(1, 1)->GetText());
  ASSERT_EQ(0, grid->SetDataFormat(2, DATA_FORMAT_HEX, conditions)) << Messages(conditions);
  EXPECT_EQ(DIGIT_DISP_DIGITS, grid->GetDispMode());
  unsigned long stored = 9;
  ASSERT_EQ(0, VYRSettingProfile::GetValue("LoopGridEdit.Win@@Port@@2.DataFormat", stored, conditions));
  EXPECT_EQ(0ul, stored);
  ASSERT_EQ(0, VYRSettingProfile::GetValue("LoopGridEdit.Win.DigitDispMode", stored, conditions));
  EXPECT_EQ(0ul, stored);
  long digits = 0;
  ASSERT_EQ(0, grid->GetNumDigits(2, digits, conditions)) << Messages(conditions);
  EXPECT_EQ(2, digits) << "8 terminals make 2 hexadecimal digits";
  ASSERT_EQ(0, grid->SetDispMode(DIGIT_DISP_CONNECTIONS, conditions)) << Messages(conditions);
  for (const char* key : {"LoopGridEdit.Win@@Port@@1.DataFormat", "LoopGridEdit.Win@@Port@@2.DataFormat"}) {
    ASSERT_EQ(0, VYRSettingProfile::GetValue(key, stored, conditions)) << key;
    EXPECT_EQ(1ul, stored) << key;
  }
}

TEST_F(LoopGridEditWinTest, InvertIsRefusedWhenOneSegmentPlaysInTwoSelectedCells) {
  ASSERT_EQ(0, sequence->SetSegment(2, 1, Dstring("LGRIDA"), conditions, SeqSegNamed)) << Messages(conditions);
  const std::string before = OtherPattern(patternA, 8, 0, 1);
  Open();
  SegmentEdit* first = grid->GetSegmentEdit(1, 1);
  SegmentEdit* second = grid->GetSegmentEdit(2, 1);
  ASSERT_EQ(0, first->NfySetSelection(0, 0, 1, 7, conditions)) << Messages(conditions);
  ASSERT_EQ(0, second->NfySetSelection(0, 0, 1, 7, conditions)) << Messages(conditions);
  EXPECT_EQ(0u, grid->IsInvertPossible()) << "the segment would be inverted twice";
  EXPECT_EQ(0u, grid->IsCopyPossible()) << "two cells hold a selection";
  EXPECT_EQ(1ul, grid->NfyGetMenuItemState(806));
  ASSERT_EQ(0, second->NfyResetSelection(conditions));
  EXPECT_EQ(1u, grid->IsInvertPossible());
  EXPECT_EQ(2ul, grid->NfyGetMenuItemState(806));
  EXPECT_EQ(1u, grid->NfyItemHit(806));
  ASSERT_EQ(0, grid->SaveSegment(1, 1, conditions)) << Messages(conditions);
  CloseWindow();
  EXPECT_NE(before, OtherPattern(patternA, 8, 0, 1)) << "the two selected vectors were inverted";
}

TEST_F(LoopGridEditWinTest, CopyInOneCellPastesInAnotherThroughTheServersClipboard) {
  Open();
  auto* source = dynamic_cast<PatternEdit*>(grid->GetSegmentEdit(1, 1));
  auto* target = dynamic_cast<PatternEdit*>(grid->GetSegmentEdit(3, 2));
  ASSERT_NE(nullptr, source);
  ASSERT_NE(nullptr, target);
  ASSERT_EQ(0, grid->SetSelection(1, 1, 0, 0, 1, 7, conditions)) << Messages(conditions);
  ASSERT_EQ(0, grid->ModifyInvert(conditions)) << Messages(conditions);
  ASSERT_EQ(0, grid->SetSelection(1, 1, 0, 0, 1, 7, conditions)) << Messages(conditions);
  EXPECT_EQ(1u, grid->IsCopyPossible());
  ASSERT_EQ(0, grid->ModifyCopy(conditions)) << Messages(conditions);
  target->SetFocus();
  // The focus events settle before the paste, whose firmware block may run the event loop.
  NDEvent::ProcessPending();
  long focusBlock = 0, focusPort = 0;
  grid->QueryFocusSegmentEdit(focusBlock, focusPort);
  ASSERT_EQ(3, focusBlock) << "the paste goes to the focused cell";
  ASSERT_EQ(2, focusPort);
  EXPECT_EQ(2ul, grid->NfyGetMenuItemState(203));
  ASSERT_EQ(0, grid->ModifyPaste(conditions)) << Messages(conditions);
  ASSERT_EQ(0, grid->SaveSegment(1, 1, conditions)) << Messages(conditions);
  ASSERT_EQ(0, grid->SaveSegment(3, 2, conditions)) << Messages(conditions);
  CloseWindow();
  EXPECT_NE(OtherPattern(patternA, 8, 2, 3), OtherPattern(patternA, 8, 0, 1)) << "vectors 0 and 1 inverted";
  EXPECT_EQ(OtherPattern(patternA, 8, 0, 1), OtherPattern(patternB, 8, 0, 1));
}

TEST_F(LoopGridEditWinTest, SaveItemsNeedTheFocusInANamedSegmentsCell) {
  Open();
  EXPECT_EQ(1ul, grid->NfyGetMenuItemState(105)) << "no cell has the focus";
  grid->GetSegmentEdit(1, 2)->SetFocus();
  EXPECT_EQ(1ul, grid->NfyGetMenuItemState(105)) << "PAUSE is no named segment";
  EXPECT_EQ(5ul, grid->NfyGetMenuItemState(306)) << "binary, disabled outside display mode 0";
  grid->GetSegmentLabel(1, 1)->SetFocus();
  EXPECT_EQ(2ul, grid->NfyGetMenuItemState(105));
  EXPECT_EQ(1ul, grid->NfyGetMenuItemState(104)) << "nothing changed yet";
  EXPECT_EQ(6ul, grid->NfyGetMenuItemState(321)) << "display mode 2 at the start";
}

TEST_F(LoopGridEditWinTest, TheSegmentMenuOffersTheSpecialSegmentsOfAnOutputPort) {
  Open();
  Dstring configuration;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:CONF?"), configuration, conditions)) << Messages(conditions);
  const std::string word = configuration.c_str();
  const bool compare = word.rfind("\"ECAP", 0) == 0 || word.rfind("\"CCAP", 0) == 0;
  const bool expected = compare || word.rfind("\"ECO", 0) == 0;
  SegmentLabel* label = grid->GetSegmentLabel(1, 1);
  EXPECT_EQ(18ul, label->NfyGetMenuItemState(34));
  EXPECT_EQ(33ul, label->NfyGetMenuItemState(35));
  EXPECT_EQ(33ul, label->NfyGetMenuItemState(36));
  EXPECT_EQ(word.rfind("\"CAPT", 0) == 0 ? 18ul : 33ul, label->NfyGetMenuItemState(37));
  EXPECT_EQ(expected ? 18ul : 33ul, label->NfyGetMenuItemState(38));
  EXPECT_EQ(compare ? 18ul : 33ul, label->NfyGetMenuItemState(40));
  EXPECT_EQ(expected ? 18ul : 33ul, label->NfyGetMenuItemState(101));
  EXPECT_EQ(0ul, label->NfyGetMenuItemState(103));
  // PAUSE in place of the pattern: the cell gets the special widget.
  EXPECT_EQ(1u, label->NfyItemHit(34));
  EXPECT_EQ(SeqSegPause, sequence->GetType(1, 1));
  auto* special = dynamic_cast<SpecialSegmentEdit*>(grid->GetSegmentEdit(1, 1));
  ASSERT_NE(nullptr, special);
  EXPECT_STREQ("PAUSE", special->GetText().c_str());
  EXPECT_STREQ("PAUSE", grid->GetSegmentLabel(1, 1)->GetText());
}

// An input port's cell offers only the two pauses of a generator and the new and chosen segment.
TEST_F(LoopGridEditWinTest, TheSegmentMenuOfAnInputPortOffersItsPausesAndSegments) {
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 8, "GenIn", conditions)) << Messages(conditions);
  Open();
  ASSERT_EQ(3, grid->GetNumPorts());
  SegmentLabel* label = grid->GetSegmentLabel(1, 3);
  ASSERT_NE(nullptr, label);
  const struct Case {
    unsigned short id;
    unsigned long state;
  } cases[] = {{34, 33}, {35, 18}, {36, 18}, {37, 33}, {38, 33}, {39, 33}, {40, 33}, {101, 18}, {102, 18}, {103, 0}};
  for (const Case& c : cases) EXPECT_EQ(c.state, label->NfyGetMenuItemState(c.id)) << "item " << c.id;
  EXPECT_EQ(1u, label->NfyItemHit(36));
  EXPECT_EQ(unsigned(SeqSegPause1), sequence->GetType(1, 3)) << "the second pause item";
  EXPECT_EQ(1u, label->NfyItemHit(37));
  EXPECT_EQ(unsigned(SeqSegPause1), sequence->GetType(1, 3)) << "a hidden item changes nothing";
}

// A connected port multiplexing by 2 beside an unconnected one (which counts 1): the grid's
// largest factor is 2, the unconnected port shows each of its vectors on two rows, and a row
// selection covers two vectors of the factor-2 port.
TEST_F(LoopGridEditWinTest, TheLargestMultiplexingFactorSetsTheRowsOfAVector) {
  ChanList analyzer;
  analyzer.Append(1, 3, 1, nullptr);
  ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 1, analyzer, conditions)) << Messages(conditions);
  Open();
  EXPECT_EQ(1.0, grid->GetMaxMux());
  VyrParamDs* mux = Dte::AllocDsByName(Dstring(":") + FrontdeskInst::GetAppHandle() + ":SGEN:PDAT1:MUX", 0);
  ASSERT_NE(nullptr, mux);
  ASSERT_EQ(0, mux->SetStrValue("2", conditions)) << Messages(conditions);
  ASSERT_EQ(0, Dte::Update(conditions)) << Messages(conditions);
  EXPECT_EQ(2.0, grid->GetMaxMux());
  EXPECT_EQ(1, grid->GetDYMultiplier(1));
  EXPECT_EQ(2, grid->GetDYMultiplier(2)) << "unconnected: factor 1";
  EXPECT_EQ(2, grid->GetDYMultiplier(0));
  // Grid rows 3 to 5 are the factor-2 port's vectors 6 to 11 and the other port's 3 to 5.
  const struct Case {
    long block, port, first, last;
  } cases[] = {{1, 1, 6, 11}, {3, 2, 3, 5}};
  for (const Case& c : cases) {
    ASSERT_EQ(0, grid->SetSelection(c.block, c.port, 5, 0, 3, 0, conditions)) << Messages(conditions);
    auto* pattern = dynamic_cast<PatternEdit*>(grid->GetSegmentEdit(c.block, c.port));
    ASSERT_NE(nullptr, pattern) << c.port;
    ASSERT_NE(nullptr, pattern->GetSelection()) << c.port;
    EXPECT_EQ(c.first, pattern->GetSelection()->GetStartVector()) << c.port;
    EXPECT_EQ(c.last, pattern->GetSelection()->GetEndVector()) << c.port;
  }
  Dte::FreeDs(mux);
}

// A new segment of a cell is proposed under the port's name in capitals, the block and the port
// number, and the cell plays it.
// Both ports connected, at the factors the demonstration hardware takes (1, 2 and 4): the
// largest sets the address column's rows, each port takes the largest over its own.
TEST_F(LoopGridEditWinTest, TheLargestFactorOfTheConnectedPortsSetsEveryMultiplier) {
  for (long port = 1; port <= 2; ++port) {
    ChanList analyzer;
    analyzer.Append(1, 3, port, nullptr);
    ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", port, 1, analyzer, conditions)) << Messages(conditions);
  }
  Open();
  const std::string base = ":" + std::string(FrontdeskInst::GetAppHandle().c_str()) + ":SGEN:PDAT";
  VyrParamDs* first = Dte::AllocDsByName(Dstring((base + "1:MUX").c_str()), 0);
  VyrParamDs* second = Dte::AllocDsByName(Dstring((base + "2:MUX").c_str()), 0);
  ASSERT_NE(nullptr, first);
  ASSERT_NE(nullptr, second);
  const struct Case {
    const char *first, *second;
    double max;
    short dyFirst, dySecond, dyAddress;
  } cases[] = {{"4", "1", 4, 1, 4, 4}, {"4", "2", 4, 1, 2, 4}, {"2", "4", 4, 2, 1, 4}, {"2", "2", 2, 1, 1, 2},
               {"1", "1", 1, 1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " and " + c.second);
    ASSERT_EQ(0, first->SetStrValue(c.first, conditions)) << Messages(conditions);
    ASSERT_EQ(0, second->SetStrValue(c.second, conditions)) << Messages(conditions);
    ASSERT_EQ(0, Dte::Update(conditions)) << Messages(conditions);
    EXPECT_EQ(c.max, grid->GetMaxMux());
    EXPECT_EQ(c.dyFirst, grid->GetDYMultiplier(1));
    EXPECT_EQ(c.dySecond, grid->GetDYMultiplier(2));
    EXPECT_EQ(c.dyAddress, grid->GetDYMultiplier(0));
  }
  Dte::FreeDs(first);
  Dte::FreeDs(second);
}

TEST_F(LoopGridEditWinTest, ANewSegmentIsNamedAfterItsPortBlockAndPortNumber) {
  ASSERT_EQ(0, CPortInfo::RenamePort("PDAT", 2, "Pdat", conditions)) << Messages(conditions);
  ChanList analyzer;
  analyzer.Append(1, 3, 1, nullptr);
  ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 2, 1, analyzer, conditions)) << Messages(conditions);
  Open();
  NDEvent::StartCBackAlarm(AcceptSegmentProperties, nullptr, 10);
  ASSERT_EQ(1u, grid->GetSegmentLabel(3, 2)->NfyItemHit(101));
  EXPECT_STREQ("PDAT3.2", sequence->GetSegment(3, 2).c_str());
  EXPECT_STREQ("PDAT3.2", grid->GetSegmentLabel(3, 2)->GetText());
  unsigned exists = 0;
  ASSERT_EQ(0, VyrSegmentPool::Exists(Dstring("LocalSegments/PDAT3.2"), exists, conditions)) << Messages(conditions);
  EXPECT_EQ(1u, exists);
  CloseWindow();
  Send(":EDIT:SEGM1:DEL \"LocalSegments/PDAT3.2\"");
}

TEST_F(LoopGridEditWinTest, TheFocusedBlockTitleAnswersTheBlockMenuFirst) {
  Open();
  grid->Block(2).Label->SetFocus();
  EXPECT_EQ(18ul, grid->NfyGetMenuItemState(201)) << "cut: three blocks";
  EXPECT_EQ(18ul, grid->NfyGetMenuItemState(241)) << "trigger on: the block has none";
  EXPECT_EQ(33ul, grid->NfyGetMenuItemState(242));
  EXPECT_EQ(17ul, grid->NfyGetMenuItemState(204)) << "nothing copied";
  EXPECT_EQ(1ul, grid->NfyGetMenuItemState(105)) << "save as needs a segment cell in focus";
  EXPECT_EQ(1u, grid->NfyItemHit(250));
  EXPECT_STREQ("START", sequence->GetLabel(2).c_str());
  EXPECT_STREQ("START", grid->Block(2).Label->GetLabelLabel()->GetText());
  grid->Block(2).Label->SetFocus();
  EXPECT_EQ(1u, grid->NfyItemHit(261));
  EXPECT_EQ(4, grid->GetNumBlocks());
  EXPECT_NE(nullptr, grid->GetSegmentEdit(3, 1)) << "the new block 3 has its cells";
}

TEST_F(LoopGridEditWinTest, TheLoopMenuFollowsTheLoopOfItsPanel) {
  Open();
  const struct Case {
    long block, level;
    unsigned long newLoop, remove, triggerOn, triggerOff, properties;
  } cases[] = {
      {1, 1, 18, 17, 17, 17, 33},  // no loop
      {2, 1, 33, 18, 17, 17, 18},  // first block of the level-1 loop, whose trigger five levels lock
      {3, 1, 33, 18, 17, 17, 18},  // its last block
      {1, 5, 33, 18, 18, 17, 18},  // the endless loop of level 5, trigger off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("block " + std::to_string(c.block) + " level " + std::to_string(c.level));
    LoopPanel* panel = grid->Block(c.block).LoopPanels[std::size_t(c.level - 1)];
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(c.newLoop, panel->NfyGetMenuItemState(64));
    EXPECT_EQ(c.remove, panel->NfyGetMenuItemState(66));
    EXPECT_EQ(c.triggerOn, panel->NfyGetMenuItemState(241));
    EXPECT_EQ(c.triggerOff, panel->NfyGetMenuItemState(242));
    EXPECT_EQ(c.properties, panel->NfyGetMenuItemState(299));
  }
  // Through the grid, the focused loop panel answers.
  grid->Block(1).LoopPanels[0]->SetFocus();
  EXPECT_EQ(18ul, grid->NfyGetMenuItemState(64));
}

TEST_F(LoopGridEditWinTest, LoopsAreMadeEditedTriggeredAndDeletedFromTheLoopMenu) {
  Open();
  LoopPanel* panel = grid->Block(1).LoopPanels[1];
  IterationsTyped() = "3";
  NDEvent::StartCBackAlarm(AcceptLoop, nullptr, 10);
  ASSERT_EQ(1u, panel->NfyItemHit(64));
  EXPECT_EQ(LoopOnly, sequence->GetLoopStatus(1, 2));
  EXPECT_EQ(3u, sequence->GetNumIterations(1, 2));
  EXPECT_STREQ("3", grid->Block(1).LoopPanels[1]->GetIterationsText());
  IterationsTyped() = "7";
  NDEvent::StartCBackAlarm(AcceptLoop, nullptr, 10);
  ASSERT_EQ(1u, grid->Block(1).LoopPanels[1]->NfyItemHit(299));
  EXPECT_EQ(7u, sequence->GetNumIterations(1, 2));
  Dstring handle;
  auto other = OtherClient(handle);
  Dstring text;
  ASSERT_EQ(0, other->Call(":" + handle + ":SGEN:GLOB:SEQ?", text));
  EXPECT_NE(std::string::npos, std::string(text.c_str()).find("LOOP2,0,7,")) << text.c_str();
  // The trigger of the endless loop: on asks for the trigger output's mode, off does not.
  alerts_.Expect(NDAlrtRequest::Kind::Question, "SEQ?", nd_answer::kNo);
  ASSERT_EQ(1u, grid->Block(1).LoopPanels[4]->NfyItemHit(241));
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(1u, sequence->GetLoopTrigger(1, 5));
  EXPECT_EQ(18ul, grid->Block(1).LoopPanels[4]->NfyGetMenuItemState(242));
  ASSERT_EQ(1u, grid->Block(1).LoopPanels[4]->NfyItemHit(242));
  EXPECT_EQ(0u, sequence->GetLoopTrigger(1, 5));
  ASSERT_EQ(1u, grid->Block(1).LoopPanels[1]->NfyItemHit(66));
  EXPECT_EQ(LoopNone, sequence->GetLoopStatus(1, 2));
  EXPECT_STREQ("", grid->Block(1).LoopPanels[1]->GetIterationsText());
  EXPECT_EQ(0u, panel->NfyItemHit(65)) << "not an item of the grid's loop menu";
}

TEST_F(LoopGridEditWinTest, ALoopIsSpannedByADragAndMovedToAnotherLevelWithOneTextEach) {
  Open();
  auto loopPanel = [this](long block, long level) { return grid->Block(block).LoopPanels[std::size_t(level - 1)]; };
  // From block 1 over blocks 2 and 3 on level 2: a new loop of three blocks, twice round.
  Mark();
  ASSERT_EQ(0, loopPanel(1, 2)->DragLoop({loopPanel(2, 2), loopPanel(3, 2)}, conditions)) << Messages(conditions);
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:SEQ (")) << LogSinceMark();
  EXPECT_EQ(LoopFirst, sequence->GetLoopStatus(1, 2));
  EXPECT_EQ(3u, sequence->GetLoopLength(1, 2));
  EXPECT_EQ(2u, sequence->GetNumIterations(1, 2));
  EXPECT_STREQ("2", loopPanel(3, 2)->GetIterationsText());
  // Pressing on its first block without reaching another panel writes nothing.
  Mark();
  ASSERT_EQ(0, loopPanel(1, 2)->DragLoop({loopPanel(1, 2)}, conditions)) << Messages(conditions);
  EXPECT_EQ(0, CountInLog(":SGEN:GLOB:SEQ (")) << LogSinceMark();
  // Inside the level-5 loop's middle nothing happens.
  EXPECT_EQ(-20, loopPanel(2, 5)->DragLoop({loopPanel(3, 3)}, conditions));
  // The last block dragged across to level 3, passing block 2 there, which would cut the level-1
  // loop of blocks 2 and 3: that step is refused and the loop before it put back, the drag goes
  // on and the first block stays its fixed end.
  Mark();
  ASSERT_EQ(0, loopPanel(3, 2)->DragLoop({loopPanel(2, 3), loopPanel(3, 3)}, conditions)) << Messages(conditions);
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:SEQ (")) << LogSinceMark();
  EXPECT_EQ(LoopNone, sequence->GetLoopStatus(1, 2));
  EXPECT_EQ(LoopFirst, sequence->GetLoopStatus(1, 3));
  EXPECT_EQ(3u, sequence->GetLoopLength(1, 3));
  EXPECT_STREQ("2", loopPanel(3, 3)->GetIterationsText());
  EXPECT_STREQ("", loopPanel(3, 2)->GetIterationsText());
}

TEST_F(LoopGridEditWinTest, SaveAsWithoutANameLetsTheUserPickIt) {
  Open();
  pickedName = "LGRIDPICKED";
  NDEvent::StartCBackAlarm(PickName, nullptr, 10);
  ASSERT_EQ(0, grid->SaveSegmentAs(1, 1, Dstring(""), conditions)) << Messages(conditions);
  EXPECT_STREQ("LGRIDPICKED", sequence->GetSegment(1, 1).c_str());
  EXPECT_NE(nullptr, dynamic_cast<PatternEdit*>(grid->GetSegmentEdit(1, 1)));
}

TEST_F(LoopGridEditWinTest, PortsFollowThePortListWithTheirMultiplexingSources) {
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 4, "GenC", conditions)) << Messages(conditions);
  Open();
  ASSERT_EQ(3, grid->GetNumPorts());
  EXPECT_STREQ("GenC (IN)", grid->Port(3).Label->GetNameLabel()->GetText());
  EXPECT_EQ(1.0, grid->GetMaxMux()) << "no port is connected";
  EXPECT_EQ(1, grid->GetDYMultiplier(0));
  ASSERT_EQ(0, CPortInfo::DeletePort("PDAT", 1, conditions)) << Messages(conditions);
  ASSERT_EQ(2, grid->GetNumPorts());
  EXPECT_STREQ("GenB (OUT)", grid->Port(1).Label->GetNameLabel()->GetText());
  EXPECT_STREQ("GenC (IN)", grid->Port(2).Label->GetNameLabel()->GetText());
  EXPECT_STREQ("2:", grid->Port(2).Label->GetNamedWgt("TAreaPortNumber")->GetLabel()) << "renumbered";
  for (long p = 1; p <= 2; ++p) {
    ASSERT_NE(nullptr, grid->Port(p).MuxDs);
    const std::string header = grid->Port(p).MuxDs->GetProgramHeader().c_str();
    EXPECT_NE(std::string::npos, header.find(":SGEN:PDAT" + std::to_string(p) + ":MUX")) << header;
  }
  EXPECT_EQ(nullptr, grid->Port(2).Splitter) << "the last port has no splitter";
  ASSERT_EQ(0, CPortInfo::RenamePort("PDAT", 2, "Renamed", conditions)) << Messages(conditions);
  EXPECT_STREQ("Renamed (IN)", grid->Port(2).Label->GetNameLabel()->GetText());
}

// A port of one terminal has one digit, far narrower than its title and its segments' names:
// its column is as wide as those texts, so that none of them is cut, and the next port's
// column begins where it ends.
TEST_F(LoopGridEditWinTest, APortOfOneDigitIsAsWideAsItsTitleAndSegmentNames) {
  ASSERT_EQ(0, CPortInfo::DeletePorts("PDAT", conditions)) << Messages(conditions);
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 1, "TX", conditions)) << Messages(conditions);
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "OUTPUT_PORT", CONN_ELECTRICAL, 8, "GenB", conditions)) << Messages(conditions);
  Open();
  ASSERT_EQ(2, grid->GetNumPorts());
  const auto textWidth = [](const VyrTextLabel* label) {
    const display::Font& face = label->GetFont() ? label->GetFont()->Face() : display::FontEngine::Instance().Default();
    return face.TextWidth(label->GetText());
  };
  const PortContainer& first = grid->Port(1);
  ASSERT_NE(nullptr, first.Label);
  ASSERT_NE(nullptr, first.Digits);
  const VyrTextLabel* name = first.Label->GetNameLabel();
  ASSERT_NE(nullptr, name);
  EXPECT_STREQ("TX (IN)", name->GetText());
  const int column = first.Digits->GetBox().ext.x;
  EXPECT_GT(column, grid->WidthFromNumDigits(1)) << "one digit alone";
  EXPECT_GE(first.Label->GetBox().ext.x, name->GetBox().ori.x + textWidth(name)) << "the title's name";
  EXPECT_EQ(column, first.Label->GetBox().ext.x);
  for (long b = 1; b <= grid->GetNumBlocks(); ++b) {
    const SegmentLabel* label = grid->GetSegmentLabel(b, 1);
    ASSERT_NE(nullptr, label) << b;
    EXPECT_GE(label->GetBox().ext.x, textWidth(label)) << label->GetText() << " in block " << b;
    EXPECT_EQ(column, grid->GetSegmentEdit(b, 1)->GetBox().ext.x) << b;
  }
  EXPECT_EQ(first.Digits->GetBox().ori.x + column, grid->Port(2).Digits->GetBox().ori.x);
  EXPECT_EQ(first.Label->GetBox().ori.x + column, grid->Port(2).Label->GetBox().ori.x);
}

TEST_F(LoopGridEditWinTest, FillIsOfferedOverCellsOfDifferentCodingsThatShareStates) {
  // "01" and "0IX1" share 0 and 1 (the server makes no coding without them).
  const Dstring other = MakeSegment("LGRIDFILL", "0IX1", 8, kLength);
  ASSERT_EQ(0, sequence->SetSegment(3, 2, PlainName(other), conditions, SeqSegNamed)) << Messages(conditions);
  Open();
  EXPECT_EQ(1ul, grid->NfyGetMenuItemState(801)) << "nothing selected";
  ASSERT_EQ(0, grid->GetSegmentEdit(1, 1)->NfySetSelection(0, 0, 1, 7, conditions)) << Messages(conditions);
  ASSERT_EQ(0, grid->GetSegmentEdit(3, 2)->NfySetSelection(0, 0, 1, 7, conditions)) << Messages(conditions);
  EXPECT_EQ(2ul, grid->NfyGetMenuItemState(801));
}

TEST_F(LoopGridEditWinTest, DeleteInOneCellProposesTheSmallerSideOfItsSelection) {
  Open();
  EXPECT_EQ(1ul, grid->NfyGetMenuItemState(221)) << "nothing selected, no cell in focus";
  grid->GetSegmentEdit(1, 1)->SetFocus();
  // Three traces by ten vectors: the traces are deleted.
  ASSERT_EQ(0, grid->SetSelection(1, 1, 0, 0, 9, 2, conditions)) << Messages(conditions);
  EXPECT_EQ(2ul, grid->NfyGetMenuItemState(221));
  NDEvent::StartCBackAlarm(ConfirmDelete, nullptr, 10);
  ASSERT_EQ(0, grid->ModifyDelete(conditions)) << Messages(conditions);
  long digits = 0;
  ASSERT_EQ(0, grid->GetSegmentEdit(1, 1)->GetNumDigits(digits, conditions)) << Messages(conditions);
  EXPECT_EQ(5, digits);
}

// The block title's menu is the sequence editor's block menu, enabled in every system state.
TEST_F(LoopGridEditWinTest, TheBlockTitleOffersTheWholeBlockMenu) {
  WavewinWaveWin::Register();
  panelcore::RegisterWindows();
  Open();
  BlockLabel* title = grid->Block(2).Label;
  const Dstring level = VYREnvironment::GetEnv(VYRKESSUSERLEVEL);
  VYREnvironment::SetEnv(VYRKESSUSERLEVEL, "Customer");
  const struct Case {
    unsigned short id;
    unsigned long state;
  } cases[] = {
      {244, 18},  // module events: the demonstration system has a central clock module
      {245, 18}, {299, 18}, {247, 18}, {248, 33}, {249, 18},  // synchronisation is available
      {270, 33}, {271, 33},                                   // measurement start: R&D only
      {410, 18},                                              // the waveform window offers block 2
      {251, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.state, title->NfyGetMenuItemState(c.id)) << "item " << c.id;
  VYREnvironment::SetEnv(VYRKESSUSERLEVEL, "R&D");
  EXPECT_EQ(18ul, title->NfyGetMenuItemState(270));
  EXPECT_EQ(33ul, title->NfyGetMenuItemState(271));
  EXPECT_EQ(1u, title->NfyItemHit(270));
  EXPECT_EQ(1ul, sequence->GetBlockMeasurementStart(2));
  EXPECT_TRUE(title->GetNamedWgt("IAreaMeasure")->IsVisible());
  EXPECT_EQ(33ul, title->NfyGetMenuItemState(270));
  EXPECT_EQ(18ul, title->NfyGetMenuItemState(271));
  VYREnvironment::SetEnv(VYRKESSUSERLEVEL, level);
  // Synchronisation on, then the branch table asks first and a declined warning opens nothing.
  EXPECT_EQ(1u, title->NfyItemHit(247));
  EXPECT_EQ(1ul, sequence->GetBlockSync(2));
  EXPECT_EQ(18ul, title->NfyGetMenuItemState(248));
  alerts_.Expect(NDAlrtRequest::Kind::Warning, "", nd_answer::kCancel);
  EXPECT_EQ(1u, title->NfyItemHit(245));
  for (NDWin* opened : NDTopLevelWindows()) EXPECT_EQ(nullptr, dynamic_cast<EventWinBranchTableDlg*>(opened));
  // The waveform item opens the waveform window of block 2.
  EXPECT_EQ(1u, title->NfyItemHit(410));
  EXPECT_EQ(2ul, CloseOpenedWaveformBlock());
}

// The pointer on block 2's branch mark opens the tip of its branch table: the DEFAULT branch to
// "LAST" listed under the header, one line high, 280 pixels wide with the central clock module.
TEST_F(LoopGridEditWinTest, ThePointerOnTheBranchMarkOpensTheBranchTablesTip) {
  ASSERT_EQ(0, sequence->SetLabel(3, Dstring("LAST"), conditions)) << Messages(conditions);
  ASSERT_EQ(0, sequence->NewReact(2, conditions)) << Messages(conditions);
  ASSERT_EQ(0, sequence->SetReactIf(2, 0, Dstring("DEFAULT"), conditions)) << Messages(conditions);
  ASSERT_EQ(0, sequence->SetReactGoto(2, 0, Dstring("LAST"), conditions)) << Messages(conditions);
  Open();
  BlockLabel* title = grid->Block(2).Label;
  NDWgt* mark = title->GetNamedWgt("IAreaBranches");
  ASSERT_NE(nullptr, mark);
  ASSERT_TRUE(mark->IsVisible());
  NDEventRec event;
  event.code = display::event_code::kMouseMove;
  event.win = window;
  event.loc = {short(mark->GetBox().ori.x + 1), short(mark->GetBox().ori.y + 1)};
  title->NfyMouseMove(&event);
  ASSERT_TRUE(title->GetTip().IsOpen());
  const CBranchTipBuffer* buffer = title->GetTip().GetBuffer();
  ASSERT_NE(nullptr, buffer);
  EXPECT_STREQ(" IF           GOTO        Trig VXI", buffer->GetTipHeader().c_str());
  EXPECT_EQ("DEFAULT      LAST          " + std::to_string(sequence->GetReactTrig(2, 0)) + "   " +
                std::string(sequence->GetReactVxi(2, 0).c_str()) + "\n",
            std::string(buffer->GetTipBody().c_str()));
  EXPECT_EQ(280, buffer->GetTipBox()->ext.x);
  EXPECT_EQ(34, buffer->GetTipBox()->ext.y);
  EXPECT_EQ(2ul, buffer->GetBlock());
  title->NfyMouseMove(&event);  // one tip at a time
  title->EndTip();
  EXPECT_FALSE(title->GetTip().IsOpen());
  // Away from the mark nothing opens.
  event.loc = {0, 0};
  title->NfyMouseMove(&event);
  EXPECT_FALSE(title->GetTip().IsOpen());
}

TEST_F(LoopGridEditWinTest, BlockPropertiesFromTheTitleAreWrittenInOneText) {
  Open();
  Mark();
  NDEvent::StartCBackAlarm(AcceptBlockProperties, nullptr, 10);
  ASSERT_EQ(1u, grid->Block(2).Label->NfyItemHit(299));
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:SEQ (")) << LogSinceMark();
  EXPECT_STREQ("Cued", sequence->GetLabel(2).c_str());
  EXPECT_EQ(96u, sequence->GetBlockLength(2));
  EXPECT_STREQ("Cued", grid->Block(2).Label->GetLabelLabel()->GetText());
  EXPECT_EQ(96, grid->Block(2).NumVectors);
}

// Fast bit synchronisation needs an output port: without one the sync mark is red.
TEST_F(LoopGridEditWinTest, TheSyncMarkIsRedForFastBitSyncWithoutAnOutputPort) {
  VyrParamDs* mode = Dte::AllocDsByName(Dstring(":") + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:SYNC:SMOD", 0);
  Send(":SGEN:GLOB:SYNC:SMOD FBSY");
  Open();
  BlockLabel* title = grid->Block(1).Label;
  EXPECT_EQ(0, title->UpdateSyncIndicator(conditions)) << Messages(conditions);
  EXPECT_EQ(1u, title->GetFastBitSyncAllowed());
  EXPECT_FALSE(title->IsSyncMarkRed()) << "two output ports";
  ASSERT_EQ(0, CPortInfo::DeletePorts("PDAT", conditions)) << Messages(conditions);
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 8, "AnaA", conditions)) << Messages(conditions);
  ASSERT_EQ(1, grid->GetNumPorts());
  title = grid->Block(1).Label;
  EXPECT_EQ(0, title->UpdateSyncIndicator(conditions)) << Messages(conditions);
  EXPECT_EQ(0u, title->GetFastBitSyncAllowed());
  EXPECT_TRUE(title->IsSyncMarkRed());
  Send(":SGEN:GLOB:SYNC:SMOD BSYN");
  EXPECT_EQ(0, title->UpdateSyncIndicator(conditions)) << Messages(conditions);
  EXPECT_FALSE(title->IsSyncMarkRed()) << "another sync mode";
  Dte::FreeDs(mode);
}

TEST_F(LoopGridEditWinTest, ClosingWithTwoModifiedSegmentsAsksTwiceAndCancelKeepsTheSecond) {
  const std::string beforeA = OtherPattern(patternA, 8, 0, 0), beforeB = OtherPattern(patternB, 8, 0, 0);
  Open();
  ASSERT_NO_FATAL_FAILURE(TypeOne(1, 1));
  ASSERT_NO_FATAL_FAILURE(TypeOne(3, 2));
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, "LGRIDA has been changed", nd_answer::kYes);
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, "LGRIDB has been changed", nd_answer::kCancel);
  window->Close();
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_FALSE(window->IsTerminated());
  EXPECT_EQ(0u, grid->IsDirty(1, 1));
  EXPECT_EQ(1u, grid->IsDirty(3, 2)) << "the second keeps its changes";
  CloseWindow();  // releases the segments, the second unsaved
  EXPECT_NE(beforeA, OtherPattern(patternA, 8, 0, 0)) << "the first was saved";
  EXPECT_EQ(beforeB, OtherPattern(patternB, 8, 0, 0));
}

// The demonstration system has a central clock module; a system without one (which the
// demonstration server cannot be) disables both buttons.
TEST_F(LoopGridEditWinTest, TheRadioButtonsAreBoundOnlyWithACentralClockModule) {
  Open();
  const std::string base = ":" + std::string(FrontdeskInst::GetAppHandle().c_str());
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(nullptr, window->GetRButCmd(i));
    EXPECT_EQ(0, window->GetRButCmd(i)->GetIsDisabled());
    EXPECT_EQ(base, window->GetRButCmd(i)->GetDsBaseName());
  }
  EXPECT_EQ(0, window->EnableCommands(0, conditions)) << Messages(conditions);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(1, window->GetRButCmd(i)->GetIsDisabled());
    EXPECT_FALSE(window->GetRButCmd(i)->IsEnabled());
  }
}

// The buttons show the server's run mode, OFF or ON, and write it.
TEST_F(LoopGridEditWinTest, TheRadioButtonsWriteAndShowTheServersRunMode) {
  Open();
  VyrDsRBut* once = window->GetRButCmd(0);
  VyrDsRBut* continuous = window->GetRButCmd(1);
  ASSERT_NE(nullptr, once);
  ASSERT_NE(nullptr, continuous);
  EXPECT_EQ(1, once->GetState()) << "the server runs once";
  EXPECT_EQ(0, continuous->GetState());
  EXPECT_EQ("ON", PressRunModeButton(*continuous));
  EXPECT_EQ(0, once->GetState());
  EXPECT_EQ(1, continuous->GetState());
  EXPECT_EQ("OFF", PressRunModeButton(*once));
  EXPECT_EQ(1, once->GetState());
  EXPECT_EQ(0, continuous->GetState());
}

// A grid laid out with a digit pitch of 8 and origin 2, a vector pitch of 16 and origin 1.
TEST(LoopGridLayout, ColumnAndRowSizesFollowThePitches) {
  ASSERT_EQ(1, NDRLib::LoadLibText("LoopGridFigures",
                                   "module LoopGridFigures\npanel Grid LoopGridManager {\n  box 0 0 400 300\n  dx 8\n"
                                   "  dy 16\n  offx 2\n  offy 1\n}\n",
                                   "figures"))
      << NDRLib::LastError();
  auto* grid = dynamic_cast<LoopGridManager*>(NDRes::LoadDetach("LoopGridFigures", "Grid"));
  ASSERT_NE(nullptr, grid);
  const struct Case {
    long n, width, height, min;
  } cases[] = {
      {0, 0, 0, 0}, {1, 7, 8, 8}, {4, 31, 56, 56}, {6, 47, 88, 88}, {10, 79, 152, 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.width, grid->WidthFromNumDigits(c.n)) << c.n;
    EXPECT_EQ(c.height, grid->HeightFromNumVectors(c.n)) << c.n;
    EXPECT_EQ(c.min, grid->MIN_HeightFromNumVectors(c.n, 100)) << c.n;
  }
  EXPECT_EQ(4, grid->WidthToNumDigits(31));
  EXPECT_EQ(6, grid->HeightToNumVectors(100));
  NDResDelete(grid);
  NDRLib::UnloadLib("LoopGridFigures");
}

TEST_F(LoopGridEditWinTest, TheWindowIsDrawn) {
  Dstring otherHandle;
  auto other = OtherClient(otherHandle);
  OtherOpen(*other, otherHandle, patternB);
  // The first two blocks show six vectors each, so that all three fit.
  for (const char* key : {"LoopGridEdit.Win@@Block@@1.NumDispVectors", "LoopGridEdit.Win@@Block@@2.NumDispVectors"})
    ASSERT_EQ(0, VYRSettingProfile::SetValue(key, 6L, conditions)) << Messages(conditions);
  Open();
  EXPECT_EQ(6, grid->Block(1).NumDispVectors);
  ASSERT_NE(nullptr, dynamic_cast<LockedSegmentEdit*>(grid->GetSegmentEdit(3, 2)));
  EXPECT_TRUE(grid->GetSegmentEdit(3, 2)->IsVisible());
  EXPECT_TRUE(grid->GetSegmentEdit(2, 2)->IsVisible());
  EXPECT_GT(SaveShot(*window, "loopgrideditwin.png"), 1000);

  // No text (its dark pixels; the frames are lighter) runs into the edges of its place: the addresses end inside the address column, and
  // the terminal names stand above their digit numbers' row.
  const display::Image image = window->GetSurface()->Grab();
  const auto blackIn = [&](const NDRect16& box) {
    int black = 0;
    for (int y = std::max(0, int(box.ori.y)); y < std::min(image.height, box.ori.y + box.ext.y); ++y)
      for (int x = std::max(0, int(box.ori.x)); x < std::min(image.width, box.ori.x + box.ext.x); ++x)
        black += ((image.At(x, y) >> 16) & 0xffu) < 0x30 && ((image.At(x, y) >> 8) & 0xffu) < 0x30 &&
                 (image.At(x, y) & 0xffu) < 0x30;
    return black;
  };
  const NDRect16 addresses = grid->Block(1).Addr->GetWinBox();
  EXPECT_EQ(0, blackIn({{std::int16_t(addresses.ori.x + addresses.ext.x - 2), addresses.ori.y},
                        {2, addresses.ext.y}}));
  const DigitDisp* header = grid->Port(1).Digits;
  const NDRect16 digits = header->GetWinBox();
  EXPECT_EQ(0, blackIn({{digits.ori.x, std::int16_t(digits.ori.y + digits.ext.y - header->GetSepY() - 1)},
                        {digits.ext.x, 3}}));
}

// The grid driven by the mouse on the headless kit.
class LoopGridMouseTest : public LoopGridEditWinTest {
protected:
  display::Backend* KitBackend(std::string&) override { return &headless; }
  static display::Point Middle(NDWgt* wgt) {
    const NDRect16 box = wgt->GetWinBox();
    return {box.ori.x + box.ext.x / 2, box.ori.y + box.ext.y / 2};
  }
  void Mouse(display::InputEvent::Kind kind, display::Point at) {
    display::InputEvent e;
    e.kind = kind;
    e.surface = window->GetId();
    e.at = at;
    e.button = 1;
    headless.Queue().Inject(e);
  }
  // A right click in the middle of the widget, then a left click on the index-th item of the
  // menu that opens (no separators); nothing runs before ProcessPending.
  void ChooseFromMenu(NDWgt* wgt, int index) {
    const NDRect16 box = wgt->GetWinBox();
    const display::Point middle{box.ori.x + box.ext.x / 2, box.ori.y + box.ext.y / 2};
    for (auto kind : {display::InputEvent::Kind::MouseDown, display::InputEvent::Kind::MouseUp}) {
      display::InputEvent e;
      e.kind = kind;
      e.surface = window->GetId();
      e.at = middle;
      e.button = 3;
      headless.Queue().Inject(e);
    }
    const int menu = headless.NewestSurface() + 1;
    for (auto kind : {display::InputEvent::Kind::MouseDown, display::InputEvent::Kind::MouseUp}) {
      display::InputEvent e;
      e.kind = kind;
      e.surface = menu;
      e.at = {30, 1 + 20 * index + 10};
      e.button = 1;
      headless.Queue().Inject(e);
    }
  }
  display::HeadlessBackend headless;
};

// The grid's menu over a cell: Save segment as, a name that exists, Cancel in the overwrite
// question: nothing is saved and no error box opens.
TEST_F(LoopGridMouseTest, CancelInTheOverwriteQuestionOfSaveAsShowsNoErrorBox) {
  Open();
  pickedName = "LGRIDB";
  NDEvent::StartCBackAlarm(PickName, nullptr, 10);
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "LGRIDB exists already", nd_answer::kCancel);
  ChooseFromMenu(grid->GetSegmentEdit(1, 1), 1);  // Save segment as
  NDEvent::ProcessPending();
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_STREQ("LGRIDA", sequence->GetSegment(1, 1).c_str());
  EXPECT_TRUE(grid->GetSegmentEdit(1, 1)->HasFocus()) << "the menu speaks of the clicked cell";
}

// Go to vector in the grid's menu over a cell opens the dialog of the cell's address column,
// which scrolls that block.
TEST_F(LoopGridMouseTest, GoToVectorFromACellsMenuScrollsItsBlock) {
  Open();
  NDEvent::StartCBackAlarm(GoToVector, nullptr, 10);
  ChooseFromMenu(grid->GetSegmentEdit(1, 1), 6);  // Go to vector
  NDEvent::ProcessPending();
  long offset = 0;
  ASSERT_EQ(0, grid->GetVectorOffset(1, offset, conditions)) << Messages(conditions);
  EXPECT_GT(offset, 0) << "block 1 scrolled to vector 0x40";
  EXPECT_TRUE(goToOpened);
}

// A block made longer shows the addresses of its new vectors (block 2 plays no pattern that
// would stop the scrolling at its end).
TEST_F(LoopGridMouseTest, ALongerBlockShowsTheAddressesOfItsNewVectors) {
  for (const char* key : {"LoopGridEdit.Win@@Block@@1.NumDispVectors", "LoopGridEdit.Win@@Block@@2.NumDispVectors"})
    ASSERT_EQ(0, VYRSettingProfile::SetValue(key, 6L, conditions)) << Messages(conditions);
  Open();
  ASSERT_EQ(0, sequence->SetBlockLength(2, 160, conditions)) << Messages(conditions);
  NDEvent::ProcessPending();
  ASSERT_EQ(160, grid->Block(2).NumVectors);
  ASSERT_EQ(0, grid->SetVectorOffset(2, 120, conditions)) << Messages(conditions);
  long offset = 0;
  ASSERT_EQ(0, grid->GetVectorOffset(2, offset, conditions));
  ASSERT_GE(offset, 80) << "the rows shown lie beyond the old length";
  window->Invalidate();
  NDEvent::Update();
  const NDRect16 box = grid->GetAddrDisp(2)->GetWinBox();
  int texts = 0;
  for (const display::RecordedOp& op : headless.SurfaceOf(window->GetId())->Ops())
    texts += op.kind == display::RecordedOp::Kind::Text && op.box.x >= box.ori.x && op.box.x < box.ori.x + box.ext.x &&
             op.box.y >= box.ori.y && op.box.y < box.ori.y + box.ext.y;
  EXPECT_GT(texts, 0);
}

// A right click on a block title opens the block's menu: Add block after (its sixth item) puts a
// block behind it.
TEST_F(LoopGridMouseTest, TheBlockTitlesMenuAddsABlockAfterIt) {
  Open();
  ChooseFromMenu(grid->Block(1).Label, 5);
  NDEvent::ProcessPending();
  EXPECT_EQ(4u, sequence->GetNumBlocks());
  EXPECT_EQ(4, grid->GetNumBlocks());
  EXPECT_STREQ("LGRIDA", sequence->GetSegment(1, 1).c_str()) << "block 1 stays where it was";
}

// With the focus in a cell the grid's own items stay the cell's: Copy copies its selection, not
// the block; the block's other items (the frame's Waveform item among them) reach the cell's
// block title; an item not possible now is still the grid's.
TEST_F(LoopGridMouseTest, AFocusedCellKeepsTheGridsItemsAndPassesTheBlockItemsToItsTitle) {
  WavewinWaveWin::Register();
  panelcore::RegisterWindows();
  Open();
  Mouse(display::InputEvent::Kind::MouseDown, Middle(grid->GetSegmentEdit(1, 1)));
  Mouse(display::InputEvent::Kind::MouseUp, Middle(grid->GetSegmentEdit(1, 1)));
  NDEvent::ProcessPending();
  ASSERT_EQ(1, grid->GetFocusBlock());
  EXPECT_EQ(1, grid->GetFocusPort());
  EXPECT_EQ(1, grid->GetFocusSegmentEditBlock());
  EXPECT_EQ(1, grid->GetFocusSegmentEditPort());
  ASSERT_EQ(0, grid->ResetSelection(conditions)) << Messages(conditions);
  EXPECT_EQ(1, window->NfyGetMenuItemState(202)) << "the cell has no selection to copy";
  EXPECT_EQ(1, window->NfyItemHit(202)) << "the grid's item, though not possible now";
  EXPECT_EQ(0u, CSequence::IsPasteBlockPossible()) << "no block was copied";
  EXPECT_EQ(18, window->NfyGetMenuItemState(201)) << "cut block, from block 1's title";
  EXPECT_EQ(1, window->NfyItemHit(410));
  EXPECT_EQ(1ul, CloseOpenedWaveformBlock());
}

TEST_F(LoopGridMouseTest, ASplitterDraggedAboveItsBlockLeavesOneVectorAndStoresIt) {
  Open();
  NDWgt* splitter = grid->Block(1).Splitter;
  ASSERT_NE(nullptr, splitter);
  ASSERT_TRUE(splitter->IsVisible());
  const NDRect16 box = splitter->GetWinBox();
  const int top = grid->Block(1).Addr->GetWinBox().ori.y;
  // The pointer over the splitter takes the up-and-down cursor.
  Mouse(display::InputEvent::Kind::MouseMove, {box.ori.x + 20, box.ori.y + 2});
  NDEvent::ProcessPending();
  auto* surface = dynamic_cast<display::HeadlessSurface*>(window->GetSurface());
  ASSERT_NE(nullptr, surface);
  EXPECT_EQ(NDCursor::ShapeOf("sizev"), surface->CursorShape());
  Mouse(display::InputEvent::Kind::MouseDown, {box.ori.x + 20, box.ori.y + 2});
  Mouse(display::InputEvent::Kind::MouseMove, {box.ori.x + 20, top - 30});
  Mouse(display::InputEvent::Kind::MouseUp, {box.ori.x + 20, top - 30});
  NDEvent::ProcessPending();
  EXPECT_EQ(1, grid->Block(1).NumDispVectors) << "never 0";
  long stored = 0;
  ASSERT_EQ(0, VYRSettingProfile::GetValue("LoopGridEdit.Win@@Block@@1.NumDispVectors", stored, conditions));
  EXPECT_EQ(1, stored);
}

TEST_F(LoopGridMouseTest, APortNarrowedByItsSplitterScrollsWithTheMasterBar) {
  Open();
  NDWgt* splitter = grid->Port(1).Splitter;
  ASSERT_NE(nullptr, splitter);
  const NDRect16 box = splitter->GetWinBox();
  const int left = grid->Port(1).Digits->GetWinBox().ori.x;
  // Three digits of port 1's eight stay visible.
  const int x = left + int(grid->WidthFromNumDigits(3));
  Mouse(display::InputEvent::Kind::MouseDown, {box.ori.x + 2, box.ori.y + 20});
  Mouse(display::InputEvent::Kind::MouseMove, {x, box.ori.y + 20});
  Mouse(display::InputEvent::Kind::MouseUp, {x, box.ori.y + 20});
  NDEvent::ProcessPending();
  ASSERT_EQ(3, grid->Port(1).NumDispDigits);
  NDSb* master = grid->GetSbPort();
  ASSERT_TRUE(master->IsVisible());
  long offset = -1;
  master->SetPos(0, 1);
  ASSERT_EQ(0, grid->GetDigitOffset(1, offset, conditions));
  EXPECT_EQ(5, offset) << "the master bar's left end shows port 1's leftmost digits";
  master->SetPos(master->GetInfo().max - master->GetInfo().thumb, 1);
  ASSERT_EQ(0, grid->GetDigitOffset(1, offset, conditions));
  EXPECT_EQ(0, offset) << "its right end the rightmost ones";
}

TEST_F(LoopGridMouseTest, ALoopDrawnWithTheMouseAcrossTwoBlocksIsWrittenOnce) {
  Open();
  // Four vectors of each block shown, so that every block's loop panels stand on screen.
  for (long b = 1; b <= 3; ++b) grid->Block(b).NumDispVectors = 4;
  ASSERT_EQ(0, grid->DoResize(conditions)) << Messages(conditions);
  // Blocks 2 and 3 on level 2, around the level-1 loop of the same blocks.
  const NDRect16 from = grid->Block(2).LoopPanels[1]->GetWinBox();
  const NDRect16 to = grid->Block(3).LoopPanels[1]->GetWinBox();
  ASSERT_GT(from.ext.y, 30);
  ASSERT_GE(to.ori.y, from.ori.y + from.ext.y) << "block 3 stands below block 2";
  Mark();
  Mouse(display::InputEvent::Kind::MouseDown, {from.ori.x + from.ext.x / 2, from.ori.y + from.ext.y / 2});
  Mouse(display::InputEvent::Kind::MouseMove, {to.ori.x + to.ext.x / 2, to.ori.y + to.ext.y / 2});
  Mouse(display::InputEvent::Kind::MouseUp, {to.ori.x + to.ext.x / 2, to.ori.y + to.ext.y / 2});
  NDEvent::ProcessPending();
  EXPECT_EQ(LoopFirst, sequence->GetLoopStatus(2, 2));
  EXPECT_EQ(2u, sequence->GetLoopLength(2, 2));
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:SEQ (")) << LogSinceMark();
  EXPECT_STREQ("2", grid->Block(3).LoopPanels[1]->GetIterationsText());
}
