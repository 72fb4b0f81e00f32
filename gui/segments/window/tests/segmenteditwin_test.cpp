// segmenteditwin_test.cpp - the segment edit window on the real firmware server: opened through
// the window registry, titled and signed after its segment, scrolled far by its bar, its formats
// back in a second window, save as with the picker and the overwrite question, and closing with
// changes
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "containers/rwordered.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwinlist.h"
#include "panelcore/entrypoints.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/ndtools.h"
#include "panelcore/portinfo.h"
#include "panelcore/profiles.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/digitdisp.h"
#include "segments/editor/paramedit.h"
#include "segments/editor/patternedit.h"
#include "segments/editor/segmentedit.h"
#include "segments/editor/segmentgridmanager.h"
#include "segments/editor/segmentpropertiesdialog.h"
#include "segments/filepickdialog.h"
#include "segments/segmentproperties.h"
#include "segments/vyrsegmentpool.h"
#include "display/headless.h"
#include "display/keycodes.h"
#include "segmentkit.h"
#include "segmentwin/segmenteditwin.h"
#include "sequences/csequence.h"
#include "../../../tests/core/sequences/sequencemodelinstall.h"

namespace {

constexpr unsigned short kSaveAs = 105;

class SegmentEditWinTest : public SegmentKitTest {
protected:
  void SetUp() override {
    SegmentKitTest::SetUp();
    DataeditSegmentEditWin::Register();
    panelcore::RegisterWindows();
    ConditionList conditions;
    ASSERT_EQ(0, VYRSettingProfile::Read(conditions)) << Messages(conditions);
  }
  void TearDown() override {
    Close(window);
    panelcore::UnregisterWindows();
    SegmentKitTest::TearDown();
  }
  // The window on the segment through the registry's row, shown.
  DataeditSegmentEditWin* OpenWindow(const Dstring& segment, unsigned long port = 0) {
    SegmentPortSequenceBlockInstanceInfo key;
    key.SetSegmentName(segment);
    key.SetPortClass("PDAT");
    key.SetPortNum(port);
    auto* opened = dynamic_cast<DataeditSegmentEditWin*>(NDTools::CreateWinByName("dataedit.SegmentEditWin", &key, 0, nullptr));
    EXPECT_NE(nullptr, opened);
    if (opened) opened->Show();
    return opened;
  }
  static void Close(DataeditSegmentEditWin*& win) {
    if (!win) return;
    if (!win->IsTerminated()) win->Terminate();
    delete win;
    win = nullptr;
  }
  static std::string Signature(DataeditSegmentEditWin& win) {
    Dstring signature;
    win.NfyGetWinSignature(signature);
    return signature.c_str();
  }

  DataeditSegmentEditWin* window = nullptr;
  ConditionList conditions;
};

TEST_F(SegmentEditWinTest, TheRegistryRowOpensTheSegmentTitledSignedAndScrolledByItsBar) {
  const Dstring name = MakeSegment("WINOPEN", "01", 16, 1000);
  window = OpenWindow(name);
  ASSERT_NE(nullptr, window);
  EXPECT_STREQ("Segment LocalSegments/WINOPEN", window->GetLabel());
  EXPECT_EQ("dataedit.SegmentEditWin@@0@@0@@LocalSegments/WINOPEN", Signature(*window));
  EXPECT_STREQ("LocalSegments/WINOPEN", window->GetInstanceInfo()->GetInstanceName().data());
  SegmentGridManager* grid = window->GetGrid();
  ASSERT_NE(nullptr, grid);
  ASSERT_NE(nullptr, dynamic_cast<PatternEdit*>(grid->GetEdit()));
  // The error navigation shows for error-marking segments only.
  EXPECT_FALSE(window->GetNamedWgt("PButFirst")->IsVisible());

  // Far down with the scroll bar: one read of the new window of vectors.
  Mark();
  grid->GetVertBar()->SetPos(900, 1);
  long offset = -1;
  ASSERT_EQ(0, grid->GetVectorOffset(0, offset, conditions));
  EXPECT_EQ(900, offset);
  EXPECT_EQ(1, CountInLog("PATT:DATA? ")) << LogSinceMark();
  // The picture: hexadecimal digits with a selection.
  EXPECT_EQ(1, window->NfyItemHit(griditem::kDataHex));
  ASSERT_EQ(0, grid->SetSelection(0, 0, 902, 2, 906, 1, conditions)) << Messages(conditions);
  EXPECT_GT(SaveShot(*window, "segmenteditwin.png"), 100) << "the window shows something";

  // A larger window: the grid and its bars follow, the error navigation keeps to the bottom.
  NDWgtSetHeightWidth(window, 460, 600);
  EXPECT_EQ(600, grid->GetBox().ext.x);
  EXPECT_EQ(460, grid->GetBox().ext.y);
  EXPECT_EQ(600 - 16, grid->GetVertBar()->GetBox().ori.x);
  EXPECT_EQ(308 + 100, window->GetNamedWgt("PButFirst")->GetBox().ori.y);
  EXPECT_EQ(grid->GetNumDispVectors(0), grid->GetVertBar()->GetInfo().thumb);

  // Without a sequence and a frame the registry offers only a window of the user's choice.
  RWOrdered list;
  DataeditSegmentEditWin::QueryAllPossibleInstances(list, nullptr);
  ASSERT_EQ(1u, list.entries());
  auto* last = dynamic_cast<SegmentPortSequenceBlockInstanceInfo*>(list[0]);
  ASSERT_NE(nullptr, last);
  EXPECT_STREQ("User Defined", last->GetInstanceName().data());
  EXPECT_STREQ("PDAT", last->GetPortClass().data());
  EXPECT_EQ(0u, last->GetSegmentName().length());
  list.clearAndDestroy();
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);

