// export_test.cpp - the spectra as delimited text: header, name and heading rows, rows of
// columns of different lengths, number texts and progress
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "crlflines.h"
#include "specjitmodelfixture.h"
#include "com/bstr.h"
#include "mfclite/carchive.h"
#include "mfclite/cfile.h"
#include "qzframework/qzExportMgr.h"
#include "qzframework/qzExportWriter.h"
#include "wobblegauge/qzSPECJITDataExport.h"
#include "wobblegauge/qzSPECJITSpectrum.h"

namespace {

// Export settings with the delimiter, as the data manager's writer reads them.
struct Settings : CqzExportMgr {
  explicit Settings(const char* delimiter) {
    BSTR text = com::BstrFromUtf8(delimiter);
    SetDelimiter(text);
    SysFreeString(text);
  }
};

// A writer as the data manager makes it: three-digit exponents.
CqzExportWriter& LongExponents(CqzExportWriter& writer) {
  writer.longExponents = true;
  return writer;
}

CqzSPECJITSpectrum Spectrum(int points, float resolution) {
  CqzSPECJITSpectrum spectrum;
  spectrum.resolution = resolution;
  for (int i = 0; i < points; ++i) spectrum.points.emplace_back(0.5f * static_cast<float>(i + 1));
  return spectrum;
}

class StepLog : public IqzSPECJITExportProgress {
 public:
  explicit StepLog(std::size_t cancelAt = 0) : cancelAt_(cancelAt) {}
  bool Step(const std::string& text) override {
    texts.push_back(text);
    return texts.size() != cancelAt_;
  }
  std::vector<std::string> texts;

 private:
  std::size_t cancelAt_;
};

std::vector<std::string> Export(const std::vector<CqzSPECJITSpectrum>& spectra, bool rows,
                                IqzSPECJITExportProgress* progress = nullptr) {
  mfclite::CMemFile file;
  mfclite::CArchive archive(file, mfclite::CArchive::store);
  Settings settings(",");
  CqzExportWriter writer(archive, settings);
  LongExponents(writer);
  CqzSPECJITExportHeader header;
  header.date = "12/18/26 06:00:00";
  header.version = "1.0";
  header.description = "Spectral Jitter Control";
  header.measType = 1;
  header.noiseThreshold = CqzSPECJITDataFormatter(-30.0, CqzSPECJITDataFormatter::Decibel);
  EXPECT_TRUE(NqzSPECJIT::WriteExportHeader(writer, header));
  std::list<CqzSPECJITDataPointExportColVisitor> columns;
  for (std::size_t i = 0; i < spectra.size(); ++i)
    columns.emplace_back("[1:" + std::to_string(i + 1) + "] In", spectra[i], writer);
  NqzSPECJIT::WriteExportColumns(writer, columns, rows, spectra.empty() ? 0 : spectra.front().Count(), progress);
  return Lines(file.Bytes());
}

TEST(SpecJitExport, TwoTerminalsOfThreeAndFivePoints) {
  const std::vector<CqzSPECJITSpectrum> spectra = {Spectrum(3, 100.0f), Spectrum(5, 200.0f)};
  const std::vector<std::string> lines = Export(spectra, true);
  const std::vector<std::string> expected = {
      "Date:,12/18/26 06:00:00",
      "Version:,1.0",
      "Type:,Spectral Jitter Control-Optical",
      "Noise Threshold,-3.000000E+001",
      "",
      "[1:1] In,,[1:2] In,,",
      "Frequency,Power,Frequency,Power,",
      "1.000000E+002,5.000000E-001,2.000000E+002,5.000000E-001,",
      "2.000000E+002,1.000000E+000,4.000000E+002,1.000000E+000,",
      "3.000000E+002,1.500000E+000,6.000000E+002,1.500000E+000,",
      ",,8.000000E+002,2.000000E+000,",
      ",,1.000000E+003,2.500000E+000,",
      ",,,,",
  };
  EXPECT_EQ(lines, expected);
}

TEST(SpecJitExport, NoTerminalsAndHeadingsOnly) {
  std::vector<std::string> lines = Export({}, true);
  ASSERT_EQ(lines.size(), 5u + 3u);
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], "");
  lines = Export({Spectrum(4, 1.0f)}, false);
  ASSERT_EQ(lines.size(), 5u + 2u);
  EXPECT_EQ(lines[6], "Frequency,Power,");
}

