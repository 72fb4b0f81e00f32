// segmentcreation_test.cpp - the rules by which a sequence cell gets a new or picked segment and
// the block menu helpers, on the real firmware server: names proposed from port names, the
// length from the block and the multiplexing factor, the questions and what reaches the server
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "containers/rwcstring.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndevent.h"
#include "oikit/ndwin.h"
#include "oikit/ndwinlist.h"
#include "panelcore/portinfo.h"
#include "panelcore/smallrecords.h"
#include "parser/chanlist.h"
#include "segments/editor/segmentpropertiesdialog.h"
#include "segments/segmentproperties.h"
#include "segments/vyrsegmentpool.h"
#include "sequences/blockmenuhelpers.h"
#include "sequences/segmentcreation.h"
#include "../segments/pickerscript.h"
#include "sequencedialogtest.h"

namespace {

// A text longer than the column keeps its head and tail around "..", and a shorter one is filled
// with blanks. The n - 2 places beside the dots are shared, an odd one going to the head: at 12
// EVENT_NUMBER_NINE keeps 5 + 5 characters, at 13 it keeps 6 + 5. At 3 just the first letter is
// left before the dots, at 2 just the dots, and at 1 there is no room for them, so the first
// letter stands alone.
TEST(BlockMenuShortcutTest, FitsTextsToTheColumnWidth) {
  const struct Case {
    const char* text;
    std::size_t n;
    const char* fitted;
  } cases[] = {
      {"EVENT_NUMBER_NINE", 12, "EVENT.._NINE"}, {"EVENT_NUMBER_NINE", 13, "EVENT_.._NINE"},
      {"DEFAULT", 12, "DEFAULT     "},          {"DEFAULT", 7, "DEFAULT"},
      {"ABCDEF", 3, "A.."},                     {"ABCDEF", 2, ".."},
      {"ABCDEF", 1, "A"},                       {"", 0, ""},
  };
  for (const Case& c : cases) {
    // BlockMenuShortcut() changes the text in place, so each case starts from a fresh copy.
    RWCString text(c.text);
    BlockMenuShortcut(text, c.n);
    EXPECT_STREQ(c.fitted, text.data()) << c.text << " in " << c.n;
    EXPECT_EQ(c.n, text.length());
  }
}

// Without a given name the proposal is the local directory, the port name in capitals, then block
// 2 and port 3 as "2.3". With a given name the port, the numbers and the blanks rule play no part,
// and its case stays: "Segments/" turns into "LocalSegments/", while a global or a plain name
// comes back unchanged.
TEST(ProposedSegmentNameTest, FromThePortNameOrTheGivenName) {
  const struct Case {
    const char* name;
    const char* port;
    PortNameBlanks blanks;
    const char* proposal;
  } cases[] = {
      {"", "Data Out", PortNameBlanks::ToUnderscore, "LocalSegments/DATA_OUT2.3"},
      {"", "Data Out", PortNameBlanks::Keep, "LocalSegments/DATA OUT2.3"},
      {"", "pdat", PortNameBlanks::Keep, "LocalSegments/PDAT2.3"},
      {"Segments/abc", "Data Out", PortNameBlanks::ToUnderscore, "LocalSegments/abc"},
      {"GlobalSegments/abc", "Data Out", PortNameBlanks::ToUnderscore, "GlobalSegments/abc"},
      {"abc", "Data Out", PortNameBlanks::ToUnderscore, "abc"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(c.proposal, ProposedSegmentName(c.name, c.port, 2, 3, c.blanks).c_str()) << c.name << c.port;
}

// The open properties dialog: OK.
void AcceptProperties(void*) {
  // Stops at the first properties dialog found, so one alarm answers at most one dialog. With none
  // open it does nothing.
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<DataeditSegmentPropertiesDialog*>(win)) {
      dialog->HitPButOK();
      return;
    }
}

// The open properties dialog: Cancel.
void CancelProperties(void*) {
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<DataeditSegmentPropertiesDialog*>(win)) {
      dialog->HitPButCancel();
      return;
    }
}

class SegmentCreationTest : public SequenceDialogTest {
protected:
  // The base makes model_, which Reload() needs, so it runs first. The renamed port is where the
  // proposals below get DATA_OUT from, and its two connected terminals are where they get the
  // width of 2.
  void SetUp() override {
    SequenceDialogTest::SetUp();
    Reload();
    ConditionList conditions;
    ASSERT_EQ(0, CPortInfo::RenamePort("PDAT", 3, "Data Out", conditions)) << Messages(conditions);
    // Its terminals on connectors 1 and 2 of the generator (module 3).
    for (unsigned long term = 1; term <= 2; ++term) {
      // A fresh list for each terminal, so that terminal 1 is connected to connector 1 alone and
      // terminal 2 to connector 2 alone.
      ChanList connector;
      connector.Append(1, 3, term, nullptr);
      ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 3, term, connector, conditions)) << Messages(conditions);
    }
  }
  // The server's sequence text as another client reads it.
  std::string ServerSequence() {
    // OtherClient() fills in the handle, which then addresses the query, so it has to run before
    // the command text is put together.
    Dstring handle;
    auto other = OtherClient(handle);
    Dstring answer;
    EXPECT_EQ(0, other->Call(":" + handle + ":SGEN:GLOB:SEQ?", answer));
    return answer.c_str();
  }
  static unsigned Exists(const char* name) {
    ConditionList conditions;
    // The return value tells whether the query worked, the parameter whether the segment is there.
    // Starting from 0, a query that fails without setting it counts as "not there".
    unsigned exists = 0;
    EXPECT_EQ(0, VyrSegmentPool::Exists(name, exists, conditions)) << Messages(conditions);
    return exists;
  }
};

