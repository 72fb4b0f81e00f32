// records_test.cpp - the data manager's record across versions 5, 6 and 7, the eye model's
// persisted state, and records whose counts do not fit the bytes that follow
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "eyemodelfixture.h"
#include "memstream.h"
#include "qzframework/persist/qzPersistItem.h"

namespace {

// The top bit is set, so the value is negative as an HRESULT and counts as FAILED. Tests compare
// with this exact code where a mere failure would not tell a refused count from another error.
constexpr HRESULT kCorrupt = static_cast<HRESULT>(0x80030109u);

// A model with one port of two terminals, one of them holding a diamond eye.
struct FilledModel : EyeModelFixture {
  // The terminals and the port are reached through plain pointers that nothing here deletes.
  CqzEYEDataPort* port;
  CqzEYEDataTerminal* eye;
  CqzEYEDataTerminal* empty;

  FilledModel() {
    port = AddPort(1, "Rx");
    eye = AddTerminal(port, 1, "In A");
    empty = AddTerminal(port, 2, "In B");
    Append(*eye, Records(21, DiamondBer));
    // Expanded is the opposite of what a terminal gets from a record older than version 7, so the
    // version test can tell a stored flag from a default.
    eye->SetExpanded(true);
  }
};

// Writes the same model at four versions and reads each back with the version it was written with;
// the version is handed to both calls by the test.
TEST(EyeRecords, ManagerRecordOfEachVersionLoadsBack) {
  for (std::int32_t version : {5, 6, 7, 11}) {
    SCOPED_TRACE(version);
    FilledModel saved;
    // The mark is set so that two things can be seen: the save takes it off the source, and the
    // loaded terminal comes back without it.
    saved.eye->SetMarkedForCopy(true, false);
    MemStream stream;
    ASSERT_EQ(saved.Data().PersistSave(stream, TRUE, version), S_OK);
    EXPECT_FALSE(saved.eye->IsMarkedForCopy());
    // Writing left the position at the end of the stream; loading has to start at the first byte.
    stream.Rewind();
    EyeModelFixture loaded;
    ASSERT_EQ(loaded.Data().PersistLoad(stream, version), S_OK);
    EXPECT_EQ(loaded.Data().GetName(), "Measurement");
    ASSERT_EQ(loaded.Data().GetPortCount(), 1);
    EXPECT_EQ(loaded.Data().GetTerminalCount(1), 2);
    CqzEYEDataTerminal* eye = loaded.Data().GetTerminal(1, 1);
    CqzEYEDataPort* port = loaded.Data().GetPort(1);
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->GetName(), "In A");
    EXPECT_EQ(port->GetName(), "Rx");
    // 21 steps in each direction give 21 * 21 = 441 points.
    EXPECT_EQ(eye->GetPointCount(), 441);
    EXPECT_FALSE(eye->IsMarkedForCopy() || eye->IsDataPending());
    // Before version 7 no expanded byte: terminals collapsed, ports expanded.
    EXPECT_EQ(eye->IsExpanded(), version >= 7);
    EXPECT_TRUE(port->IsExpanded());
    EXPECT_DOUBLE_EQ(eye->GetTimeEyeOpening(), saved.eye->GetTimeEyeOpening());
    // An older record holds no clock offset; the port's aggregation after its load sets it.
    EXPECT_EQ(eye->GetClockOffset(), port->GetOptimalSampleDelay(false));
    EXPECT_TRUE(eye->AreResultsValid());
    EXPECT_TRUE(port->AreResultsValid());
    EXPECT_EQ(eye->GetColor(), saved.eye->GetColor());
  }
}

// The name is eleven two-byte characters and a terminator, 24 bytes behind a 4-byte length, so the
// whole record is 38 bytes. A change of this size means the stored layout has changed.
TEST(EyeRecords, EmptyManagerRecordIsNameFlagsAndTwoZeroCounts) {
  EyeModelFixture f;
  MemStream stream;
  ASSERT_EQ(f.Data().PersistSave(stream, TRUE, 11), S_OK);
  // "Measurement": 4 + 24 bytes, copied, expanded, two counts.
  EXPECT_EQ(stream.Size(), 4u + 24 + 1 + 1 + 4 + 4);
}

// Ports follow the terminals in the record, so shortening it by a few bytes hits the port data and
// leaves both terminals readable.
TEST(EyeRecords, CutPortRecordFailsTheLoadAndNamesThePortData) {
  FilledModel saved;
  MemStream stream;
  ASSERT_EQ(saved.Data().PersistSave(stream, TRUE, 11), S_OK);
  MemStream cut;
  cut.AppendCut(stream, 20);
  EyeModelFixture loaded;
  EXPECT_TRUE(FAILED(loaded.Data().PersistLoad(cut, 11)));
  std::string text;
  // The call returns the recorded failure itself while filling the text, so FAILED is the expected
  // outcome here.
  EXPECT_TRUE(FAILED(loaded.model.GetLastMeasError(text)));
  EXPECT_NE(text.find("CqzDUTDataMgr::PersistLoad - Unable to read port data from stream"), std::string::npos) << text;
  // The terminals read before the port stay.
  EXPECT_EQ(loaded.Data().GetTerminalList().size(), 2u);
}

// Replaces the 4 bytes at offset with value.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> bytes, std::size_t offset, std::uint32_t value) {
  // memcpy because the offset need not be aligned for a 4-byte write. The vector was taken by
  // value, so the caller's bytes stay intact for the next case; offset + 4 must not pass its end.
  std::memcpy(bytes.data() + offset, &value, 4);
  return bytes;
}

