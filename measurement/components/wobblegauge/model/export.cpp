// export.cpp - the delimited text of the spectra: writer, columns, header and rows
#include "wobblegauge/qzSPECJITDataExport.h"

#include <cstdio>
#include <ctime>

#include "mfclite/carchive.h"
#include "wobblegauge/qzSPECJITSpectrum.h"

namespace {

// printf's scientific text with the exponent widened to three digits, as the export's readers
// expect (2 digits on this platform, 3 on others).
std::string Scientific(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  std::string result(text);
  const std::size_t e = result.find_first_of("eE");
  if (e != std::string::npos && e + 2 < result.size()) {
    const std::size_t digits = result.size() - (e + 2);
    if (digits < 3) result.insert(e + 2, 3 - digits, '0');
  }
  return result;
}

const char* MeasTypeName(std::int32_t type) {
  switch (type) {
    case 0: return "Electrical";
    case 1: return "Optical";
    case 2: return "All";
    default: return "";
  }
}

}  // namespace

void CqzSPECJITExportWriter::WriteField(bool write, const std::string& text) {
  if (write) archive_.WriteString(text);
  archive_.WriteString(delimiter_);
}

void CqzSPECJITExportWriter::WriteDelimiter() { archive_.WriteString(delimiter_); }

void CqzSPECJITExportWriter::WriteValue(double value) { archive_.WriteString(Scientific("%1.6E", value) + delimiter_); }

void CqzSPECJITExportWriter::EndLine() { archive_.WriteString("\r\n"); }

CqzSPECJITDataPointExportColVisitor::CqzSPECJITDataPointExportColVisitor(std::string displayName,
                                                                         const CqzSPECJITSpectrum& spectrum,
                                                                         CqzSPECJITExportWriter& writer)
    : name_(std::move(displayName)), spectrum_(spectrum), writer_(writer) {}

void CqzSPECJITDataPointExportColVisitor::WriteNames() {
  writer_.WriteField(writer_.frequencyColumn, name_);
  writer_.WriteDelimiter();
}

void CqzSPECJITDataPointExportColVisitor::WriteHeadings() {
  writer_.WriteField(writer_.frequencyColumn, "Frequency");
  writer_.WriteField(writer_.powerColumn, "Power");
}

bool CqzSPECJITDataPointExportColVisitor::WriteNextRow() {
  if (row_ >= spectrum_.points.size()) {
    writer_.WriteDelimiter();
    writer_.WriteDelimiter();
    return false;
  }
  writer_.WriteValue(spectrum_.Frequency(row_));
  writer_.WriteValue(spectrum_.points[row_].power);
  ++row_;
  return true;
}

namespace NqzSPECJIT {

std::string ExportDate() {
  char now[128] = {};
  const std::time_t clock = std::time(nullptr);
  std::tm local{};
  localtime_r(&clock, &local);
  std::strftime(now, sizeof now, "%x %X", &local);
  return now;
}

bool WriteExportHeader(CqzSPECJITExportWriter& writer, mfclite::CArchive& archive,
                       const CqzSPECJITExportHeader& header) {
  const std::string& d = writer.GetDelimiter();
  archive.WriteString("Date:" + d + header.date + "\r\n");
  archive.WriteString("Version:" + d + header.version + "\r\n");
  if (!header.description) return false;
  archive.WriteString("Type:" + d + *header.description + "-" + MeasTypeName(header.measType) + "\r\n");
  archive.WriteString("Noise Threshold" + d + Scientific("%E", header.noiseThreshold.GetValue()) + "\r\n");
  archive.WriteString("\r\n");
  return true;
}

void WriteExportColumns(CqzSPECJITExportWriter& writer, std::list<CqzSPECJITDataPointExportColVisitor>& columns,
                        bool rows, std::int64_t firstColumnPoints, IqzSPECJITExportProgress* progress) {
  for (CqzSPECJITDataPointExportColVisitor& column : columns) column.WriteNames();
  writer.EndLine();
  for (CqzSPECJITDataPointExportColVisitor& column : columns) column.WriteHeadings();
  writer.EndLine();
  const std::int64_t step = firstColumnPoints / 100;
  std::int64_t written = 0, sinceUpdate = 0;
  for (bool more = rows; more;) {
    more = false;
    for (CqzSPECJITDataPointExportColVisitor& column : columns) more = column.WriteNextRow() || more;
    writer.EndLine();
    ++written;
    ++sinceUpdate;
    if (progress == nullptr || (step == 0 ? written != 1 : sinceUpdate < step)) continue;
    sinceUpdate = 0;
    char text[96];
    std::snprintf(text, sizeof text, "Exporting %lld of %lld;", static_cast<long long>(written),
                  static_cast<long long>(firstColumnPoints));
    if (!progress->Step(text)) break;
  }
}

}  // namespace NqzSPECJIT
