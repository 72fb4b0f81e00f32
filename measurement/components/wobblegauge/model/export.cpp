// export.cpp - the delimited text of the spectra: writer, columns, header and rows
#include "wobblegauge/qzSPECJITDataExport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "mfclite/carchive.h"
#include "wobblegauge/qzSPECJITSpectrum.h"

namespace {

// "%1.6E" with the exponent widened to three digits, as the export's readers expect (2 digits
// on this platform, 3 on others): 1.000000E+002. Finite values are converted exactly as printf
// would, without its parsing of a format; infinities and NaN as printf spells them.
void AppendScientific(std::string& out, double value) {
  char text[64];
  char* end = text;
  if (std::isfinite(value)) {
    end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 6).ptr;
  } else {
    const int length = std::snprintf(text, sizeof text, "%1.6E", value);
    end = text + (length > 0 ? length : 0);
  }
  char* e = std::find_if(text, end, [](char c) { return c == 'e' || c == 'E'; });
  if (e == end || end - e < 2) {
    out.append(text, end);
    return;
  }
  *e = 'E';
  out.append(text, e + 2);
  const std::ptrdiff_t digits = end - (e + 2);
  if (digits < 3) out.append(static_cast<std::size_t>(3 - digits), '0');
  out.append(e + 2, end);
}

std::string Scientific(double value) {
  std::string text;
  AppendScientific(text, value);
  return text;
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
  if (write) line_ += text;
  line_ += delimiter_;
}

void CqzSPECJITExportWriter::WriteDelimiter() { line_ += delimiter_; }

void CqzSPECJITExportWriter::WriteValue(double value) {
  AppendScientific(line_, value);
  line_ += delimiter_;
}

void CqzSPECJITExportWriter::EndLine() {
  line_ += "\r\n";
  archive_.WriteString(line_);
  line_.clear();
}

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

bool WriteExportHeader(CqzSPECJITExportWriter& writer, mfclite::CArchive& archive,
                       const CqzSPECJITExportHeader& header) {
  const std::string& d = writer.GetDelimiter();
  archive.WriteString("Date:" + d + header.date + "\r\n");
  archive.WriteString("Version:" + d + header.version + "\r\n");
  if (!header.description) return false;
  archive.WriteString("Type:" + d + *header.description + "-" + MeasTypeName(header.measType) + "\r\n");
  archive.WriteString("Noise Threshold" + d + Scientific(header.noiseThreshold.GetValue()) + "\r\n");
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