  // A segment that cannot be opened leaves the old title.
  EXPECT_NE(0, window->OpenSegment(Dstring("LocalSegments/WINNOSUCH"), conditions));
  EXPECT_STREQ("Segment LocalSegments/WINOPEN", window->GetLabel());
}

TEST_F(SegmentEditWinTest, AnErrorMarkingSegmentOpensOnItsFirstErrorWithTheNavigationShown) {
  window = OpenWindow(MakeMarks("WINMARKS", 8, 20, {{3, 2, 'K'}, {10, 1, 'R'}}));
  ASSERT_NE(nullptr, window);
  for (const char* name : {"TAreaGotoError", "PButFirst", "PButNext", "PButPrevious"})
    EXPECT_TRUE(window->GetNamedWgt(name)->IsVisible()) << name;
  long vector = -1, digit = -1;
  window->GetGrid()->GetEdit()->GetVectorTrace(vector, digit);
  EXPECT_EQ(3, vector) << "the cursor on the first error";
  EXPECT_TRUE(window->GetNamedWgt("PButFirst")->IsEnabled());
  EXPECT_TRUE(window->GetNamedWgt("PButNext")->IsEnabled());
  EXPECT_FALSE(window->GetNamedWgt("PButPrevious")->IsEnabled());
  // Next: the second error, and back is possible now.
  window->GetNamedWgt("PButNext")->SendNfyData(NDPBut::kNfyHit, nullptr);
  window->GetGrid()->GetEdit()->GetVectorTrace(vector, digit);
  EXPECT_EQ(10, vector);
  EXPECT_TRUE(window->GetNamedWgt("PButPrevious")->IsEnabled());
  EXPECT_FALSE(window->GetNamedWgt("PButNext")->IsEnabled());
}

TEST_F(SegmentEditWinTest, CopiedInOneWindowPastedInAnotherSegmentsWindow) {
  window = OpenWindow(MakeSegment("WINCOPYFROM", "01", 8, 20));
  ASSERT_NE(nullptr, window);
  DataeditSegmentEditWin* other = OpenWindow(MakeSegment("WINPASTETO", "01", 8, 20));
  ASSERT_NE(nullptr, other);
  SegmentGridManager* from = window->GetGrid();
  ASSERT_EQ(0, from->SetSelection(0, 0, 2, 3, 4, 0, conditions)) << Messages(conditions);
  EXPECT_EQ(0x02u, from->NfyGetMenuItemState(griditem::kCopy));
  Mark();
  EXPECT_EQ(1u, from->NfyItemHit(griditem::kCopy));
  EXPECT_EQ(1, CountInLog(":PATT:MOD:COPY ")) << LogSinceMark();
  // The other window pastes at its cursor: vector 0, the leftmost trace 7.
  SegmentGridManager* to = other->GetGrid();
  EXPECT_EQ(0x02u, to->NfyGetMenuItemState(griditem::kPaste));
  EXPECT_EQ(1u, to->NfyItemHit(griditem::kPaste));
  EXPECT_EQ(1, CountInLog(":PATT:MOD:PASTE 7,0,RVS")) << LogSinceMark();
  EXPECT_EQ(1u, to->IsDirty());
  EXPECT_EQ(menustate::kEnable, other->NfyGetMenuItemState(104));
  EXPECT_EQ(menustate::kDisable, window->NfyGetMenuItemState(104)) << "nothing changed where it was copied";
  Close(other);
}

