// qzDUTDataExport.h - the export of an output timing terminal's points as one column group of
// the delimited text
#pragma once

#include <string>
#include <vector>

#include "skewgauge/qzDUTDataPoint.h"

class CqzDUTDataTerminal;
class CqzExportWriter;

class CqzDUTDataPointExportColVisitor {
 public:
  // Delays are written less delayOffset.
  CqzDUTDataPointExportColVisitor(const CqzDUTDataTerminal& terminal, CqzExportWriter& writer, double delayOffset);

  bool WriteNameCells();
  bool WriteTitleCells();
  // True when a point was written; empty cells once the points are used up.
  bool WriteNextRowCells();

 private:
  std::vector<CqzDUTDataPoint>::const_iterator current_;
  std::vector<CqzDUTDataPoint>::const_iterator end_;
  CqzExportWriter& writer_;
  std::string name_;
  double delayOffset_;
};
