// export.cpp - the delimited text of the spectra: writer, columns, header and rows
#include "wobblegauge/qzSPECJITDataExport.h"

#include <cstdio>
#include <string>

#include "mfclite/carchive.h"
#include "qzframework/qzScientific.h"
#include "wobblegauge/qzSPECJITSpectrum.h"

namespace {

const char* MeasTypeName(std::int32_t type) {
  switch (type) {
    case 0: return "Electrical";
    case 1: return "Optical";
    case 2: return "All";
    default: return "";
  }
}

}  // namespace

CqzSPECJITExportWriter::CqzSPECJITExportWriter(mfclite::CArchive& archive, std::string delimiter)
    : archive_(archive), delimiter_(std::move(delimiter)), decimalPoint_(QzDecimalPoint()) {}

void CqzSPECJITExportWriter::WriteField(bool write, const std::string& text) {
  if (write) line_ += text;
  line_ += delimiter_;
}

void CqzSPECJITExportWriter::WriteDelimiter() { line_ += delimiter_; }

void CqzSPECJITExportWriter::WriteValue(double value) {
  line_ += QzScientific(value, decimalPoint_);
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
  archive.WriteString("Noise Threshold" + d + QzScientific(header.noiseThreshold.GetValue()) + "\r\n");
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