// Overwrites one count or length at a time in a good record and expects the exact corrupt code,
// not just some failure.
TEST(EyeRecords, CountsThatCannotFitTheBytesLeftAreRefusedAsCorrupt) {
  FilledModel saved;
  MemStream stream;
  ASSERT_EQ(saved.Data().PersistSave(stream, TRUE, 11), S_OK);
  const std::vector<std::uint8_t> bytes = stream.Bytes();
  // The terminal count is at 30. Past its own 4 bytes and the 16-byte tag, the first terminal's
  // name length is at 50; 14 bytes of name, 8 of ids and 5 of flags later, the point count is at
  // 77. A change in the record's layout moves these offsets.
  const std::size_t terminalCount = 4 + 24 + 2;  // after name, copied, expanded
  // The first terminal item: tag, name "In A" (4 + 10), ids, four flags and expanded, points.
  const std::size_t pointCount = terminalCount + 4 + 16 + 14 + 8 + 5;
  // 0xFFFFFFFF is -1 when read as a signed count. Name lengths are in bytes of two-byte
  // characters, so 11 is refused for being odd though it is small, while 0x7FFFFFF0 is even and
  // tests the size alone.
  struct Case {
    const char* name;
    std::size_t offset;
    std::uint32_t value;
  } cases[] = {
      {"terminal count", terminalCount, 0x7FFFFFFF},
      {"point count", pointCount, 0x10000000},
      {"negative point count", pointCount, 0xFFFFFFFF},
      {"name length", terminalCount + 4 + 16, 0x7FFFFFF0},
      {"odd name length", terminalCount + 4 + 16, 11},
      {"manager name length", 0, 0x40000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemStream patched;
    patched.Append(Patched(bytes, c.offset, c.value));
    patched.Rewind();
    // A fresh model for each case, so nothing read in one case can affect the next.
    EyeModelFixture loaded;
    EXPECT_EQ(loaded.Data().PersistLoad(patched, 11), kCorrupt);
  }
}

// Checks the order of the four parts by the position of their tags, then that a loaded model gives
// the same threshold, openings, sampling point and verdict.
TEST(EyeRecords, ModelStateWritesItsPartsInOrderAndLoadsBackEveryResult) {
  FilledModel saved;
  // Differs from the 1e-6 at which the contour test reads an eye of an untouched model, so finding
  // 1e-8 after the load shows that the attributes were read.
  saved.model.GetAttributes().GetBERThreshold().SetValue(1e-8);
  MemStream stream;
  ASSERT_EQ(saved.model.PersistSave(stream, TRUE, 11), S_OK);
  const std::vector<std::uint8_t> bytes = stream.Bytes();
  const std::string text(bytes.begin(), bytes.end());
  const std::size_t setup = text.find(".?AVCqzEYEMeasS");
  const std::size_t data = text.find(".?AVCqzEYEDataM");
  const std::size_t exported = text.find(".?AVCqzExportMg");
  const std::size_t attributes = text.find(".?AVCqzEYEMeasM");
  // The first tag starts at 1 because one byte precedes its text. The other tags are checked by
  // order alone, as the parts between them vary in length.
  EXPECT_EQ(setup, 1u);
  EXPECT_LT(setup, data);
  EXPECT_LT(data, exported);
  EXPECT_LT(exported, attributes);

  stream.Rewind();
  EyeModelFixture loaded;
  ASSERT_EQ(loaded.model.PersistLoad(stream, 11), S_OK);
  EXPECT_EQ(loaded.model.GetAttributes().GetBERThreshold().Value(), 1e-8);
  CqzEYEDataTerminal* eye = loaded.Data().GetTerminal(1, 1);
  ASSERT_NE(eye, nullptr);
  EXPECT_DOUBLE_EQ(eye->GetTimeEyeOpening(), saved.eye->GetTimeEyeOpening());
  EXPECT_DOUBLE_EQ(eye->GetThresholdEyeOpening(), saved.eye->GetThresholdEyeOpening());
  EXPECT_DOUBLE_EQ(eye->GetOptimalSampleDelay(false), saved.eye->GetOptimalSampleDelay(false));
  EXPECT_TRUE(eye->GetPassFailResultsSubject().Value() == saved.eye->GetPassFailResultsSubject().Value());
}

// Spoils the first tag and shows by two later parts, the data manager and the attributes, that the
// load stopped there.
TEST(EyeRecords, WrongSetupTagIsCorruptAndLeavesTheLaterPartsUnread) {
  FilledModel saved;
  MemStream stream;
  ASSERT_EQ(saved.model.PersistSave(stream, TRUE, 11), S_OK);
  std::vector<std::uint8_t> bytes = stream.Bytes();
  // The tag text starts at 1 and its first four characters are .?AV, so byte 5 is the C that
  // follows them.
  bytes[1 + 4] = 'X';  // ".?AVXqzEYEMeasS"
  MemStream patched;
  patched.Append(bytes);
  patched.Rewind();
  EyeModelFixture loaded;
  // A value unlike the one in the record: if it is still there after the load, the attributes part
  // was not read.
  loaded.model.GetAttributes().GetBERThreshold().SetValue(1e-3);
  EXPECT_EQ(loaded.model.PersistLoad(patched, 11), kCorrupt);
  EXPECT_EQ(loaded.Data().GetPortCount(), 0);
  EXPECT_EQ(loaded.model.GetAttributes().GetBERThreshold().Value(), 1e-3);
}

}  // namespace