TEST_F(SegmentCreationTest, ANewSegmentIsProposedMadeSavedAndPlayedInTheCell) {
  ConditionList conditions;
  SegmentProperties properties;
  const SegmentCell cell{2, 3, "SegmentCreationTest"};
  // Computes the proposal alone, with no dialog to answer. CreateCellSegment() below is given the
  // same cell and arguments, and the OK there accepts what the dialog proposes.
  ASSERT_EQ(0, NewCellSegmentProperties(cell, "", PortNameBlanks::ToUnderscore, properties, conditions))
      << Messages(conditions);
  EXPECT_STREQ("LocalSegments/DATA_OUT2.3", properties.mName.c_str());
  EXPECT_STREQ("01", properties.mCoding.c_str());
  EXPECT_EQ(2u, properties.mWidth) << "the port's terminals";
  EXPECT_EQ(80u, properties.mLength) << "block length 80 at factor 1";

  // The alarm is set before the call because the dialog is answered while CreateCellSegment() is
  // still running; set afterwards, it would come too late.
  NDEvent::StartCBackAlarm(AcceptProperties, nullptr, 10);
  ASSERT_EQ(0, CreateCellSegment(cell, "", PortNameBlanks::ToUnderscore, conditions)) << Messages(conditions);
  EXPECT_EQ(1u, Exists("LocalSegments/DATA_OUT2.3"));
  // The cell holds the plain name, without the directory under which the pool knows the segment.
  EXPECT_STREQ("DATA_OUT2.3", model_->GetSegment(2, 3).c_str());
  EXPECT_NE(std::string::npos, ServerSequence().find("\"DATA_OUT2.3\"")) << ServerSequence();

  // It exists now: No offers the dialog again, Cancel there makes nothing; Cancel in the
  // question ends with -20; the cell keeps its segment either way.
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "DATA_OUT2.3", nd_answer::kNo);
  // The delays set the order: OK at 10 leads to the question, its No brings the dialog back, and
  // Cancel at 60 meets this second dialog. The given "Segments/" name stands for the local segment
  // made above, which is why the question comes up.
  NDEvent::StartCBackAlarm(AcceptProperties, nullptr, 10);
  NDEvent::StartCBackAlarm(CancelProperties, nullptr, 60);
  EXPECT_EQ(0, CreateCellSegment({1, 3, "SegmentCreationTest"}, "Segments/DATA_OUT2.3", PortNameBlanks::ToUnderscore,
                                 conditions))
      << Messages(conditions);
  NDEvent::StopCBackAlarm(nullptr);
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "DATA_OUT2.3", nd_answer::kCancel);
  NDEvent::StartCBackAlarm(AcceptProperties, nullptr, 10);
  EXPECT_EQ(-20, CreateCellSegment({1, 3, "SegmentCreationTest"}, "Segments/DATA_OUT2.3", PortNameBlanks::ToUnderscore,
                                   conditions));
  // Both expected questions were really asked; one that never came up would still be pending.
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(SeqSegPause, model_->GetType(1, 3)) << "the cell keeps its old segment";
}

