// rewrite_test.cpp - segments handed out for a whole rewrite: nothing loaded, nothing changed before the save
#include <gtest/gtest.h>

#include <string>

#include "settingsdb/stsegment.h"
#include "settingsdbtestsupport.h"

namespace {

// Exercises segments fetched with GetObjectForRewrite, which come with the stored header but an
// empty byte stream. The fixture stores one segment of width 2, and the tests then edit a rewrite,
// a live hand-out of the same record, or both. Each outcome is judged twice: on the live object in
// memory and on the stored row as another connection reads it. SaveObject is the point where a
// rewrite reaches the row and the live hand-outs, while PassBack without a save drops it.
const std::string kOldData = std::string(STByteStream::kChunkSize * 3 / 2, 'o');
// Half a chunk against one and a half chunks of old data, so a save of the new data has to shrink
// the stored record, and a leftover tail would show in the comparison.
const std::string kNewData = std::string(STByteStream::kChunkSize / 2, 'n');

// A stored segment of width 2 with a parameter and kOldData.
class RewriteFixture : public ::testing::Test {
protected:
  void SetUp() override {
    STSegment* segment = nullptr;
    ASSERT_TRUE(base_.db.GetObject("PATTERN", "SET1", segment, 1, 0));
    segment->SetWidth(2);
    segment->SetCoding("01");
    segment->SetParameter("KEPT", 7L);
    segment->GetByteStream().put(kOldData.data(), kOldData.size());
    ASSERT_EQ(base_.db.SaveObject(segment, base_.conditions, 1), 0);
    // Passed back here so that a test begins with no hand-out of this record open; a test that
    // needs a live one asks for it itself.
    base_.db.PassBack(segment);
  }
  // "width W: data" of the stored segment, read through another connection.
  std::string Stored() { return base_.ShowStored("PATTERN", "SET1", Shown).value_or("missing"); }
  static std::string Shown(STSegment& segment) {
    return "width " + std::to_string(segment.GetWidth()) + ": " + ReadAll(segment.GetByteStream());
  }
  // A function that returns a value cannot use gtest's ASSERT macros, so a refused request is
  // recorded by EXPECT and the null pointer still reaches the caller.
  STSegment* Rewrite() {
    STSegment* segment = nullptr;
    EXPECT_TRUE(base_.db.GetObjectForRewrite("PATTERN", "SET1", segment));
    return segment;
  }

  SystemDatabase base_;
};

}  // namespace

TEST_F(RewriteFixture, ARewriteStartsFromTheStoredHeaderWithoutItsData) {
  STSegment* rewrite = Rewrite();
  ASSERT_NE(rewrite, nullptr);
  EXPECT_EQ(rewrite->GetWidth(), 2u);
  EXPECT_STREQ(rewrite->GetCoding().c_str(), "01");
  long kept = 0;
  EXPECT_EQ(rewrite->GetParameter("KEPT", kept), 0);
  EXPECT_EQ(kept, 7);
  // The header came along but the stream is empty, so the put below starts the data at byte 0
  // instead of adding to the old bytes.
  EXPECT_EQ(rewrite->GetByteStream().length(), 0u);

  rewrite->SetWidth(3);
  rewrite->GetByteStream().put(kNewData.data(), kNewData.size());
  ASSERT_EQ(base_.db.SaveObject(rewrite, base_.conditions, 1), 0);
  EXPECT_EQ(Stored(), "width 3: " + kNewData);  // the longer old data is gone
  // Saved again after a change, it stays a whole record.
  rewrite->GetByteStream().setPointer(STByteStream::kWrite, 0);
  // Only byte 0 is overwritten; the other half chunk less one byte is still in the rewrite's
  // stream, and the save must store all of it.
  rewrite->GetByteStream().put("N", 1);
  ASSERT_EQ(base_.db.SaveObject(rewrite, base_.conditions, 1), 0);
  EXPECT_EQ(Stored(), "width 3: N" + kNewData.substr(1));
  EXPECT_EQ(base_.db.PassBack(rewrite), 1);

  STSegment* fresh = nullptr;
  // A name with nothing stored is accepted too and gives an empty header: width 0 and no
  // parameters.
  ASSERT_TRUE(base_.db.GetObjectForRewrite("NEW", "SET1", fresh));
  EXPECT_EQ(fresh->GetWidth(), 0u);
  EXPECT_EQ(fresh->NrOfParaEntries(), 0u);
  base_.db.PassBack(fresh);
}

