// qzEYEDataExport.h - the export of eye points as delimited text: one visitor per terminal that
// writes its column group
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "irisgauge/qzEYEDataPoint.h"

class CqzEYEDataTerminal;
class CqzExportWriter;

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
