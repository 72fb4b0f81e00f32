// export_test.cpp - the output timing data as delimited text: header, column groups by the
// export settings, relative delays, and Python's csv reader with numpy finding the same eye edges
// and jitter mean in it
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "crlflines.h"
#include "exportedclass.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "skewgauge/qzDUTMeasModel.h"
#include "skewgauge/qzDUTOutTimData.h"
#include "testfiles.h"

namespace {

struct SkewExport : ::testing::Test {
  ExportedClass exported{"{A6C230CA-A36A-11D4-8136-005004D05498}", "DUT Output Timing Control"};
  CqzDUTMeasModel model;
  CqzDUTDataPort* port = nullptr;
  CqzDUTDataTerminal* three = nullptr;
  CqzDUTDataTerminal* one = nullptr;

  void SetUp() override {
    model.Initalize();
    SetExportDelimiter(model, ",");
    port = model.GetDataMgr().AddPort("Bus", 1);
    three = model.GetDataMgr().AddTerminal(port, "D0", 0, true);
    one = model.GetDataMgr().AddTerminal(port, "D1", 1, true);
    const std::vector<_ViOutTimData> records = {{1e-10, 100, 2, 1, 1, 0, 0},
                                                {2e-10, 100, 4, 3, 1, 1, 0},
                                                {3e-10, 100, 6, 2, 4, 0, 0}};
    three->DataAppend(3, records.data());
    one->DataAppend(1, records.data());
  }
};

TEST_F(SkewExport, TerminalsSideBySideUntilNoneHasAPointLeft) {
  const std::vector<std::string> lines = Lines(ExportedBytes(model.GetDataMgr()));
  ASSERT_EQ(lines.size(), 6u + 6u);
  ExpectExportHeader(lines, ",", "DUT Output Timing Control", {"UI:,1.0000E+00", "Delay:Absolute", ""});
  const std::vector<std::string> body = {
      "[1:0] D0,,[1:1] D1,,",
      "Delay,BER(All),Delay,BER(All),",
      "1.000000E-10,2.000000E-02,1.000000E-10,2.000000E-02,",
      "2.000000E-10,4.000000E-02,,,",
      "3.000000E-10,6.000000E-02,,,",
      ",,,,",
  };
  EXPECT_EQ(ExportBody(lines), body);
  EXPECT_EQ(Lines(ExportedBytes(model.GetDataMgr(), true)).size(), 8u);
}

TEST_F(SkewExport, ColumnsFollowTheSettingsAndDelaysTheReference) {
  CqzExportMgr& settings = model.GetExportMgr();
  settings.SetUse0s(VARIANT_TRUE);
  settings.SetUse1s(VARIANT_TRUE);
  settings.SetUseExtrapolatedFlag(VARIANT_TRUE);
  settings.SetDataType(ALL);
  model.GetDUTAttributes().SetUnitInterval(2.5e-10);
  {
    CqzDUTMeasModelAttributes::ContextLock lock(model.GetDUTAttributes().GetConversionContext());
    lock.GetObject().absolute = false;
  }
  port->OnUpdateCalculations();
  const std::vector<std::string> lines = Lines(ExportedBytes(model.GetDataMgr()));
  EXPECT_EQ(lines[3], "UI:,2.5000E-10");
  EXPECT_EQ(lines[4], "Delay:Relative");
  const std::string group =
      "Delay,Extrapolated,BER(All),BER(0s),BER(1s),Compared Bits,Errors(All),Errors(0s),Errors(1s),";
  EXPECT_EQ(lines[7], group + group);
  // The port's optimal sample delay is the reference; the all-errors count is the sum of the others.
  const double reference = three->GetReferenceDelay();
  char delay[32];
  std::snprintf(delay, sizeof delay, "%1.6E", 2e-10 - reference);
  EXPECT_EQ(lines[9].substr(0, lines[9].find(",,,,,,,,,")),
            std::string(delay) + ",1,4.000000E-02,3.000000E-02,1.000000E-02,1.000000E+02,4.000000E+00,"
                                 "3.000000E+00,1.000000E+00");
}

// A data manager that no model owns has no settings to export with: refused, nothing written.
TEST(SkewExportAlone, WithoutAModelNothingIsExported) { ExpectNoExportWithoutAModel<CqzDUTDataMgr>(); }

TEST(SkewExportPeers, PythonsCsvReaderAndNumpyFindTheSameEdgesAndJitterMeanInTheExport) {
  CqzDUTMeasModel model;
  model.Initalize();
  SetExportDelimiter(model, ",");
  CqzDUTDataPort* port = model.GetDataMgr().AddPort("Bus", 1);
  CqzDUTDataTerminal* terminal = model.GetDataMgr().AddTerminal(port, "D0", 0, true);
  std::vector<_ViOutTimData> records;
  for (int k = 0; k <= 80; ++k) {
    const double t = k * 1.25e-12, sigma = 2e-12;
    const double ber = 0.5 * std::erfc((t - 30e-12) / (std::sqrt(2.0) * sigma)) +
                       0.5 * std::erfc((70e-12 - t) / (std::sqrt(2.0) * sigma));
    const double errors = std::round(ber * 1e13);
    records.push_back({t, 1e13, errors, std::floor(errors / 2), errors - std::floor(errors / 2), 0, 0});
  }
  terminal->DataAppend(std::int32_t(records.size()), records.data());
  port->OnUpdateCalculations();
  ASSERT_TRUE(terminal->IsCalculable());
  TempFolder folder;
  const std::string csv = folder.File("timing.csv");
  const std::vector<std::uint8_t> bytes = ExportedBytes(model.GetDataMgr());
  WriteWholeFile(csv, std::string(bytes.begin(), bytes.end()));
  const std::string script = folder.File("edges.py");
  WriteWholeFile(script, R"(import csv, sys, numpy
rows = list(csv.reader(open(sys.argv[1], newline="")))
start = next(i for i, r in enumerate(rows) if r and r[0] == "Delay") + 1
data = numpy.array([[float(r[0]), float(r[1])] for r in rows[start:] if r and r[0]])
t, ber = data[:, 0], data[:, 1]
below = ber <= 1e-6
def crossing(i, j):
    return t[i] + (1e-6 - ber[i]) * (t[j] - t[i]) / (ber[j] - ber[i])
fall = numpy.flatnonzero(~below[:-1] & below[1:])[0]
rise = numpy.flatnonzero(below[:-1] & ~below[1:])[0]
first, second = crossing(fall, fall + 1), crossing(rise, rise + 1)
mid = (t[:-1] + t[1:]) / 2
slope = numpy.abs(numpy.diff(ber)) / numpy.abs(numpy.diff(t))
left = mid < (first + second) / 2
print(repr(first), repr(second), repr(numpy.average(mid[left], weights=slope[left])))
)");
  std::istringstream answer(RunCommand("/usr/bin/python3 " + script + " " + csv));
  double first = NAN, second = NAN, mean = NAN;
  answer >> first >> second >> mean;
  // The export keeps seven significant digits.
  EXPECT_NEAR(first, terminal->GetFirstIntersection(), 1e-6 * std::fabs(first));
  EXPECT_NEAR(second, terminal->GetSecondIntersection(), 1e-6 * std::fabs(second));
  EXPECT_NEAR(mean, terminal->GetJitterMean(false), 1e-6 * std::fabs(mean));
}

}  // namespace
