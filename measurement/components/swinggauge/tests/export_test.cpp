// export_test.cpp - the output level data as delimited text: header with type, units and BER
// threshold, column groups by the export settings, a missing control type, and Python's csv
// module reading the points back
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "crlflines.h"
#include "exportedclass.h"
#include "mfclite/carchive.h"
#include "mfclite/cfile.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "swinggauge/qzOLEVMeasModel.h"
#include "testfiles.h"

namespace {

// A result other than the expected one is recorded without ending the helper, so the bytes written
// so far still come back. The test without a registered type relies on this to count the lines
// written before the refusal.
std::vector<std::uint8_t> OlevExportBytes(CqzOLEVDataMgr& data, bool titles = false, HRESULT expected = S_OK) {
  mfclite::CMemFile file;
  mfclite::CArchive archive(file, mfclite::CArchive::store);
  EXPECT_EQ(titles ? data.ExportTitles(archive) : data.ExportData(archive), expected);
  return file.Bytes();
}

// Point k lies at 0.1 * (k + 1) with 1000 compared bits and 4 * (k + 1) errors, split 3 to 1
// between zeros and ones, so the three BERs differ and a swapped column shows. For k = 1 that is
// 0.2 with BERs 8e-3, 6e-3 and 2e-3, and it is the one extrapolated point.
std::vector<CqzOLEVDataPoint> Points(int count) {
  std::vector<CqzOLEVDataPoint> points;
  for (int k = 0; k < count; ++k) points.emplace_back(0.1 * (k + 1), 1000, 4 * (k + 1), 3 * (k + 1), k + 1, k == 1);
  return points;
}

// The type line of the header takes its name from the registered class, so the registration is
// declared ahead of the model and outlives it. The two terminal pointers come from the data
// manager and are not released here.
struct OlevExport : ::testing::Test {
  ExportedClass exported{"{D83A0231-C32D-4FB4-8516-3907B53A6D1C}", "Output Level Control"};
  CqzOLEVMeasModel model;
  CqzOLEVDataTerminal* three = nullptr;
  CqzOLEVDataTerminal* five = nullptr;

  void SetUp() override {
    model.Initalize();
    SetExportDelimiter(model, ",");
    CqzOLEVDataPort* port = model.GetDataMgr().AddPort("Bus", 1);
    three = model.GetDataMgr().AddTerminal(port, "D0", 0, true);
    five = model.GetDataMgr().AddTerminal(port, "D1", 1, true);
    const std::vector<CqzOLEVDataPoint> points = Points(5);
    // Both terminals start with the same points but differ in length, 3 against 5, so the later
    // rows have data for the second terminal alone.
    three->DataAppend(points.data(), 3);
    five->DataAppend(points.data(), 5);
  }
};

TEST_F(OlevExport, HeaderThenTerminalsSideBySideUntilNoneHasAPointLeft) {
  model.GetAttributes().GetBERThreshold().SetValue(2.5e-9);
  const std::vector<std::string> lines = Lines(OlevExportBytes(model.GetDataMgr()));
  // Six header lines, two title lines and six rows: five for the longer terminal and a closing one
  // in which no terminal has a point.
  ASSERT_EQ(lines.size(), 6u + 2u + 6u);
  ExpectExportHeader(lines, ",", "Output Level Control-Electrical",
                     {"Threshold Units:,Volts", "BER Threshold:,2.500000E-009", ""});
  // The terminal's name fills the first cell of its group and the second stays blank, which keeps
  // the names above their own columns.
  EXPECT_EQ(lines[6], "[1:0] D0,,[1:1] D1,,");
  EXPECT_EQ(lines[7], "Threshold,BER(All),Threshold,BER(All),");
  EXPECT_EQ(lines[8], "1.000000E-001,4.000000E-003,1.000000E-001,4.000000E-003,");
  EXPECT_EQ(lines[10], "3.000000E-001,1.200000E-002,3.000000E-001,1.200000E-002,");
  // The first terminal ran out after three points. Its two cells are still written empty, or the
  // second terminal's values would slide into the wrong columns.
  EXPECT_EQ(lines[11], ",,4.000000E-001,1.600000E-002,");
  EXPECT_EQ(lines[12], ",,5.000000E-001,2.000000E-002,");
  EXPECT_EQ(lines[13], ",,,,");
}

// The titles call stops after the six header lines and two title lines although both terminals
// hold points. The BER threshold is not set here, so 1e-6 is the model's own default.
TEST_F(OlevExport, OpticalHeaderAndTitlesWithoutRows) {
  model.GetSetup().GetMeasurementTypeSubject().SetValue(MeasTypeOptical);
  const std::vector<std::string> lines = Lines(OlevExportBytes(model.GetDataMgr(), true));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[2], "Type:,Output Level Control-Optical");
  EXPECT_EQ(lines[3], "Threshold Units:,Watts");
  EXPECT_EQ(lines[4], "BER Threshold:,1.000000E-006");
  EXPECT_EQ(lines[7], "Threshold,BER(All),Threshold,BER(All),");
}

