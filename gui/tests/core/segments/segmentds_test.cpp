// segmentds_test.cpp - the segment data source against the real firmware server: opening,
// shape and coding, pattern windows read back by another client
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "panelcore/frontdeskinst.h"
#include "segments/segmentbuffer.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "segmentserver.h"

namespace {

using SegmentDsTest = SegmentServerTest;

TEST_F(SegmentDsTest, OpensOnceCountsOpenersAndClosesWithTheLast) {
  // Width 4 and length 16; the file behind the segment is what makes the first open come up clean.
  const Dstring name = MakeSegment("OPENS", "01", 4, 16);
  ConditionList conditions;
  VyrSegmentDs* ds = VyrSegmentPool::AllocDs(name);
  Mark();
  ASSERT_EQ(0, ds->Open(conditions)) << Messages(conditions);
  EXPECT_NE(0u, ds->GetEditNumber());
  EXPECT_EQ(0u, ds->IsDirty()) << "a segment with a file opens clean";
  // Set by hand so that the second open has a flag to clear; without it the check for 0 below
  // would prove nothing.
  ds->SetDirty(1);
  ASSERT_EQ(0, ds->Open(conditions)) << Messages(conditions);
  EXPECT_EQ(0u, ds->IsDirty()) << "every open clears the dirty flag";
  // Two opens but one query: the second finds the segment already open and only raises the opener
  // count to 2.
  EXPECT_EQ(1, CountInLog("EDIT:SEGM:OPEN?"));
  EXPECT_EQ(2, ds->GetOpenCount());
  // The first close only gives back one opener, so the log shows no close command and the edit
  // number stays valid. The second takes the count to 0, sends the command and resets the edit
  // number to 0.
  EXPECT_EQ(0, ds->Close(conditions));
  EXPECT_EQ(0, CountInLog(":CLOS"));
  EXPECT_NE(0u, ds->GetEditNumber());
  EXPECT_EQ(0, ds->Close(conditions));
  EXPECT_EQ(1, CountInLog(":CLOS"));
  EXPECT_EQ(0u, ds->GetEditNumber());
  VyrSegmentPool::FreeDs(ds);

  const Dstring unsaved = MakeSegment("NOFILE", "01", 2, 8, false);
  ds = VyrSegmentPool::AllocDs(unsaved);
  EXPECT_EQ(0, ds->Open(conditions));
  EXPECT_EQ(1u, ds->IsDirty()) << "a segment without a file opens dirty";
  EXPECT_EQ(0u, conditions.length()) << "the failing file check is not reported";
  ds->Close(conditions);
  VyrSegmentPool::FreeDs(ds);
}

TEST_F(SegmentDsTest, DimensionsComeFromTheFirstWindowUnlessForced) {
  VyrSegmentDs* ds = OpenNew("DIMS", "0 x1", 3, 20);
  ASSERT_NE(nullptr, ds);
  ConditionList conditions;
  long length = 0, width = 0, bits = 0;
  Dstring coding;
  Mark();
  // The last argument forces a query when it is 1. Here it is 0, but no buffer exists yet, so
  // there is no cached value to answer from.
  EXPECT_EQ(0, ds->GetLength(length, conditions, 0));
  EXPECT_EQ(1, CountInLog("PATT:LENG?")) << "without a window the instrument is asked";
  EXPECT_EQ(20, length);
  EXPECT_EQ(0, ds->GetCoding(coding, conditions, 0));
  EXPECT_STREQ("0 x1", coding.c_str());
  EXPECT_EQ(0, ds->GetStateWidth(bits, conditions, 0));
  // The coding has four characters, the blank included, and four states fit into 2 bits.
  EXPECT_EQ(2, bits);
  SegmentBuffer* buffer = nullptr;
  // From here on the data source has a window, and unforced getters answer from what that window
  // has read.
  ASSERT_EQ(0, ds->CreateBuffer(buffer, conditions));

  // The segment grows behind the window's back: the cache keeps the old length until forced.
  Dstring answer, grow;
  // The command goes straight to the server and not through ds, so ds is not told. Five vectors
  // are inserted before vector 0: 20 + 5 = 25.
  grow.sprintf(":EDIT:SEGM%lu:PATT:MOD:INS 0,VECT,BEF,5", ds->GetEditNumber());
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(grow.c_str()), answer, conditions));
  Mark();
  EXPECT_EQ(0, ds->GetLength(length, conditions, 0));
  EXPECT_EQ(0, ds->GetWidth(width, conditions, 0));
  EXPECT_EQ(0, CountInLog("PATT:")) << "cached values send nothing";
  EXPECT_EQ(20, length);
  EXPECT_EQ(3, width);
  EXPECT_EQ(0, ds->GetLength(length, conditions, 1));
  EXPECT_EQ(25, length);

  EXPECT_EQ(0, ds->DestroyBuffer(buffer, conditions));
  EXPECT_EQ(0, ds->Close(conditions));
  VyrSegmentPool::FreeDs(ds);
}