TEST(SpecJitExport, HeaderEndsWithoutADescription) {
  mfclite::CMemFile file;
  mfclite::CArchive archive(file, mfclite::CArchive::store);
  Settings settings("\t");
  CqzExportWriter writer(archive, settings);
  CqzSPECJITExportHeader header;
  header.version = "";
  EXPECT_FALSE(NqzSPECJIT::WriteExportHeader(writer, header));
  const std::vector<std::string> lines = Lines(file.Bytes());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "Version:\t");
}

TEST(SpecJitExport, ProgressEveryHundredthAndCancel) {
  StepLog every;
  Export({Spectrum(250, 1.0f)}, true, &every);
  ASSERT_EQ(every.texts.size(), 125u);  // every 2 rows; the closing empty row makes 251
  EXPECT_EQ(every.texts[0], "Exporting 2 of 250;");
  StepLog once;
  Export({Spectrum(50, 1.0f)}, true, &once);
  ASSERT_EQ(once.texts.size(), 1u);
  EXPECT_EQ(once.texts[0], "Exporting 1 of 50;");
  StepLog cancel(3);
  const std::vector<std::string> lines = Export({Spectrum(250, 1.0f)}, true, &cancel);
  EXPECT_EQ(lines.size(), 7u + 6u);
}

// Each value as printf's "%1.6E" gives it, the exponent widened to three digits.
TEST(SpecJitExport, NumberTextsAsPrintfGivesThemWithThreeExponentDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{100.0, "1.000000E+002"},         {0.0, "0.000000E+000"},
               {-1.5e-300, "-1.500000E-300"},    {1e100, "1.000000E+100"},
               {123456789.0, "1.234568E+008"},   {2.5e-7, "2.500000E-007"},
               {1.0000005, "1.000001E+000"},     {9.9999996, "1.000000E+001"},
               {1.0 / 0.0, "INF"},               {-1.0 / 0.0, "-INF"}};
  for (const auto& c : cases) {
    mfclite::CMemFile file;
    mfclite::CArchive archive(file, mfclite::CArchive::store);
    Settings settings(";");
    CqzExportWriter writer(archive, settings);
    LongExponents(writer).WriteNumber(true, c.value);
    writer.EndLine();
    EXPECT_EQ(Lines(file.Bytes()), std::vector<std::string>{std::string(c.text) + ";"}) << c.value;
  }
}

}  // namespace

namespace {

std::vector<std::string> ExportOf(CqzSPECJITDataMgr& data, HRESULT (CqzSPECJITDataMgr::*operation)(mfclite::CArchive&),
                                  HRESULT& result) {
  mfclite::CMemFile file;
  mfclite::CArchive archive(file, mfclite::CArchive::store);
  result = (data.*operation)(archive);
  return Lines(file.Bytes());
}

// The model's control class is not registered here: the header ends after its version line.
TEST(SpecJitExport, HeaderHeadingsAndDataOfTheDataManager) {
  SpecJitModelFixture f;
  BSTR text = com::BstrFromUtf8(";");
  f.model.GetExportMgr().SetDelimiter(text);
  SysFreeString(text);
  SpecJitModelFixture::Fill(*f.AddTerminal(f.AddPort(1), 2), {0.5f, 0.25f});
  HRESULT result = S_OK;
  std::vector<std::string> lines = ExportOf(f.Data(), &CqzSPECJITDataMgr::ExportHeader, result);
  EXPECT_TRUE(FAILED(result));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("Date:;", 0), 0u);
  EXPECT_EQ(lines[1].rfind("Version:;", 0), 0u);

  lines = ExportOf(f.Data(), &CqzSPECJITDataMgr::ExportHeadings, result);
  EXPECT_EQ(result, S_OK);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
            (std::vector<std::string>{"[1:2] In;;", "Frequency;Power;"}));

  lines = ExportOf(f.Data(), &CqzSPECJITDataMgr::ExportData, result);
  EXPECT_EQ(result, S_OK);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()),
            (std::vector<std::string>{"1.000000E+002;5.000000E-001;", "2.000000E+002;2.500000E-001;", ";;"}));
}

}  // namespace
