// qzOLEVDataExport.h - the export of an output level terminal's BER points as one column group
// of the delimited text
#pragma once

#include <string>
#include <vector>

#include "swinggauge/qzOLEVLevelAnalysis.h"

class CqzOLEVDataTerminal;
class CqzExportWriter;

class CqzOLEVDataPointExportColVisitor {
 public:
  CqzOLEVDataPointExportColVisitor(const CqzOLEVDataTerminal& terminal, CqzExportWriter& writer);

  bool WriteNameCells();
  bool WriteTitleCells();
  // True when a point was written; empty cells once the points are used up.
  bool WriteNextRowCells();

 private:
  std::vector<CqzOLEVDataPoint>::const_iterator current_;
  std::vector<CqzOLEVDataPoint>::const_iterator end_;
  CqzExportWriter& writer_;
  std::string name_;
};
