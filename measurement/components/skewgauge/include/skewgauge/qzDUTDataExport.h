// qzDUTDataExport.h - the export of an output timing terminal's points as one column group of
// the delimited text
#pragma once

#include "qzframework/model/qzBERPointColumns.h"
#include "skewgauge/qzDUTDataPoint.h"

class CqzDUTDataTerminal;

// One terminal's group: its delay column and the BER columns, a row per point.
class CqzDUTDataPointExportColVisitor : public CqzBERPointColumns_t<CqzDUTDataPoint> {
 public:
  // Delays are written less delayOffset.
  CqzDUTDataPointExportColVisitor(const CqzDUTDataTerminal& terminal, CqzExportWriter& writer, double delayOffset);

 protected:
  double AxisValue(const CqzDUTDataPoint& point) const override { return point.delay - delayOffset_; }

 private:
  double delayOffset_;
};
