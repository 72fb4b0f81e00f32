// export_test.cpp - the fast eye-mask export: its header, the column sets of the switches, the
// rows of terminals of unequal length ended by a line of empty cells, read back by Python's csv
// module
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "crlflines.h"
#include "exportedclass.h"
#include "femmodelfixture.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "testfiles.h"

namespace {

struct FemExportTest : FemModelFixture {
  // The type line names the registered class.
  ExportedClass exported{"{FD5A1968-889E-4AA3-95AC-7C07A789E6EC}", "Fast Eye Mask"};

  // The base set-up has to run first, because the delimiter is stored in the model it prepares.
  void SetUp() override {
    FemModelFixture::SetUp();
    Delimiter(";");
  }
  void Delimiter(const char* text) { SetExportDelimiter(model, text); }
  // Type 0 exports ratios alone; type 1 adds the compared bits and the error counts. The
  // extrapolated column has a switch of its own, set apart from the shared column switches and off
  // unless a test asks for it.
  void Switches(std::int32_t type, bool all, bool zeros, bool ones, bool extrapolated = false) {
    SetExportColumns(model, type, all, zeros, ones);
    model.GetExportMgr().SetUseExtrapolatedFlag(extrapolated ? VARIANT_TRUE : VARIANT_FALSE);
  }
  std::vector<std::uint8_t> Exported(bool sample = false) { return ExportedBytes(model.GetDataMgr(), sample); }
  static std::vector<std::string> Body(const std::vector<std::string>& lines) { return ExportBody(lines); }
};

TEST_F(FemExportTest, TheHeaderNamesTheVersionTheTypeTheUnitIntervalAndRelativeDelays) {
  model.GetAttributes().SetUnitInterval(4e-10);
  const std::vector<std::string> lines = Lines(Exported(true));
  ExpectExportHeader(lines, ";", "Fast Eye Mask-Electrical",
                     {"UI:;4.0000E-10", "Threshold Units:;Volts", "Delay:;Relative", ""});
}

TEST_F(FemExportTest, ColumnSetsFollowTheSwitches) {
  // The fixture's port has two terminals, so each set of columns appears twice in a heading line,
  // even when neither terminal holds a point.
  const struct {
    std::int32_t type;
    bool all, zeros, ones, extrapolated;
    const char* headings;
  } cases[] = {
      {0, false, false, false, false, "Delay;Threshold;Delay;Threshold;"},
      {0, true, true, true, true,
       "Delay;Threshold;Extrapolated;BER(All);BER(0s);BER(1s);Delay;Threshold;Extrapolated;BER(All);BER(0s);BER(1s);"},
      {1, true, false, false, false,
       "Delay;Threshold;BER(All);Compared Bits;Errors(All);Delay;Threshold;BER(All);Compared Bits;Errors(All);"},
  };
  for (const auto& c : cases) {
    Switches(c.type, c.all, c.zeros, c.ones, c.extrapolated);
    const std::vector<std::string> body = Body(Lines(Exported(true)));
    ASSERT_EQ(body.size(), 2u) << "the sample stops after the headings";
    EXPECT_EQ(body[1], c.headings);
  }
}

TEST_F(FemExportTest, TerminalsOfThreeAndFivePointsGiveFiveLinesAndOneOfEmptyCells) {
  Switches(1, true, false, false, true);
  // The switches give six columns for each terminal: delay, threshold, extrapolated, BER, compared
  // bits and errors.
  Append(*first, {MaskResult(-0.2, 1e6, 2), MaskResult(0, 1e6, 0), MaskResult(0.2, 1e6, 4)});
  Append(*second, {MaskResult(-0.4, 1e6, 0), MaskResult(-0.2, 1e6, 0), MaskResult(0, 1e6, 0), MaskResult(0.2, 1e6, 0),
                   MaskResult(0.4, 1e6, 8)});
  const std::vector<std::string> body = Body(Lines(Exported()));
  // Eight lines are the terminal names, the headings, five lines for the longer terminal's points
  // and the closing line of empty cells.
  ASSERT_EQ(body.size(), 8u);
  // Six delimiters after a name move the next name over the first column of its own terminal.
  EXPECT_EQ(body[0], first->GetDisplayName() + ";;;;;;" + second->GetDisplayName() + ";;;;;;");
  // The first line of points pairs each terminal's first point, whatever their delays: -0.2 stands
  // beside -0.4. Its ratio is 2 / 1e6 = 2e-6.
  EXPECT_EQ(body[2], "-2.000000E-01;1.000000E-01;0;2.000000E-06;1.000000E+06;2.000000E+00;"
                     "-4.000000E-01;1.000000E-01;0;0.000000E+00;1.000000E+06;0.000000E+00;");
  // Index 5 is the fourth line of points, the first one that the three-point terminal cannot fill.
  // Its six empty cells keep the other terminal's values in their columns.
  EXPECT_EQ(body[5].substr(0, 6), ";;;;;;") << "the shorter terminal's cells are empty";
  EXPECT_EQ(body[7], ";;;;;;;;;;;;");

  // Python's csv module reads the same grid back.
  Delimiter(",");
  // The process number in the name keeps test runs going on at the same time out of each other's
  // folder.
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("femexport-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(folder);
  const std::vector<std::uint8_t> bytes = Exported();
  WriteWholeFile(folder + "/fem.csv", std::string(bytes.begin(), bytes.end()));
  // The slice drops the seven header rows, so row 0 holds the names, row 1 the headings, rows 2 to
  // 6 the points and row 7 the empty cells. Column 6 is the second terminal's delay. Row 4 is the
  // first terminal's third and last point, so its first cell is not empty and the script prints
  // False.
  WriteWholeFile(folder + "/read.py",
                 "import csv, sys\nrows = list(csv.reader(open(sys.argv[1], newline='')))[7:]\n"
                 "print(len(rows), rows[1][6], rows[1][0], [float(r[6]) for r in rows[2:7]], rows[4][0] == '',"
                 " set(rows[7]))\n");
  EXPECT_EQ(RunCommand("/usr/bin/python3 " + folder + "/read.py " + folder + "/fem.csv"),
            "8 Delay Delay [-0.4, -0.2, 0.0, 0.2, 0.4] False {''}\n");
  std::filesystem::remove_all(folder);
}

// An export needs the model for its settings, so a data set that is not linked to one has to fail
// without writing anything.
TEST(FemExportUnlinkedTest, ADataSetWithoutItsModelExportsNothingAndFails) { ExpectNoExportWithoutAModel<CqzFEMDataMgr>(); }

}  // namespace
