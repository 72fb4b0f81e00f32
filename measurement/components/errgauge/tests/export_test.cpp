// export_test.cpp - the bit-error-ratio export and the log's columns: the worked example line by
// line, the column sets of every switch, a longer delimiter, rows of terminals of unequal length
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bermodelfixture.h"
#include "crlflines.h"
#include "exportedclass.h"
#include "testfiles.h"
#include "mfclite/carchive.h"
#include "mfclite/cfile.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"

namespace {

// Sends a model's points through an archive into a memory file and compares the resulting text
// line by line. A test first picks the columns with Switches, appends intervals and then calls
// Export, which writes either the real data or a format sample. Body leaves the rows below the
// file header: names, headings, then data. The delimiter is a semicolon until a test sets another,
// and it follows every cell, the last one included, so the expected strings all end with it.
struct BerExportTest : BerModelFixture {
  // The type line names the registered class.
  ExportedClass exported{"{F2B74BB9-1608-4F6E-975D-7400864B0E5B}", "Bit Error Rate"};

  void SetUp() override {
    BerModelFixture::SetUp();
    SetExportDelimiter(model, ";");
  }
  // In the tests below, type 0 gives ratios alone and type 1 adds the compared bits and error
  // counts. The three flags choose between all bits, zeros and ones.
  void Switches(std::int32_t type, bool all, bool zeros, bool ones) { SetExportColumns(model, type, all, zeros, ones); }
  std::vector<std::string> Export(bool sample = false) {
    mfclite::CMemFile file;
    mfclite::CArchive archive(file, mfclite::CArchive::store);
    CqzBERDataMgr& data = model.GetDataMgr();
    // The sample needs no points: outside the log format it gives the name and heading rows and no
    // data row.
    sample ? data.ExportFormatSample(archive) : data.ExportData(archive);
    return Lines(file.Bytes());
  }
  static std::vector<std::string> Body(const std::vector<std::string>& lines) { return ExportBody(lines); }
};

struct BerExportOneTerminalTest : BerExportTest {
  // Set in the constructor because GoogleTest calls SetUp only after construction, so the flag is
  // in place when the base's SetUp runs.
  BerExportOneTerminalTest() { twoTerminals_ = false; }
};

TEST_F(BerExportOneTerminalTest, TheWorkedExampleLineByLine) {
  Switches(0, true, false, false);
  // 0 and 1 errors in 1e9 bits give ratios of 0 and 1e-9. The exponent is always expected with
  // three digits.
  Append(*first, {Interval(1, 1.0, 1e9, 0), Interval(2, 2.0, 1e9, 1)});
  const std::vector<std::string> lines = Export();
  ASSERT_GE(lines.size(), 4u);
  ExpectExportHeader(lines, ";", "Bit Error Rate", {});
  const std::vector<std::string> body = Body(lines);
  const std::vector<std::string> expected = {
      first->GetDisplayName() + ";;;;",
      "Interval Number;Elapsed Time;BER(All);Resync;",
      "1.000000E+000;1.000000E+000;0.000000E+000;0;",
      "2.000000E+000;2.000000E+000;1.000000E-009;0;",
  };
  EXPECT_EQ(body, expected);
}

TEST_F(BerExportOneTerminalTest, ColumnSetsFollowTheSwitches) {
  // Interval number, time and resync stay with every flag off. Compared bits depend on the type
  // alone and appear once, however many kinds are chosen.
  const struct {
    std::int32_t type;
    bool all, zeros, ones;
    const char* headings;
  } cases[] = {
      {0, true, true, true, "Interval Number;Elapsed Time;BER(All);BER(0s);BER(1s);Resync;"},
      {0, false, false, false, "Interval Number;Elapsed Time;Resync;"},
      {1, true, false, false, "Interval Number;Elapsed Time;BER(All);Compared Bits;Errors(All);Resync;"},
      {1, false, true, true,
       "Interval Number;Elapsed Time;BER(0s);BER(1s);Compared Bits;Errors(0s);Errors(1s);Resync;"},
  };
  for (const auto& c : cases) {
    Switches(c.type, c.all, c.zeros, c.ones);
    const std::vector<std::string> body = Body(Export(true));
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[1], c.headings);
  }
}

