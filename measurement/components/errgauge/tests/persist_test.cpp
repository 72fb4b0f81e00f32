// persist_test.cpp - the stored forms: the attributes with their 24-byte pass/fail block and
// UTF-16 log name, a terminal's points and totals, and the model with copied data sets
#include <gtest/gtest.h>

#include <cstring>

#include "bermodelfixture.h"
#include "memstream.h"

namespace {

using BerPersistTest = BerModelFixture;

TEST(BerAttributesTest, ANewModelLogsToTheDocumentsFolderWithPrecisionThreeAndJudgingOff) {
  // Not initialised on purpose: the starting values have to be there from construction.
  CqzBERMeasModel model;
  CqzBERMeasModelAttributes& attributes = model.GetAttributes();
  EXPECT_EQ(attributes.GetLogFileName().Value(), std::string(std::getenv("XDG_DOCUMENTS_DIR")) + "/BERLogFile.txt");
  EXPECT_FALSE(attributes.GetUseLogFile().Value());
  EXPECT_EQ(attributes.GetPrecision(), 3);
  EXPECT_FALSE(attributes.GetPassFailAnalysis().Value().enabled);
  EXPECT_EQ(double(attributes.GetPassFailAnalysis().Value().threshold), 0.0);
}

TEST(BerAttributesTest, ThePassFailBlockCarriesItsFlagsAtEightAndNineAndTheThresholdAtSixteen) {
  CqzBERDataPassFailAnalysis setting;
  // The two flags get different values, so writing them in exchanged places would show at bytes 8
  // and 9.
  setting.enabled = true;
  setting.useThreshold = false;
  setting.threshold = 1e-9;
  unsigned char block[CqzBERDataPassFailAnalysis::kBlockSize];
  setting.WriteBlock(block);
  EXPECT_EQ(block[8], 1);
  EXPECT_EQ(block[9], 0);
  double threshold = 0;
  // Copied bytewise because a plain byte array need not be aligned for a double. The eight bytes
  // from 16 on fill the block to its end.
  std::memcpy(&threshold, block + 16, 8);
  EXPECT_EQ(threshold, 1e-9);
  // Bytes 0 to 7 carry nothing a reader looks at.
  std::memset(block, 0xAB, 8);
  CqzBERDataPassFailAnalysis read;
  read.ReadBlock(block);
  EXPECT_TRUE(read == setting);
}

TEST_F(BerPersistTest, AttributesComeBackFromTheirStream) {
  CqzBERMeasModelAttributes& attributes = model.GetAttributes();
  attributes.GetUseLogFile().SetValue(true);
  // The two escaped bytes are one character in UTF-8 and a single unit in UTF-16, so the name
  // survives only if both conversions are right. The escape ends at the n; a letter from a to f in
  // its place would be read as part of the number.
  attributes.GetLogFileName().SetValue("/tmp/Mess\xc3\xbcng.txt");
  attributes.SetPrecision(5);
  attributes.GetDataCategory().SetValue(2);
  JudgeAgainst(1.5e-9);
  MemStream stream;
  ASSERT_EQ(attributes.PersistSave(stream, FALSE, CqzMeasModelBase::kCurrentVersion), S_OK);
  CqzBERMeasModel other;
  // Saving leaves the stream at its end, so it is wound back before the other model reads.
  stream.Rewind();
  ASSERT_EQ(other.GetAttributes().PersistLoad(stream, CqzMeasModelBase::kCurrentVersion), S_OK);
  EXPECT_TRUE(other.GetAttributes().GetUseLogFile().Value());
  EXPECT_EQ(other.GetAttributes().GetLogFileName().Value(), "/tmp/Mess\xc3\xbcng.txt");
  EXPECT_EQ(other.GetAttributes().GetPrecision(), 5);
  EXPECT_EQ(other.GetAttributes().GetDataCategory().Value(), 2);
  EXPECT_TRUE(other.GetAttributes().GetPassFailAnalysis().Value() == attributes.GetPassFailAnalysis().Value());
}

TEST_F(BerPersistTest, AShortLogNameIsRefused) {
  MemStream stream;
  ASSERT_EQ(model.GetAttributes().PersistSave(stream, FALSE, CqzMeasModelBase::kCurrentVersion), S_OK);
  std::vector<std::uint8_t> bytes = stream.Bytes();
  // Four bytes are two UTF-16 units, so the stream stops before the log name is complete. The load
  // must fail and not accept a shortened name.
  bytes.resize(bytes.size() - 4);
  MemStream cut;
  cut.Append(bytes);
  cut.Rewind();
  CqzBERMeasModel other;
  EXPECT_EQ(other.GetAttributes().PersistLoad(cut, CqzMeasModelBase::kCurrentVersion), E_FAIL);
}

TEST_F(BerPersistTest, TheModelWithTwoCopiedSetsComesBackOnceInTheirOrder) {
  Append(*first, {Interval(1, 1, 1e9, 10), Interval(2, 2, 1e9, 12)});
  Append(*second, {Interval(1, 1, 1e9, 30)});
  for (int k = 0; k < 2; ++k) {
    CqzBERDataMgr& copy = model.GetCopiedDataSets().emplace_back();
    copy.SetModel(&model);
    model.GetDataMgr().MarkAllForCopy();
    ASSERT_TRUE(copy.CopyMarked(model.GetDataMgr()));
    copy.Initalize();
    // Added after each copy so that the sets differ: the first holds 10 + 12 = 22 errors, the
    // second 122, and the live terminal ends at 222.
    Append(*first, {Interval(3, 3, 1e9, 100)});
  }
  MemStream stream;
  ASSERT_EQ(model.PersistSave(stream, FALSE, CqzMeasModelBase::kCurrentVersion), S_OK);
  CqzBERMeasModel loaded;
  loaded.Initalize();
  // Loading twice into the same model must replace what the first load brought. If it were added
  // instead, four copied sets would be found below.
  for (int pass = 0; pass < 2; ++pass) {
    stream.Rewind();
    ASSERT_EQ(loaded.PersistLoad(stream, CqzMeasModelBase::kCurrentVersion), S_OK);
  }
  ASSERT_EQ(loaded.GetCopiedDataSets().size(), 2u);
  const CqzBERDataTerminal* copied = loaded.GetCopiedDataSets().back().GetTerminal(1, 1);
  ASSERT_NE(copied, nullptr);
  // The last set carries the larger total, which shows that the order was kept.
  EXPECT_EQ(copied->GetAccumNbrErrorsAll(), 122.0);
  EXPECT_EQ(loaded.GetDataMgr().GetTerminal(1, 1)->GetAccumNbrErrorsAll(), 222.0);
  // The live terminal's last block held one record, so one point comes back beside a total
  // gathered over four.
  EXPECT_EQ(loaded.GetDataMgr().GetTerminal(1, 1)->GetPointCount(), 1);
  loaded.Finalize();
}

}  // namespace