TEST_F(RewriteFixture, NothingStoredOrHandedOutChangesBeforeTheSave) {
  STSegment* live = nullptr;
  ASSERT_TRUE(base_.db.GetObject("PATTERN", "SET1", live, 1, 0));
  STSegment* rewrite = Rewrite();
  ASSERT_NE(rewrite, live);
  STSegment* again = nullptr;
  ASSERT_TRUE(base_.db.GetObject("PATTERN", "SET1", again, 2, 0));
  EXPECT_EQ(again, live);  // a rewrite is never handed out by name
  base_.db.PassBack(again);

  rewrite->SetWidth(9);
  rewrite->GetByteStream().put(kNewData.data(), kNewData.size());
  // The live object must not share width or bytes with the rewrite, which has just been changed in
  // both.
  EXPECT_EQ(Shown(*live), "width 2: " + kOldData);
  EXPECT_EQ(base_.db.PassBack(rewrite), 1);  // given up unsaved
  // The pointer was already given back, so a second return finds nothing on loan and yields 0.
  EXPECT_EQ(base_.db.PassBack(rewrite), 0);
  EXPECT_EQ(Shown(*live), "width 2: " + kOldData);
  EXPECT_EQ(Stored(), "width 2: " + kOldData);
  base_.db.PassBack(live);
}

TEST_F(RewriteFixture, ALiveHandOutTakesTheSavedRewrite) {
  STSegment* live = nullptr;
  ASSERT_TRUE(base_.db.GetObject("PATTERN", "SET1", live, 1, 0));
  STSegment* rewrite = Rewrite();
  rewrite->SetWidth(4);
  rewrite->GetByteStream().put(kNewData.data(), kNewData.size());
  ASSERT_EQ(base_.db.SaveObject(rewrite, base_.conditions, 1), 0);
  base_.db.PassBack(rewrite);
  // The pointer was obtained before the rewrite was saved and has not been fetched again, so the
  // save itself must have updated this object.
  EXPECT_EQ(Shown(*live), "width 4: " + kNewData);
  // The live record now stands for the new row: a change of one byte saves as such.
  live->GetByteStream().setPointer(STByteStream::kWrite, 1);
  live->GetByteStream().put("L", 1);
  ASSERT_EQ(base_.db.SaveObject(live, base_.conditions, 1), 0);
  EXPECT_EQ(Stored(), "width 4: nL" + kNewData.substr(2));
  base_.db.PassBack(live);
}

TEST_F(RewriteFixture, ARewriteSavedWithoutDataKeepsTheStoredData) {
  STSegment* live = nullptr;
  ASSERT_TRUE(base_.db.GetObject("PATTERN", "SET1", live, 1, 0));
  live->GetByteStream().setPointer(STByteStream::kWrite, 0);
  live->GetByteStream().put("E", 1);  // an edit not saved yet
  STSegment* rewrite = Rewrite();
  rewrite->SetWidth(5);
  // Nothing was put into the rewrite's stream, so the save replaces the header alone and leaves
  // the stored data in place.
  ASSERT_EQ(base_.db.SaveObject(rewrite, base_.conditions, 1), 0);
  base_.db.PassBack(rewrite);
  EXPECT_EQ(Stored(), "width 5: " + kOldData);
  // The two changes merge: the width comes from the saved rewrite, while the unsaved "E" at byte 0
  // of the live object survives.
  EXPECT_EQ(Shown(*live), "width 5: E" + kOldData.substr(1));
  ASSERT_EQ(base_.db.SaveObject(live, base_.conditions, 1), 0);  // the edit still goes in
  EXPECT_EQ(Stored(), "width 5: E" + kOldData.substr(1));
  base_.db.PassBack(live);
}

TEST_F(RewriteFixture, ARewriteNeedsABoundInterfaceAndValidNames) {
  STSegment* segment = nullptr;
  EXPECT_EQ(base_.db.GetObjectForRewrite("", "SET1", segment), 0);
  // A name of 256 characters is refused like the empty one, and the output pointer keeps its null.
  EXPECT_EQ(base_.db.GetObjectForRewrite(std::string(256, 'A').c_str(), "SET1", segment), 0);
  EXPECT_EQ(segment, nullptr);
  // Built from the manager alone and not bound any further, so even names that are valid elsewhere
  // give 0.
  KESS_DBInterface unbound(&base_.manager);
  EXPECT_EQ(unbound.GetObjectForRewrite("PATTERN", "SET1", segment), 0);
}
