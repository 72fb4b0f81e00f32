// qzOLEVDataExport.h - the export of an output level terminal's BER points as one column group
// of the delimited text
#pragma once

#include "qzframework/model/qzBERPointColumns.h"
#include "qzframework/qzExportWriter.h"
#include "swinggauge/qzOLEVLevelAnalysis.h"

class CqzOLEVDataTerminal;

using IqzOLEVDataPointExportVisitor = IqzExportColumnVisitor;

// One terminal's group: its threshold, extrapolated, BER and error columns, a row per point.
class CqzOLEVDataPointExportColVisitor : public CqzBERPointColumns_t<CqzOLEVDataPoint> {
 public:
  CqzOLEVDataPointExportColVisitor(const CqzOLEVDataTerminal& terminal, CqzExportWriter& writer);

 protected:
  double AxisValue(const CqzOLEVDataPoint& point) const override { return point.threshold; }
};