// The three picks differ in their result: an existing segment gives 0 and goes into the cell, a
// missing one refused with No gives -20, and a cancelled picker gives 0 with no question asked.
TEST_F(SegmentCreationTest, PickingASegmentPlaysItOrOffersToCreateAMissingOne) {
  MakeGenerated("LocalSegments/PICKED", SEGMENT_PRBS);
  ConditionList conditions;
  const SegmentCell cell{3, 1, "SegmentCreationTest"};
  // The picks are what StepPicker answers with, so they are set before its alarm is started.
  Picks() = {"PICKED"};
  NDEvent::StartCBackAlarm(StepPicker, nullptr, 10);
  ASSERT_EQ(0, SelectCellSegment(cell, PortNameBlanks::ToUnderscore, conditions)) << Messages(conditions);
  EXPECT_STREQ("PICKED", model_->GetSegment(3, 1).c_str());
  EXPECT_NE(std::string::npos, ServerSequence().find("\"PICKED\"")) << ServerSequence();

  Picks() = {"NOSUCH"};
  alerts_.Expect(NDAlrtRequest::Kind::Question, "NOSUCH", nd_answer::kNo);
  NDEvent::StartCBackAlarm(StepPicker, nullptr, 10);
  EXPECT_EQ(-20, SelectCellSegment(cell, PortNameBlanks::ToUnderscore, conditions));
  // After the refusal the cell still has the segment of the first pick.
  EXPECT_STREQ("PICKED", model_->GetSegment(3, 1).c_str());

  Picks() = {""};
  NDEvent::StartCBackAlarm(StepPicker, nullptr, 10);
  EXPECT_EQ(0, SelectCellSegment(cell, PortNameBlanks::ToUnderscore, conditions)) << "picker cancelled";
  EXPECT_EQ(0u, alerts_.Pending());
}

// Port 2 is the input port of this setup, ports 1 and 3 are outputs.
TEST_F(SegmentCreationTest, FastBitSyncIsAllowedOnOutputPortsOnly) {
  ConditionList conditions;
  const struct Case {
    unsigned long port;
    unsigned allowed;
  } cases[] = {{1, 1}, {2, 0}, {3, 1}};
  for (const Case& c : cases) {
    // 7 is neither of the two valid answers, so a call that returns 0 without setting the flag
    // fails the comparison.
    unsigned allowed = 7;
    ASSERT_EQ(0, BlockMenuFastBitSyncAllowed(c.port, allowed, conditions)) << Messages(conditions);
    EXPECT_EQ(c.allowed, allowed) << c.port;
  }
  unsigned allowed = 7;
  EXPECT_NE(0, BlockMenuFastBitSyncAllowed(9, allowed, conditions)) << "no such port";
  // An unknown port is reported as an error and leaves the caller's value alone.
  EXPECT_EQ(7u, allowed);
}

}  // namespace
