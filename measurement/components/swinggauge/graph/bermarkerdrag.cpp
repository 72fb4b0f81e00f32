// bermarkerdrag.cpp - the output level graph's BER threshold marker drag, made from the
// framework's drag for this graph; the marker's line stands upright while the BER runs across
#include "qzframework/graph/qzBERMarkerDragImpl.h"
#include "swinggauge/qzOLEVDrawGraph.h"

template class CqzBERMarkerDrag<CqzOLEVDrawGraph>;

bool CqzOLEVBERMarkerMouseEvent::IsLineVertical() const {
  return !Model() || Model()->GetPlotInformation().IsThresholdVertical();
}
