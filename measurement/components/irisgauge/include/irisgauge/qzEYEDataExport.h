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
  IqzEYEDataPointExportVisitor() = default;
  IqzEYEDataPointExportVisitor(const IqzEYEDataPointExportVisitor&) = default;
  // Copies nothing: the interface has no state.
  IqzEYEDataPointExportVisitor& operator=(const IqzEYEDataPointExportVisitor&) { return *this; }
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
  // A copy (held by value in the export's list) goes on from the same point through the same
  // writer; walking one leaves the other where it is.
  CqzEYEDataPointExportColVisitor(const CqzEYEDataPointExportColVisitor&) = default;
  CqzEYEDataPointExportColVisitor& operator=(const CqzEYEDataPointExportColVisitor&) = default;

  bool WriteNameCells() override;
  bool WriteTitleCells() override;
  bool WriteNextRowCells() override;

 private:
  // The cells of one point, or empty cells when there is none.
  void WriteCells(const CqzEYEDataPoint* point);
  int ColumnCount() const;

  std::vector<CqzEYEDataPoint>::const_iterator current_;
  std::vector<CqzEYEDataPoint>::const_iterator end_;
  // Not owned: the export makes it before the visitors and destroys it after them.
  CqzExportWriter* writer_;
  std::string name_;
  double delayOffset_;
};
