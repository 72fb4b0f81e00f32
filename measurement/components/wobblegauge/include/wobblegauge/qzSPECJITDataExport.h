// qzSPECJITDataExport.h - spectra as delimited text: header lines, a name row and a heading row
// with a frequency and a power column per terminal, then one row per spectrum point
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>

#include "wobblegauge/qzSPECJITDataFormatter.h"

namespace mfclite {
class CArchive;
}
struct CqzSPECJITSpectrum;

// Every cell of one export run is followed by the delimiter; lines end with CR LF.
class CqzSPECJITExportWriter {
 public:
  CqzSPECJITExportWriter(mfclite::CArchive& archive, std::string delimiter);

  // The text when write is set, then the delimiter.
  void WriteField(bool write, const std::string& text);
  void WriteDelimiter();
  // "%1.6E" with an exponent of at least three digits (1.000000E+002), then the delimiter.
  void WriteValue(double value);
  // The line gathered so far and its CR LF go to the archive at once.
  void EndLine();
  const std::string& GetDelimiter() const { return delimiter_; }

  bool frequencyColumn = true;
  bool powerColumn = true;

 private:
  mfclite::CArchive& archive_;
  std::string delimiter_;
  std::string line_;
  char decimalPoint_;  // the locale's, asked once for the whole export
};

class IqzSPECJITDataPointExportVisitor {
 public:
  virtual void WriteNames() = 0;
  virtual void WriteHeadings() = 0;
  // False once the column has no point left (it then writes two empty cells).
  virtual bool WriteNextRow() = 0;
  virtual ~IqzSPECJITDataPointExportVisitor() = default;
};

// The two columns of one terminal; keeps a position into the spectrum, no copy.
class CqzSPECJITDataPointExportColVisitor : public IqzSPECJITDataPointExportVisitor {
 public:
  CqzSPECJITDataPointExportColVisitor(std::string displayName, const CqzSPECJITSpectrum& spectrum,
                                      CqzSPECJITExportWriter& writer);

  void WriteNames() override;
  void WriteHeadings() override;
  bool WriteNextRow() override;

 private:
  std::string name_;
  const CqzSPECJITSpectrum& spectrum_;
  CqzSPECJITExportWriter& writer_;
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
bool WriteExportHeader(CqzSPECJITExportWriter& writer, mfclite::CArchive& archive, const CqzSPECJITExportHeader& header);
// The name row and the heading row, then with rows every data row until no column has a point
// left (that pass ends the export with an empty line). progress may be null.
void WriteExportColumns(CqzSPECJITExportWriter& writer, std::list<CqzSPECJITDataPointExportColVisitor>& columns,
                        bool rows, std::int64_t firstColumnPoints, IqzSPECJITExportProgress* progress);

}  // namespace NqzSPECJIT