TEST_F(BerExportOneTerminalTest, ALongerDelimiterFollowsEveryCellUnchanged) {
  SetExportDelimiter(model, " | ");
  Switches(0, true, false, false);
  // 1 error in 10 bits gives 1.000000E-001, and the resync is written as 1.
  Append(*first, {Interval(2, 4, 10, 1, true)});
  const std::vector<std::string> body = Body(Export());
  ASSERT_EQ(body.size(), 3u);
  // One delimiter for each of the four columns, with the name standing in the first cell.
  EXPECT_EQ(body[0], first->GetDisplayName() + " |  |  |  | ");
  EXPECT_EQ(body[1], "Interval Number | Elapsed Time | BER(All) | Resync | ");
  EXPECT_EQ(body[2], "2.000000E+000 | 4.000000E+000 | 1.000000E-001 | 1 | ");
}

TEST_F(BerExportTest, AShorterTerminalWritesOnlyDelimitersOnTheExtraRows) {
  Switches(0, true, false, false);
  // Three points against one: the rows run to the longer terminal, which makes five lines with the
  // names and headings.
  Append(*first, {Interval(1, 1, 10, 0), Interval(2, 2, 10, 0),
                  Interval(3, 3, 10, 0)});
  Append(*second, {Interval(1, 1, 10, 1)});
  const std::vector<std::string> body = Body(Export());
  ASSERT_EQ(body.size(), 5u);
  // Four filled cells, each with its delimiter, then four bare delimiters that keep the second
  // terminal's columns in place.
  EXPECT_EQ(body[3], "2.000000E+000;2.000000E+000;0.000000E+000;0;;;;;");
  EXPECT_EQ(body[4], "3.000000E+000;3.000000E+000;0.000000E+000;0;;;;;");
}

TEST_F(BerExportTest, TerminalsWithoutPointsStillGiveOneRowOfDelimiters) {
  Switches(0, true, false, false);
  const std::vector<std::string> body = Body(Export());
  ASSERT_EQ(body.size(), 3u);
  // Two terminals of four columns each give eight delimiters.
  EXPECT_EQ(body[2], ";;;;;;;;");
}

TEST_F(BerExportTest, TheLogSampleHeadsAPortWithoutResyncAndEachTerminalWithIt) {
  Switches(0, true, true, false);
  // In log format the interval number and time are written once at the left, and the port gets a
  // group of columns in front of its terminals.
  model.GetDataMgr().SetLogFormatMode(true);
  const std::vector<std::string> lines = Export(true);
  const std::vector<std::string> body = Body(lines);
  ASSERT_EQ(body.size(), 3u);
  // Two empty cells for the shared columns, then each name followed by one delimiter per column of
  // its group: two for the port, three for a terminal because of its resync.
  EXPECT_EQ(body[0], ";;" + port->GetDisplayName() + ";;" + first->GetDisplayName() + ";;;" +
                         second->GetDisplayName() + ";;;");
  EXPECT_EQ(body[1],
            "Interval Number;Elapsed Time (s);BER(All);BER(0s);BER(All);BER(0s);Resync;BER(All);BER(0s);Resync;");
  EXPECT_EQ(body[2], "");
  EXPECT_EQ(lines[0].back(), ';') << "every header cell is followed by the delimiter";
}

TEST_F(BerExportOneTerminalTest, AColumnEditedInPlaceChangesWhatItsVisitorWrites) {
  Switches(0, true, false, false);
  Append(*first, {Interval(1, 2, 10, 1, true)});
  mfclite::CMemFile file;
  mfclite::CArchive archive(file, mfclite::CArchive::store);
  CqzBERDataContextExport context(&archive, model.GetExportMgr());
  const auto& entries = context.GetEntries();
  // The list holds the switched-off columns too: only four of the ten are enabled by these
  // switches.
  ASSERT_EQ(entries.size(), 10u);
  *entries[0]->GetHeadingRef() = "Interval";
  *entries[1]->GetEnabledRef() = false;
  // Setter and reference reach the same field, so each is checked through the other.
  entries[2]->SetIndex(7);
  EXPECT_EQ(*entries[2]->GetIndexRef(), 7);
  *entries[2]->GetIndexRef() = 0;
  EXPECT_EQ(entries[2]->GetIndex(), 0);
  EXPECT_EQ(entries[1]->IsEnabled(), false);
  CqzDataPointExportColVisitor_t<CqzBERDataContextExport> visitor(context, first->GetDisplayName(),
                                                                  first->GetPoints());
  // The row writers do not end the line themselves, so EndLine has to follow each of them.
  visitor.WriteHeadingRow();
  context.EndLine();
  visitor.WriteDataRow();
  context.EndLine();
  // The renamed heading appears, and the elapsed time of 2 is gone from both rows because one
  // entry governs heading and data alike.
  const std::vector<std::string> expected = {"Interval;BER(All);Resync;", "1.000000E+000;1.000000E-001;1;"};
  EXPECT_EQ(Lines(file.Bytes()), expected);
}

}  // namespace