// Every item of the grid's and the columns' popup menus is one that their widget answers.
TEST_F(SegmentEditWinTest, TheGridAndItsColumnsHoldPopupMenusOfItemsTheyAnswer) {
  window = OpenWindow(MakeSegment("WINMENUS", "01", 8, 20));
  ASSERT_NE(nullptr, window);
  SegmentGridManager* grid = window->GetGrid();
  const auto check = [](auto* wgt, const char* what) {
    ASSERT_NE(nullptr, wgt->GetPopupMenu()) << what;
    int items = 0;
    // The properties item is the edit widget's own answer, passed on.
    for (NDMnuCursor c(wgt->GetPopupMenu()); c.Valid(); c.Next(), ++items) {
      if (c.Get().id == griditem::kProperties) continue;
      EXPECT_NE(0u, wgt->NfyGetMenuItemState(static_cast<unsigned short>(c.Get().id))) << what << " item " << c.Get().id;
    }
    EXPECT_GT(items, 5) << what;
  };
  check(grid, "grid");
  check(grid->GetAddrDisp(), "address column");
  check(grid->GetDigitDisp(), "digit header");
}

TEST_F(SegmentEditWinTest, FormatsChosenInOneWindowComeBackInTheNextOnTheSameSegment) {
  const Dstring name = MakeSegment("WINFORMATS", "01", 16, 100);
  window = OpenWindow(name);
  ASSERT_NE(nullptr, window);
  EXPECT_EQ(1, window->NfyItemHit(griditem::kDataHex));
  EXPECT_EQ(1, window->NfyItemHit(griditem::kAddrDecimal));
  Close(window);

  window = OpenWindow(name);
  ASSERT_NE(nullptr, window);
  EXPECT_EQ(DATA_FORMAT_HEX, window->GetGrid()->GetDataFormat(0));
  EXPECT_EQ(ADDR_FORMAT_DEC, window->GetGrid()->GetAddrFormat());
  EXPECT_EQ(4, window->GetGrid()->GetNumDispDigits(0)) << "sixteen traces in four digits";
}

TEST_F(SegmentEditWinTest, SaveAsAsksBeforeOverwritingAndReopensOnTheChosenName) {
  MakeSegment("WINTAKEN", "01", 8, 20);
  window = OpenWindow(MakeSegment("WINSOURCE", "01", 8, 20));
  ASSERT_NE(nullptr, window);
  EXPECT_EQ(menustate::kEnable, window->NfyGetMenuItemState(kSaveAs));
  // The taken name: No picks again; the new name is saved and the window shows it.
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "LocalSegments/WINTAKEN exists already", nd_answer::kNo);
  PickNames({"WINTAKEN", "WINCOPY"});
  EXPECT_EQ(1, window->NfyItemHit(kSaveAs));
  EXPECT_TRUE(AllNamesPicked());
  unsigned exists = 0;
  ASSERT_EQ(0, VyrSegmentPool::Exists(Dstring("LocalSegments/WINCOPY"), exists, conditions));
  EXPECT_EQ(1u, exists);
  EXPECT_STREQ("Segment LocalSegments/WINCOPY", window->GetLabel());
  EXPECT_EQ("dataedit.SegmentEditWin@@0@@0@@LocalSegments/WINCOPY", Signature(*window));

  // Cancel at the overwrite question saves nothing.
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "exists already", nd_answer::kCancel);
  PickNames({"WINTAKEN"});
  Mark();
  EXPECT_EQ(-20, window->SaveSegmentAs(Dstring(""), conditions));
  EXPECT_EQ(0, CountInLog(":SAVE")) << LogSinceMark();
  EXPECT_STREQ("Segment LocalSegments/WINCOPY", window->GetLabel());
}

