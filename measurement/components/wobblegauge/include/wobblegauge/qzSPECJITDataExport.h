// qzSPECJITDataExport.h - spectra as delimited text: header lines, a name row and a heading row
// with a frequency and a power column per terminal, then one row per spectrum point
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>

#include "wobblegauge/qzSPECJITDataFormatter.h"

class CqzExportWriter;
struct CqzSPECJITSpectrum;

class IqzSPECJITDataPointExportVisitor {
 public:
  virtual void WriteNames() = 0;
  virtual void WriteHeadings() = 0;
  // False once the column has no point left (it then writes two empty cells).
  virtual bool WriteNextRow() = 0;
  virtual ~IqzSPECJITDataPointExportVisitor() = default;
};

// The two columns of one terminal, frequency and power, written through the export's writer with
// three-digit exponents; keeps a position into the spectrum, no copy.
class CqzSPECJITDataPointExportColVisitor : public IqzSPECJITDataPointExportVisitor {
 public:
  CqzSPECJITDataPointExportColVisitor(std::string displayName, const CqzSPECJITSpectrum& spectrum,
                                      CqzExportWriter& writer);

  void WriteNames() override;
  void WriteHeadings() override;
  bool WriteNextRow() override;

 private:
  std::string name_;
  const CqzSPECJITSpectrum& spectrum_;
  CqzExportWriter& writer_;
  std::size_t row_ = 0;
};

// Asked every step rows; false cancels the export after the row.
class IqzSPECJITExportProgress {
 public:
  virtual ~IqzSPECJITExportProgress() = default;
  virtual bool Step(const std::string& text) = 0;
};

// What the header lines say (the date as QzExportDate gives it); without a description the header
// ends after the version line.
struct CqzSPECJITExportHeader {
  std::string date;
  std::string version;
  std::optional<std::string> description;
  std::int32_t measType = 0;
  CqzSPECJITDataFormatter noiseThreshold;
};

namespace NqzSPECJIT {

// The header lines and the empty line; false when the header ended early.
bool WriteExportHeader(CqzExportWriter& writer, const CqzSPECJITExportHeader& header);
// The name row and the heading row, then with rows every data row until no column has a point
// left (that pass ends the export with an empty line). progress may be null.
void WriteExportColumns(CqzExportWriter& writer, std::list<CqzSPECJITDataPointExportColVisitor>& columns,
                        bool rows, std::int64_t firstColumnPoints, IqzSPECJITExportProgress* progress);

}  // namespace NqzSPECJIT
