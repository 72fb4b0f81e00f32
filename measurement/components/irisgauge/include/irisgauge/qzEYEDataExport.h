// qzEYEDataExport.h - the export of eye points as delimited text: a snapshot of the export
// settings that writes cells, and one visitor per terminal that writes its column group
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "irisgauge/qzEYEDataPoint.h"

class CqzExportMgr;
class CqzEYEDataTerminal;
namespace mfclite {
class CArchive;
}

// Every cell is followed by the delimiter, the last of a line too.
class CqzExportWriter {
 public:
  CqzExportWriter(mfclite::CArchive& archive, CqzExportMgr& settings);

  void WriteField(bool write, const std::string& text);
  void WriteNumber(bool write, double value);
  void WriteFlag(bool write, std::uint8_t value);
  void EndLine();

  bool delayColumn = true;
  bool thresholdColumn = true;
  bool comparedBitsColumn;
  bool berColumns = true;
  bool errorsColumns;
  bool useAll;
  bool use1s;
  bool use0s;
  bool extrapolatedColumn;

 private:
  mfclite::CArchive& archive_;
  std::string delimiter_;
};

class IqzEYEDataPointExportVisitor {
 public:
  virtual bool WriteNameCells() { return false; }
  virtual bool WriteTitleCells() { return false; }
  // True when a point was written; empty cells once the points are used up.
  virtual bool WriteNextRowCells() { return false; }
  virtual ~IqzEYEDataPointExportVisitor() = default;
};

class CqzEYEDataPointExportColVisitor : public IqzEYEDataPointExportVisitor {
 public:
  // Delays are written less delayOffset.
  CqzEYEDataPointExportColVisitor(const CqzEYEDataTerminal& terminal, CqzExportWriter& writer, double delayOffset);

  bool WriteNameCells() override;
  bool WriteTitleCells() override;
  bool WriteNextRowCells() override;

 private:
  // The cells of one point, or empty cells when there is none.
  void WriteCells(const CqzEYEDataPoint* point);
  int ColumnCount() const;

  std::vector<CqzEYEDataPoint>::const_iterator current_;
  std::vector<CqzEYEDataPoint>::const_iterator end_;
  CqzExportWriter& writer_;
  std::string name_;
  double delayOffset_;
};