TEST_F(SegmentEditWinTest, ClosingWithChangesAsksAndCancelKeepsTheWindow) {
  window = OpenWindow(MakeSegment("WINCLOSE", "01", 8, 20));
  ASSERT_NE(nullptr, window);
  SegmentGridManager* grid = window->GetGrid();
  ASSERT_EQ(0, grid->SetSelection(0, 0, 0, 7, 1, 0, conditions)) << Messages(conditions);
  ASSERT_EQ(0, grid->ModifyInvert(conditions)) << Messages(conditions);
  ASSERT_EQ(1u, grid->IsDirty());
  EXPECT_EQ(menustate::kEnable, window->NfyGetMenuItemState(104));

  alerts_.Expect(NDAlrtRequest::Kind::Confirm, "WINCLOSE has been changed", nd_answer::kCancel);
  window->Close();
  EXPECT_FALSE(window->IsTerminated());
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, "WINCLOSE has been changed", nd_answer::kNo);
  window->Close();
  EXPECT_TRUE(window->IsTerminated()) << "closed without saving";
}

TEST_F(SegmentEditWinTest, YesSavesTheChangesAndCloses) {
  const Dstring name = MakeSegment("WINSAVECLOSE", "01", 8, 20);
  const std::string before = OtherPattern(name, 8, 0, 1);
  window = OpenWindow(name);
  ASSERT_NE(nullptr, window);
  ASSERT_EQ(0, window->GetGrid()->SetSelection(0, 0, 0, 7, 1, 0, conditions)) << Messages(conditions);
  ASSERT_EQ(0, window->GetGrid()->ModifyInvert(conditions)) << Messages(conditions);
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, "WINSAVECLOSE has been changed", nd_answer::kYes);
  Mark();
  window->Close();
  EXPECT_TRUE(window->IsTerminated());
  EXPECT_EQ(1, CountInLog(":SAVE")) << LogSinceMark();
  // The server holds the inverted vectors now.
  EXPECT_NE(before, OtherPattern(name, 8, 0, 1));
}

// The window driven by injected mouse buttons and keys on the headless kit.
class SegmentEditWinInputTest : public SegmentEditWinTest {
protected:
  display::Backend* KitBackend(std::string&) override { return &headless; }
  void Inject(display::InputEvent e) { headless.Queue().Inject(e); }
  // A key to the window, as the keyboard gives it.
  void Key(int code, char32_t ch = 0, int modifiers = 0) {
    display::InputEvent e;
    e.kind = display::InputEvent::Kind::Key;
    e.surface = window->GetId();
    e.key = code;
    e.ch = ch;
    e.modifiers = modifiers;
    Inject(e);
    NDEvent::ProcessPending();
  }
  // A press and release of the button on a surface.
  void Click(int surface, display::Point at, int button) {
    for (auto kind : {display::InputEvent::Kind::MouseDown, display::InputEvent::Kind::MouseUp}) {
      display::InputEvent e;
      e.kind = kind;
      e.surface = surface;
      e.at = at;
      e.button = button;
      Inject(e);
    }
  }
  display::HeadlessBackend headless;
};