TEST_F(OlevExport, EverySwitchGivesNineColumnsInOrder) {
  CqzExportMgr& settings = model.GetExportMgr();
  settings.SetUse0s(VARIANT_TRUE);
  settings.SetUse1s(VARIANT_TRUE);
  settings.SetUseExtrapolatedFlag(VARIANT_TRUE);
  // With ALL the compared bits and error counts join the BER columns. The switches for 0s and 1s
  // add a column to the BERs and to the errors alike, giving nine per terminal.
  settings.SetDataType(ALL);
  const std::vector<std::string> lines = Lines(OlevExportBytes(model.GetDataMgr()));
  const std::string group =
      "Threshold,Extrapolated,BER(All),BER(0s),BER(1s),Compared Bits,Errors(All),Errors(0s),Errors(1s),";
  EXPECT_EQ(lines[6], "[1:0] D0,,,,,,,,,[1:1] D1,,,,,,,,,");
  EXPECT_EQ(lines[7], group + group);
  // Row 9 is the second point, the extrapolated one, and both terminals hold it. The two halves of
  // the line are therefore meant to be equal, and the first half stands for both.
  EXPECT_EQ(lines[9].substr(0, lines[9].size() / 2),
            "2.000000E-001,1,8.000000E-003,6.000000E-003,2.000000E-003,1.000000E+003,8.000000E+000,"
            "6.000000E+000,2.000000E+000,");
  // The fourth point exists in the second terminal alone: nine empty cells, then 0.4 with 16
  // errors in 1000 bits, which is 1.6E-002.
  EXPECT_EQ(lines[11], ",,,,,,,,,4.000000E-001,0,1.600000E-002,1.200000E-002,4.000000E-003,1.000000E+003,"
                       "1.600000E+001,1.200000E+001,4.000000E+000,");
}

TEST(OlevExportEnds, WithoutRegisteredTypeAfterTheVersionAndWithoutTerminalsOnAnEmptyLine) {
  // This test goes without the fixture, since the fixture registers the class and the first export
  // here needs it absent.
  registry::ScopedRegistryRoot root;
  CqzOLEVMeasModel model;
  model.Initalize();
  // The type name is looked up while the header is being written, so the refusal comes after two
  // lines are already out, and they stay in the output.
  std::vector<std::string> lines = Lines(OlevExportBytes(model.GetDataMgr(), false, REGDB_E_CLASSNOTREG));
  EXPECT_EQ(lines.size(), 2u);
  registry::Key key;
  registry::Key::Create(registry::Hive::LocalMachine, "Software\\Classes\\CLSID\\{D83A0231-C32D-4FB4-8516-3907B53A6D1C}",
                        key);
  // The key's default value is the name the type line shows. With it in place the same model
  // exports successfully.
  key.WriteText("", "Output Level Control");
  lines = Lines(OlevExportBytes(model.GetDataMgr()));
  // Without terminals the layout keeps its shape: six header lines, then three more, the last of
  // which is the closing row with no cells at all.
  ASSERT_EQ(lines.size(), 6u + 3u);
  EXPECT_EQ(lines[8], "");
}

TEST_F(OlevExport, PythonCsvReadsThePointsBack) {
  SetExportDelimiter(model, "\t");
  // The zeros switch adds a third column per terminal, so each row carries six values.
  model.GetExportMgr().SetUse0s(VARIANT_TRUE);
  TempFolder folder;
  const std::string file = folder.File("levels.txt");
  const std::vector<std::uint8_t> bytes = OlevExportBytes(model.GetDataMgr());
  WriteWholeFile(file, std::string(bytes.begin(), bytes.end()));
  const std::string script = folder.File("read.py");
  // The script looks for a first cell equal to "Threshold", which the header's "Threshold Units:"
  // does not match. It drops the last cell of each row, the empty one after the trailing
  // delimiter, and prints "-" for empty cells so that the answer can be split on blanks without
  // losing its place.
  WriteWholeFile(script, R"(import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline=""), delimiter="\t"))
start = next(i for i, r in enumerate(rows) if r[:1] == ["Threshold"]) + 1
for r in rows[start:]:
    print(" ".join(repr(float(c)) if c else "-" for c in r[:-1]))
)");
  std::istringstream answer(RunCommand("/usr/bin/python3 " + script + " " + file));
  const std::vector<CqzOLEVDataTerminal*> terminals = {three, five};
  // The loops follow the order of the printed cells: row, terminal, column. Six rows cover the
  // five points and the closing row, where both terminals must give "-".
  for (std::size_t row = 0; row < 6; ++row)
    for (CqzOLEVDataTerminal* terminal : terminals)
      for (int column = 0; column < 3; ++column) {
        std::string cell;
        answer >> cell;
        const std::vector<CqzOLEVDataPoint>& points = terminal->GetAnalysis().Points();
        if (row >= points.size()) {
          EXPECT_EQ(cell, "-");
          continue;
        }
        // Column 0 is the threshold, so columns 1 and 2 map to ber[0] for all errors and ber[1]
        // for the zeros.
        const double expected = column == 0 ? points[row].threshold : points[row].ber[column - 1];
        // The text has six decimals after the leading digit, a relative rounding error of at most
        // 5e-7, so the tolerance scales with the value.
        EXPECT_NEAR(std::stod(cell), expected, 1e-6 * expected) << row << " " << column;
      }
}

}  // namespace
