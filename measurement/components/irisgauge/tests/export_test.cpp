// export_test.cpp - the eye data as delimited text, and the value queries behind the control's
// methods
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "crlflines.h"
#include "eyemodelfixture.h"
#include "exportedclass.h"
#include "mfclite/carchive.h"
#include "mfclite/cfile.h"
#include "qzframework/control/qzTavMeasExportBaseImpl.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "testfiles.h"

namespace {

std::vector<std::string> Export(CqzEYEDataMgr& data, bool sample = false) { return Lines(ExportedBytes(data, sample)); }

// Two terminals of one port, named after their number of points. The registered class is a member,
// so its registry and server library exist for as long as the fixture does and each export can
// read the version and type from them.
struct ExportFixture : EyeModelFixture {
  ExportedClass exported{"{3371F789-EAEF-11D4-814A-005004D05498}", "Eye Opening Control"};
  CqzEYEDataTerminal* three;
  CqzEYEDataTerminal* one;

  ExportFixture() {
    SetExportDelimiter(model, ",");
    CqzEYEDataPort* port = AddPort(1);
    three = AddTerminal(port, 1);
    one = AddTerminal(port, 2);
    const std::vector<_ViEyeDiagramData> records = {{{1e-10, 0.1, 100, 1, 1, 0}, false},
                                                    {{2e-10, 0.2, 100, 2, 2, 0}, true},
                                                    {{3e-10, 0.3, 100, 3, 3, 0}, false}};
    three->DataAppend(records.data(), 3);
    // The same array with a count of 1, so this terminal holds only the first record.
    one->DataAppend(records.data(), 1);
  }
};

TEST(EyeExport, TwoTerminalsOfThreeAndOnePointsSideBySide) {
  ExportFixture f;
  const std::vector<std::string> lines = Export(f.Data());
  // The header takes 7 lines: date, version, type and the 4 of the component itself. The body
  // takes 6: names, column titles, three rows of points and a closing row of empty cells. The
  // sample has the 7 header lines plus names and titles, hence 9.
  ASSERT_EQ(lines.size(), 7u + 6u);
  ExpectExportHeader(lines, ",", "Eye Opening Control-Electrical",
                     {"UI:,1.0000E+00", "Threshold Units:,Volts", "Delay:Absolute", ""});
  // Rows run to the longest terminal, and the shorter one is filled up with empty cells. Each cell
  // is followed by a delimiter, the last one included, so a row of 6 columns has 6 commas. The BER
  // of the first point is 1 error / 100 bits = 1E-02.
  const std::vector<std::string> body = {
      "[1:1] Data In,,,[1:2] Data In,,,",
      "Delay,Threshold,BER(All),Delay,Threshold,BER(All),",
      "1.000000E-10,1.000000E-01,1.000000E-02,1.000000E-10,1.000000E-01,1.000000E-02,",
      "2.000000E-10,2.000000E-01,2.000000E-02,,,,",
      "3.000000E-10,3.000000E-01,3.000000E-02,,,,",
      ",,,,,,",
  };
  EXPECT_EQ(ExportBody(lines), body);
  // The sample stops after the title row.
  EXPECT_EQ(Export(f.Data(), true).size(), 9u);
}

TEST(EyeExport, ColumnsFollowTheSettings) {
  ExportFixture f;
  CqzExportMgr& settings = f.model.GetExportMgr();
  // BER data: no bits or error columns whatever the kinds say.
  settings.SetUse0s(VARIANT_TRUE);
  settings.SetUseExtrapolatedFlag(VARIANT_TRUE);
  std::vector<std::string> lines = Export(f.Data());
  EXPECT_EQ(lines[8], "Delay,Threshold,Extrapolated,BER(All),BER(0s),Delay,Threshold,Extrapolated,BER(All),BER(0s),");
  EXPECT_EQ(lines[10], "2.000000E-10,2.000000E-01,1,2.000000E-02,2.000000E-02,,,,,,");
  settings.SetDataType(ALL);
  lines = Export(f.Data());
  // Cut at the second "Delay", so only the first terminal's columns are compared.
  EXPECT_EQ(lines[8].substr(0, lines[8].find(",Delay")),
            "Delay,Threshold,Extrapolated,BER(All),BER(0s),Compared Bits,Errors(All),Errors(0s)");
}

TEST(EyeExport, WithoutARegisteredTypeTheHeaderStopsAndTheBodyFollows) {
  EyeModelFixture f;
  SetExportDelimiter(f.model, ";");
  f.AddTerminal(f.AddPort(1), 1);
  const std::vector<std::string> lines = Export(f.Data());
  // Two header lines remain instead of seven. The terminal has no points, so the body is just
  // names, titles and the closing row.
  ASSERT_EQ(lines.size(), 2u + 3u);
  EXPECT_EQ(lines[2], "[1:1] Data In;;;");
}

TEST(EyeExport, TheEyeModelGivesNoSpaceEstimateSoTheDiskCheckTouchesNoResult) {
  EyeModelFixture f;
  CqzTavMeasExportBaseImpl support;
  support.SetMeasModel(&f.model);
  // Start values that no real answer would have. Finding them unchanged after the call shows that
  // the outputs were not written.
  double required = -7;
  double available = -7;
  VARIANT_BOOL enough = VARIANT_BOOL(7);
  BSTR root = com::BstrFromUtf8("/tmp");
  EXPECT_EQ(support.CheckDiskSpace(root, &required, &available, &enough), E_NOTIMPL);
  SysFreeString(root);
  EXPECT_EQ(required, -7);
  EXPECT_EQ(available, -7);
  EXPECT_EQ(enough, VARIANT_BOOL(7));
}

TEST(EyeValues, QueriesOfPortsTerminalsAndTheMeasurement) {
  EyeModelFixture f;
  std::string text;
  // Starts as false, so the pass below has to come from the call.
  bool valid = true, pass = false;
  double value = -1;
  // No port or terminal taking part: the measurement passes every term.
  for (std::int32_t term = 0; term <= 4; ++term) {
    ASSERT_EQ(f.Data().GetMeasPassValue(term, pass), S_OK);
    EXPECT_TRUE(pass);
  }
  // A failed query leaves its reason in the model's last error: a general line, the method, and
  // the argument that was wrong. The text is read straight after each failure, before the next one
  // can replace it.
  EXPECT_EQ(f.Data().GetPortCalculatedValue(9, 0, valid, value), E_FAIL);
  f.model.GetLastMeasError(text);
  EXPECT_EQ(text, "Unspecified error.\nGetPortCalculatedValue() - failed.\nInvalid Port = 9");
  EXPECT_EQ(f.Data().GetTermPassValue(1, 4, 0, valid, pass), E_FAIL);
  f.model.GetLastMeasError(text);
  EXPECT_EQ(text, "Unspecified error.\nGetTermPassValue() - failed.\nInvalid terminal: PortId = 1  TermId = 4");

  CqzEYEDataPort* port = f.AddPort(1);
  CqzEYEDataTerminal* terminal = f.AddTerminal(port, 1);
  EyeModelFixture::Append(*terminal, EyeModelFixture::Records(41, DiamondBer));
  // Port and terminal exist by now, so the term is the only wrong argument.
  EXPECT_EQ(f.Data().GetTermCalculatedValue(1, 1, 5, valid, value), E_FAIL);
  f.model.GetLastMeasError(text);
  EXPECT_EQ(text, "Unspecified error.\nGetTermCalculatedValue failed.\nInvalid Analysis Term Value: = 5");

  // Unit intervals of 1 ns: the delay span in UI.
  f.model.GetAttributes().SetUnitInterval(1e-9);
  ASSERT_EQ(f.Data().GetTermCalculatedValue(1, 1, EyeOpeningTimeSpan, valid, value), S_OK);
  EXPECT_TRUE(valid);
  // 0.24 ns over a unit interval of 1 ns is 0.24 UI. The tolerance is one grid step, 1 / 40 =
  // 0.025.
  EXPECT_NEAR(value, 0.24, 0.025);
  ASSERT_EQ(f.Data().GetPortCalculatedValue(1, SampleThreshold, valid, value), S_OK);
  EXPECT_NEAR(value, 0.5, 0.0125);
  // The voltage names ask for the threshold terms.
  for (const auto& [voltage, threshold] : {std::pair{SampleVoltage, SampleThreshold},
                                           {EyeOpeningVoltageSpan, EyeOpeningThresholdSpan}}) {
    // The two start values differ, so calls that write nothing could not pass as equal.
    double byVoltage = -1, byThreshold = -2;
    ASSERT_EQ(f.Data().GetTermCalculatedValue(1, 1, voltage, valid, byVoltage), S_OK);
    ASSERT_EQ(f.Data().GetTermCalculatedValue(1, 1, threshold, valid, byThreshold), S_OK);
    EXPECT_EQ(byVoltage, byThreshold);
  }
  // A calculable terminal whose results are not valid: S_OK, not valid, pass untouched.
  f.model.GetAttributes().GetAnalyzeErrors().SetValue(ErrorsIf0s);
  pass = false;
  ASSERT_EQ(f.Data().GetTermPassValue(1, 1, EyeOpeningTimeSpan, valid, pass), S_OK);
  EXPECT_FALSE(pass);
}

TEST(EyeValues, PassFailFollowsTheLimitsIntoTheMeasurementRecord) {
  EyeModelFixture f;
  CqzEYEDataTerminal* terminal = f.AddTerminal(f.AddPort(1), 1);
  EyeModelFixture::Append(*terminal, EyeModelFixture::Records(41, DiamondBer));
  {
    // The limits are changed through a lock that ends with this block, before the queries below
    // ask for a verdict.
    NqzTools::CqzClassSubjectLock<CqzEYEMeasModelAttributes::LimitsSubject> lock(
        f.model.GetAttributes().GetPassFailAnalysis());
    // Two switches are set: one for the eye opening checks and one for the minimum threshold
    // opening. The limit of 0.5 is compared with an eye that is about 0.18 high, so this term
    // fails.
    lock.GetObject().useEyeOpeningPassFail = true;
    lock.GetObject().useMinThresholdEyeOpening = true;
    lock.GetObject().minThresholdEyeOpening = CqzValueFormat(0.5, 0, 2);  // wider than the eye
  }
  bool valid = false, pass = true;
  ASSERT_EQ(f.Data().GetTermPassValue(1, 1, EyeOpeningThresholdSpan, valid, pass), S_OK);
  EXPECT_TRUE(valid);
  EXPECT_FALSE(pass);
  // No limit is switched on for the time span, so it passes with valid results although the
  // threshold span of the same terminal fails.
  ASSERT_EQ(f.Data().GetTermPassValue(1, 1, EyeOpeningTimeSpan, valid, pass), S_OK);
  EXPECT_TRUE(pass);
  // One failing term of one terminal is enough to fail the combined verdict, for the measurement
  // and for the port alike.
  ASSERT_EQ(f.Data().GetMeasPassValue(AllAnalysis, pass), S_OK);
  EXPECT_FALSE(pass);
  ASSERT_EQ(f.Data().GetPortPassValue(1, AllAnalysis, valid, pass), S_OK);
  EXPECT_FALSE(pass);
}

}  // namespace