// The opened window's keys reach the pattern, which shows its cursor; CTRL+S saves the typed
// state, and so does Save in the grid's menu after the next change.
TEST_F(SegmentEditWinInputTest, ThePatternTakesTheKeysShowsTheCursorAndSavesByKeyAndByMenu) {
  const Dstring name = MakeSegment("WINKEYSAVE", "01", 8, 20);
  const std::string before = OtherPattern(name, 8, 0, 0);
  window = OpenWindow(name);
  ASSERT_NE(nullptr, window);
  NDEvent::ProcessPending();
  auto* pattern = dynamic_cast<PatternEdit*>(window->GetGrid()->GetEdit());
  ASSERT_NE(nullptr, pattern);
  EXPECT_TRUE(pattern->HasFocus()) << "the grid hands its focus to the pattern";
  EXPECT_TRUE(pattern->IsCursorShown());
  EXPECT_EQ(1, window->NfyGetMenuItemState(104)) << "nothing to save yet";
  Key(0, U'1');
  ASSERT_EQ(1u, window->GetGrid()->IsDirty()) << "the typed state reached the segment";
  EXPECT_EQ(2, window->NfyGetMenuItemState(104));
  Mark();
  Key(0, U's', display::modifier::kControl);
  EXPECT_EQ(0u, window->GetGrid()->IsDirty());
  EXPECT_EQ(1, CountInLog(":SAVE")) << LogSinceMark();
  // Another change, saved from the grid's menu (its first item) over the pattern.
  Key(0, U'0');
  ASSERT_EQ(1u, window->GetGrid()->IsDirty());
  const NDRect16 box = pattern->GetWinBox();
  Click(window->GetId(), {box.ori.x + box.ext.x / 2, box.ori.y + box.ext.y / 2}, 3);
  Click(headless.NewestSurface() + 1, {30, 11}, 1);
  NDEvent::ProcessPending();
  EXPECT_EQ(0u, window->GetGrid()->IsDirty());
  EXPECT_EQ(2, CountInLog(":SAVE")) << LogSinceMark();
  Close(window);  // nothing left to ask about
  EXPECT_NE(before, OtherPattern(name, 8, 0, 0)) << "the server holds the typed states";
}

// A data port and a sequence of one block whose segment on that port is named "WINCLASH".
class SegmentEditWinSequenceTest : public SegmentEditWinTest {
protected:
  void SetUp() override {
    SegmentEditWinTest::SetUp();
    CSequence* sequence = InstallSequenceModel(conditions);
    ASSERT_NE(nullptr, sequence) << Messages(conditions);
    // The suite's server keeps its ports from test to test: exactly one here.
    ASSERT_EQ(0, CPortInfo::DeletePorts("PDAT", conditions)) << Messages(conditions);
    ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 2, "Gen", conditions));
    std::string events = "(3.0";
    for (int e = 0; e < 10; ++e) events += ",(,0,(('x','xxxxxxxx','xx',IGNORE)))";
    Send(":SGEN:GLOB:SEQ:EVEN " + events + ")");
    Send(":SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(SEQ,(BLOCK,0,80,0,'00',(),PAUSE0,0,0),'')))");
    ASSERT_EQ(0, sequence->ReadSequence(conditions, 1)) << Messages(conditions);
    ASSERT_EQ(0, sequence->SetSegment(1, 1, Dstring("WINCLASH"), conditions, SeqSegNamed)) << Messages(conditions);
    ASSERT_EQ(SeqSegNamed, sequence->GetType(1, 1));
  }
  void TearDown() override {
    Close(window);
    EXPECT_EQ(0, CPortInfo::DeletePorts("PDAT", conditions)) << Messages(conditions);
    RemoveSequenceModel();
    SegmentEditWinTest::TearDown();
  }
  void Send(const std::string& tail) {
    Dstring answer;
    EXPECT_EQ(0, FrontdeskInst::Call(Cmd(tail.c_str()), answer, conditions)) << tail << "\n" << Messages(conditions);
  }
};

TEST_F(SegmentEditWinSequenceTest, ANameTheSequenceUsesAsksWhenTheOtherDirectoryHoldsIt) {
  window = OpenWindow(MakeSegment("WINCLASHSRC", "01", 8, 20));
  ASSERT_NE(nullptr, window);
  // A name given is saved without questions: the global directory now holds WINCLASH.
  ASSERT_EQ(0, window->SaveSegmentAs(Dstring("GlobalSegments/WINCLASH"), conditions)) << Messages(conditions);
  EXPECT_STREQ("Segment GlobalSegments/WINCLASH", window->GetLabel());
  Close(window);

  // Saving a local segment as WINCLASH: Yes chooses another name.
  window = OpenWindow(MakeSegment("WINCLASHSRC2", "01", 8, 20));
  ASSERT_NE(nullptr, window);
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "WINCLASH and a global segment", nd_answer::kYes);
  PickNames({"WINCLASH", "WINNOCLASH"});
  EXPECT_EQ(1, window->NfyItemHit(kSaveAs));
  EXPECT_TRUE(AllNamesPicked());
  EXPECT_STREQ("Segment LocalSegments/WINNOCLASH", window->GetLabel());
  unsigned exists = 1;
  ASSERT_EQ(0, VyrSegmentPool::Exists(Dstring("LocalSegments/WINCLASH"), exists, conditions));
  EXPECT_EQ(0u, exists);
  Close(window);

  // The mirror case: the global segment saved over itself while a local WINCLASH exists; No
  // keeps the name.
  MakeSegment("WINCLASH", "01", 8, 20);
  window = OpenWindow(Dstring("GlobalSegments/WINCLASH"));
  ASSERT_NE(nullptr, window);
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "GlobalSegments/WINCLASH exists already", nd_answer::kYes);
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "WINCLASH and a local segment", nd_answer::kNo);
  PickNames({"WINCLASH"});
  Mark();
  EXPECT_EQ(0, window->SaveSegmentAs(Dstring(""), conditions)) << Messages(conditions);
  EXPECT_EQ(1, CountInLog(":SAVE")) << LogSinceMark();
  EXPECT_EQ(0u, alerts_.Pending());
}

