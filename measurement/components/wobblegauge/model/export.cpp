// export.cpp - the delimited text of the spectra: columns, header and rows
#include "wobblegauge/qzSPECJITDataExport.h"

#include <cstdio>
#include <string>

#include "qzframework/qzExportWriter.h"
#include "qzframework/qzScientific.h"
#include "wobblegauge/qzSPECJITSpectrum.h"

namespace {

// Writes spectra as text columns side by side, a frequency and power pair for each spectrum. Names
// come first, then headings, then rows. Each column visitor keeps its own row position, so spectra
// of different lengths can share the rows until the longest runs out.
const char* MeasTypeName(std::int32_t type) {
  switch (type) {
    case 0: return "Electrical";
    case 1: return "Optical";
    case 2: return "All";
    default: return "";
  }
}

}  // namespace

CqzSPECJITDataPointExportColVisitor::CqzSPECJITDataPointExportColVisitor(std::string displayName,
                                                                         const CqzSPECJITSpectrum& spectrum,
                                                                         CqzExportWriter& writer)
    : name_(std::move(displayName)), spectrum_(spectrum), writer_(writer) {}

void CqzSPECJITDataPointExportColVisitor::WriteNames() {
  writer_.WriteField(true, name_);
  // The empty second field keeps the name above a pair of columns, matching the two headings.
  writer_.WriteField(false, "");
}

void CqzSPECJITDataPointExportColVisitor::WriteHeadings() {
  writer_.WriteField(true, "Frequency");
  writer_.WriteField(true, "Power");
}

bool CqzSPECJITDataPointExportColVisitor::WriteNextRow() {
  // Past the last point the row position stops advancing, so further calls keep returning false,
  // and the 0.0 stands in without indexing the points.
  const bool point = row_ < spectrum_.points.size();
  writer_.WriteNumber(point, point ? spectrum_.Frequency(row_) : 0.0);
  writer_.WriteNumber(point, point ? double(spectrum_.points[row_].power) : 0.0);
  if (point) ++row_;
  return point;
}

namespace NqzSPECJIT {

bool WriteExportHeader(CqzExportWriter& writer, const CqzSPECJITExportHeader& header) {
  writer.WriteHeaderLine("Date:", header.date);
  writer.WriteHeaderLine("Version:", header.version);
  // Returns before the closing EndLine as well, so no type, threshold or separating line is
  // written.
  if (!header.description) return false;
  writer.WriteHeaderLine("Type:", *header.description + "-" + MeasTypeName(header.measType));
  writer.WriteHeaderLine("Noise Threshold", QzScientific(header.noiseThreshold.GetValue()));
  writer.EndLine();
  return true;
}

void WriteExportColumns(CqzExportWriter& writer, std::list<CqzSPECJITDataPointExportColVisitor>& columns,
                        bool rows, std::int64_t firstColumnPoints, IqzSPECJITExportProgress* progress) {
  for (CqzSPECJITDataPointExportColVisitor& column : columns) column.WriteNames();
  writer.EndLine();
  for (CqzSPECJITDataPointExportColVisitor& column : columns) column.WriteHeadings();
  writer.EndLine();
  // Progress is due about every hundredth of the first column: 2500 points give a step of 25 rows.
  // Below 100 points the step is 0, and only the first row reports.
  const std::int64_t step = firstColumnPoints / 100;
  std::int64_t written = 0, sinceUpdate = 0;
  for (bool more = rows; more;) {
    more = false;
    // WriteNextRow must stand left of the ||; the other way round, short-circuiting would skip the
    // later columns once one had a point.
    for (CqzSPECJITDataPointExportColVisitor& column : columns) more = column.WriteNextRow() || more;
    writer.EndLine();
    ++written;
    ++sinceUpdate;
    if (progress == nullptr || (step == 0 ? written != 1 : sinceUpdate < step)) continue;
    sinceUpdate = 0;
    char text[96];
    std::snprintf(text, sizeof text, "Exporting %lld of %lld;", static_cast<long long>(written),
                  static_cast<long long>(firstColumnPoints));
    // A false answer from Step ends the export after the row just written.
    if (!progress->Step(text)) break;
  }
}

}  // namespace NqzSPECJIT