// The rows run in order on one segment, so each row's expected shape includes what the rows before
// it did: length 40 from the first row still holds in the last, and width 9 from the second.
struct ReshapeCase {
  const char* what;
  int kind;
  long length, width;
  const char* coding;
  // Pieces are separated by '|' and looked up as substrings of the log, which is why the edit
  // number in front of them can be left out.
  const char* sent;  // the commands, in order, with the edit number left out
};

TEST_F(SegmentDsTest, ReshapingAndCodingSettersReadTheWindowsAgainAndNotifyTheirKind) {
  const Dstring name = MakeSegment("SHAPE", "01", 4, 16);
  ConditionList conditions;
  KindView view;
  // The view is registered before the data source is fetched, since the lookup takes name and view
  // together. It is a local object, so it is unregistered before the test ends.
  ASSERT_EQ(0, VyrSegmentPool::RegisterView(name, &view, conditions));
  VyrSegmentDs* ds = VyrSegmentPool::GetSegmentDsByNameAndView(name, &view);
  ASSERT_NE(nullptr, ds);
  ASSERT_EQ(0, ds->Open(conditions)) << Messages(conditions);
  SegmentBuffer* buffer = nullptr;
  ASSERT_EQ(0, ds->CreateBuffer(buffer, conditions));
  // The window covers 8 of the 16 vectors, so a setter that reset it to the whole segment would
  // show in the length check at the end of each round.
  ASSERT_EQ(0, ds->SetBufferStartAndLength(buffer, 0, 8, conditions));
  const ReshapeCase cases[] = {
      {"length", SEGMENT_MOD_LENGTH, 40, 4, "01", ":PATT:MOD:DEL 0,VECT,16|:PATT:MOD:INS 0,VECT,BEF,40"},
      {"width", SEGMENT_MOD_WIDTH, 40, 9, "01", ":PATT:MOD:DEL 0,TRAC,4,NORM|:PATT:MOD:INS 0,TRAC,BEF,9"},
      {"coding", SEGMENT_MOD_CODING, 40, 9, "10", ":PATT:COD \"10\""},
      {"conversion", SEGMENT_MOD_CODING, 40, 9, "0 x1", ":PATT:MOD:CONV \"0 x1\",\"x1\""},
  };
  for (const ReshapeCase& c : cases) {
    // Emptied for each row, so that comparing with a one-element vector proves exactly one
    // notification, of the right kind.
    view.kinds.clear();
    const std::string what = c.what;
    Mark();
    int result = 0;
    if (what == "length") result = ds->SetLength(c.length, conditions);
    if (what == "width") result = ds->SetWidth(c.width, conditions);
    if (what == "coding") result = ds->SetCoding(c.coding, conditions);
    if (what == "conversion") result = ds->ConvertCoding(c.coding, "x1", conditions);
    ASSERT_EQ(0, result) << c.what << Messages(conditions);
    EXPECT_EQ(std::vector<int>{c.kind}, view.kinds) << c.what;
    EXPECT_EQ(1u, ds->IsDirty()) << c.what;
    const std::string log = LogSinceMark();
    std::size_t at = 0;
    std::string sent = c.sent;
    // Takes one piece per round. For the last piece find gives npos, and npos + 1 wraps to 0, so
    // the substr in the loop header stays valid before the condition ends the loop.
    for (std::size_t bar = 0; bar != std::string::npos; sent = sent.substr(bar + 1)) {
      bar = sent.find('|');
      // Each search starts where the previous piece was found, so a delete logged after its insert
      // fails the check.
      at = log.find(sent.substr(0, bar), at);
      EXPECT_NE(std::string::npos, at) << c.what << ": " << sent.substr(0, bar) << " in order in\n" << log;
      if (at == std::string::npos) break;
    }
    long length = 0, width = 0;
    Dstring coding;
    ds->GetLength(length, conditions, 0);
    ds->GetWidth(width, conditions, 0);
    ds->GetCoding(coding, conditions, 0);
    EXPECT_EQ(c.length, length) << c.what << ": the window's cache is read again";
    EXPECT_EQ(c.width, width) << c.what;
    EXPECT_STREQ(c.coding, coding.c_str()) << c.what;
    EXPECT_EQ(8, ds->GetBufferLength(buffer)) << c.what << ": the window keeps its place";
  }
  EXPECT_EQ(0u, conditions.length());
  EXPECT_EQ(0, ds->DestroyBuffer(buffer, conditions));
  ds->Close(conditions);
  EXPECT_EQ(0, VyrSegmentPool::UnregisterView(ds, &view, conditions));
}

}  // namespace