TEST_F(SegmentEditWinSequenceTest, APortRemovedDropsFromTitleSignatureAndBinding) {
  CPortInfo::EnableNotifications();
  window = OpenWindow(MakeSegment("WINPORT", "01", 8, 20), 1);
  ASSERT_NE(nullptr, window);
  EXPECT_STREQ("Segment LocalSegments/WINPORT on Port 1 (Gen)", window->GetLabel());
  EXPECT_EQ("dataedit.SegmentEditWin@@0@@1@@LocalSegments/WINPORT", Signature(*window));
  EXPECT_STREQ("LocalSegments/WINPORT on Port 1", window->GetInstanceInfo()->GetInstanceName().data());
  // With a port the header modes of terminals are offered.
  EXPECT_EQ(0x0Au, window->GetGrid()->NfyGetMenuItemState(griditem::kHeaderTerminals));

  ASSERT_EQ(0, CPortInfo::DeletePort("PDAT", 1, conditions)) << Messages(conditions);
  EXPECT_EQ(0, window->GetPort());
  EXPECT_STREQ("Segment LocalSegments/WINPORT", window->GetLabel());
  EXPECT_EQ("dataedit.SegmentEditWin@@0@@0@@LocalSegments/WINPORT", Signature(*window));
  EXPECT_EQ(0x09u, window->GetGrid()->NfyGetMenuItemState(griditem::kHeaderTerminals));
}


int propertiesPicture = 0;

// The kit fixture's picture saver, for the alarm that runs inside the dialog's modal loop.
struct PictureTaker : SegmentKitTest {
  using SegmentKitTest::SaveShot;
};

void PictureAndCancelPropertiesDialog(void*) {
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<DataeditSegmentPropertiesDialog*>(win)) {
      propertiesPicture = PictureTaker::SaveShot(*dialog, "segmentpropertiesdialog-new.png");
      dialog->HitPButCancel();
    }
}

TEST_F(SegmentEditWinTest, APrbsSegmentShowsItsParameterSheetAndTheNewSegmentDialogItsFields) {
  window = OpenWindow(MakeGenerated("LocalSegments/WINPRBS", SEGMENT_PRBS));
  ASSERT_NE(nullptr, window);
  EXPECT_NE(nullptr, dynamic_cast<ParamEdit*>(window->GetGrid()->GetEdit())) << "no pattern grid for PRBS data";
  EXPECT_FALSE(window->GetNamedWgt("PButFirst")->IsVisible()) << "no error navigation without error marks";
  EXPECT_FALSE(window->GetNamedWgt("TAreaGotoError")->IsVisible());
  EXPECT_GT(SaveShot(*window, "segmenteditwin-prbs.png"), 100) << "the window shows something";

  // The properties dialog naming a new segment, as the main window's New Segment opens it.
  propertiesPicture = 0;
  NDEvent::StartCBackAlarm(PictureAndCancelPropertiesDialog, nullptr, 10);
  SegmentProperties record;
  EXPECT_EQ(nullptr, DataeditSegmentPropertiesDialog::LoadProcess(&record, DataeditSegmentPropertiesDialog::kModeNew));
  NDEvent::StopCBackAlarm(nullptr);
  EXPECT_GT(propertiesPicture, 100) << "the dialog shows something";
}

}  // namespace
