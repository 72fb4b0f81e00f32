// segmentpool_test.cpp - the segment pool against the real firmware server: sharing, analyzer
// memories, deletion with the last use, segment commands, the refresh when an editor closes
#include <vector>

#include "basetypes/conditionlist.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/frontdeskinst.h"
#include "segments/segmentbuffer.h"
#include "segments/segmentproperties.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "segmentserver.h"

namespace {

// Follows pooled segment sources through their life: shared by name and counted by use, told apart
// by view or procedure, probed for their type, and read again after another client closed an
// editor. The tests compare the pool's entries with fixed numbers, so each must give back what it
// took. NoteProc is the procedure that one of them registers; it counts into the int behind
// client, and the pair of procedure and client identifies the registration.
int NoteProc(VyrDs*, void* client, ConditionList&) {
  ++*static_cast<int*>(client);
  return 0;
}

using SegmentPoolTest = SegmentServerTest;

TEST_F(SegmentPoolTest, ViewsOfOneNameShareOneSourceThatGoesWithTheLastUse) {
  ConditionList conditions;
  KindView first, second, elsewhere;
  ASSERT_EQ(0, VyrSegmentPool::RegisterView("LocalSegments/SHARED", &first, conditions));
  ASSERT_EQ(0, VyrSegmentPool::RegisterView("LocalSegments/SHARED", &second, conditions));
  VyrSegmentDs* ds = VyrSegmentPool::GetSegmentDsByNameAndView("LocalSegments/SHARED", &second);
  ASSERT_NE(nullptr, ds);
  EXPECT_EQ(ds, VyrSegmentPool::GetSegmentDsByNameAndView("LocalSegments/SHARED", &first));
  EXPECT_EQ(2u, ds->NumRefs());
  // Two registrations give two uses but one entry. The number is absolute, so a source left behind
  // by an earlier test would fail here.
  EXPECT_EQ(1u, VyrSegmentPool::mSegmentRepository.entries());
  // The name alone is not enough for this lookup: the source exists, but this view is not
  // registered on it.
  EXPECT_EQ(nullptr, VyrSegmentPool::GetSegmentDsByNameAndView("LocalSegments/SHARED", &elsewhere));
  EXPECT_EQ(nullptr, VyrSegmentPool::GetSegmentDsByName("LocalSegments/OTHER"));

  // A view that is not registered: reported, and its use is released all the same.
  VyrSegmentDs* also = VyrSegmentPool::AllocDs("LocalSegments/SHARED");
  EXPECT_EQ(ds, also);
  // AllocDs raised the uses from 2 to 3 without a view. The failing call brings them back to 2, so
  // it must not be followed by a FreeDs for the same use.
  EXPECT_EQ(1, VyrSegmentPool::UnregisterView(ds, &elsewhere, conditions));
  EXPECT_EQ(2u, ds->NumRefs());
  EXPECT_EQ(0, VyrSegmentPool::UnregisterView(ds, &first, conditions));
  EXPECT_EQ(0, VyrSegmentPool::UnregisterView(ds, &second, conditions));
  EXPECT_EQ(0u, VyrSegmentPool::mSegmentRepository.entries()) << "deleted with its last use";
}

TEST_F(SegmentPoolTest, AnalyzerMemoriesAreNeverSharedAndProceduresFindTheirSource) {
  VyrSegmentDs* older = VyrSegmentPool::AllocDs("Analyzer/Capture.1");
  VyrSegmentDs* newer = VyrSegmentPool::AllocDs("Analyzer/Capture.1");
  EXPECT_NE(older, newer);
  EXPECT_EQ(2u, VyrSegmentPool::mSegmentRepository.entries());
  // With two sources of one name, the lookup by name gives the one allocated first. Only a
  // registered procedure leads to the newer one.
  EXPECT_EQ(older, VyrSegmentPool::GetSegmentDsByName("Analyzer/Capture.1"));
  int notes = 0;
  newer->RegisterProc(NoteProc, &notes);
  EXPECT_EQ(newer, VyrSegmentPool::GetSegmentDsByNameAndProc("Analyzer/Capture.1", NoteProc, &notes));
  // Procedure and client must both match; the right procedure with another client finds nothing.
  EXPECT_EQ(nullptr, VyrSegmentPool::GetSegmentDsByNameAndProc("Analyzer/Capture.1", NoteProc, nullptr));
  EXPECT_EQ(older, VyrSegmentPool::GetSegmentDsByNameAndProc("Analyzer/Capture.1", nullptr, nullptr));
  newer->UnregisterProc(NoteProc, &notes);
  // Each AllocDs of an analyzer memory made a source of its own, so each needs its own FreeDs.
  VyrSegmentPool::FreeDs(older);
  VyrSegmentPool::FreeDs(newer);
}

TEST_F(SegmentPoolTest, SegmentCommandsQuoteTheirNames) {
  ConditionList conditions;
  const Dstring name = MakeSegment("KEPT", "01", 1, 8);
  unsigned exists = 7;
  ASSERT_EQ(0, VyrSegmentPool::Exists(name, exists, conditions));
  EXPECT_EQ(1u, exists);
  Dstring path;
  // The bare name in lower case comes back in capitals and with its pool in front.
  ASSERT_EQ(0, VyrSegmentPool::RealPath("kept", path, conditions));
  EXPECT_STREQ("LocalSegments/KEPT", path.c_str());
  // A quote in a name cannot end the string and append a command of its own.
  const Dstring hostile = "KEPT\";:" + FrontdeskInst::GetAppHandle() + ":EDIT:SEGM:DEL \"LocalSegments/KEPT";
  Mark();
  EXPECT_NE(0, VyrSegmentPool::Delete(hostile, conditions));
  ASSERT_EQ(0, VyrSegmentPool::Exists(name, exists, conditions));
  EXPECT_EQ(1u, exists) << "the segment is still there";
  // Syncing a name that has no source in the pool succeeds without doing anything to report.
  EXPECT_EQ(0, VyrSegmentPool::Sync("LocalSegments/NOTPOOLED", conditions));
  ConditionList cleanup;
  ASSERT_EQ(0, VyrSegmentPool::Delete(name, cleanup));
  ASSERT_EQ(0, VyrSegmentPool::Exists(name, exists, cleanup));
  EXPECT_EQ(0u, exists);
}

// The type probe opens the segment's editor only: no file check, and a source that a view holds
// open keeps its dirty flag through it.
TEST_F(SegmentPoolTest, TheTypeProbeOpensTheEditorOnlyAndKeepsTheDirtyFlag) {
  ConditionList conditions;
  const Dstring name = MakeSegment("PROBED", "01", 1, 8);
  SegmentType type{};
  Mark();
  ASSERT_EQ(0, VyrSegmentPool::GetType(name, type, conditions)) << Messages(conditions);
  EXPECT_EQ(SEGMENT_MEM, type);
  EXPECT_EQ(1, CountInLog(":EDIT:SEGM:OPEN? ")) << LogSinceMark();
  EXPECT_EQ(0, CountInLog(":MMEM:INF? ")) << LogSinceMark();
  EXPECT_EQ(1, CountInLog(":CLOS")) << LogSinceMark();
  VyrSegmentDs* ds = VyrSegmentPool::AllocDs(name);
  ASSERT_EQ(0, ds->Open(conditions)) << Messages(conditions);
  // The flag is set by hand with no edit behind it, so nothing but the probe could clear it before
  // the check.
  ds->SetDirty(1);
  ASSERT_EQ(0, VyrSegmentPool::GetType(name, type, conditions)) << Messages(conditions);
  EXPECT_EQ(1u, ds->IsDirty()) << "the probe cleared the open source's dirty flag";
  EXPECT_EQ(0, ds->Close(conditions));
  VyrSegmentPool::FreeDs(ds);
}

// Another client closes an editor: the dirty-flag poll makes every pooled segment read its
// windows again, once, and tell its views kind 7.
TEST_F(SegmentPoolTest, AnEditorClosedByAnotherClientMakesEveryPooledSegmentReadAgainOnce) {
  ConditionList conditions;
  const Dstring one = MakeSegment("POOLA", "01", 2, 16);
  const Dstring two = MakeSegment("POOLB", "01", 2, 16);
  const Dstring third = MakeSegment("POOLC", "01", 1, 8);
  KindView viewOne, viewTwo;
  ASSERT_EQ(0, VyrSegmentPool::RegisterView(one, &viewOne, conditions));
  ASSERT_EQ(0, VyrSegmentPool::RegisterView(two, &viewTwo, conditions));
  VyrSegmentDs* dsOne = VyrSegmentPool::GetSegmentDsByNameAndView(one, &viewOne);
  VyrSegmentDs* dsTwo = VyrSegmentPool::GetSegmentDsByNameAndView(two, &viewTwo);
  ASSERT_EQ(0, dsOne->Open(conditions));
  ASSERT_EQ(0, dsTwo->Open(conditions));
  SegmentBuffer* buffer = nullptr;
  ASSERT_EQ(0, dsOne->CreateBuffer(buffer, conditions));
  ASSERT_EQ(0, dsOne->SetBufferStartAndLength(buffer, 0, 16, conditions));
  // This poll takes in the editor changes made so far, so that the next one finds only what the
  // other client does.
  ASSERT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions));  // what the GUI did itself
  viewOne.kinds.clear();
  viewTwo.kinds.clear();

  // The other client uses a segment that is not in the pool, which shows that the refresh does not
  // depend on which segment was closed.
  OtherOpensAndCloses(third);
  Mark();
  ASSERT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions)) << Messages(conditions);
  EXPECT_EQ(std::vector<int>{SEGMENT_MOD_ALL}, viewOne.kinds);
  EXPECT_EQ(std::vector<int>{SEGMENT_MOD_ALL}, viewTwo.kinds);
  // Both sources notify their views, but only dsOne has a window, so two notifications go with a
  // single read.
  EXPECT_EQ(1, CountInLog("PATT:DATA? ")) << "the one window is read again";

  EXPECT_EQ(0, dsOne->DestroyBuffer(buffer, conditions));
  dsOne->Close(conditions);
  dsTwo->Close(conditions);
  EXPECT_EQ(0, VyrSegmentPool::UnregisterView(dsOne, &viewOne, conditions));
  EXPECT_EQ(0, VyrSegmentPool::UnregisterView(dsTwo, &viewTwo, conditions));
}

}  // namespace
