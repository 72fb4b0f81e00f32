// qzOLEVDataExport.h - the export of an output level terminal's BER points as one column group
// of the delimited text
#pragma once

#include <string>
#include <vector>

#include "qzframework/qzExportWriter.h"
#include "swinggauge/qzOLEVLevelAnalysis.h"

class CqzOLEVDataTerminal;

using IqzOLEVDataPointExportVisitor = IqzExportColumnVisitor;

// One terminal's group: its threshold, extrapolated, BER and error columns, a row per point.
class CqzOLEVDataPointExportColVisitor : public IqzOLEVDataPointExportVisitor {
 public:
  CqzOLEVDataPointExportColVisitor(const CqzOLEVDataTerminal& terminal, CqzExportWriter& writer);

  bool WriteNameCells() override;
  bool WriteTitleCells() override;
  bool WriteNextRowCells() override;

 private:
  std::vector<CqzOLEVDataPoint>::const_iterator current_;
  std::vector<CqzOLEVDataPoint>::const_iterator end_;
  CqzExportWriter& writer_;
  std::string name_;
};
