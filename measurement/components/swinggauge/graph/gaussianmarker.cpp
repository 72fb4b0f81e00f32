// gaussianmarker.cpp - the derivative view's Gaussian as the output level graph shows it: its
// scale and its texts come from the graph's plot information
#include "swinggauge/qzOLEVDrawGraph.h"
#include "swinggauge/qzOLEVGaussianMarker.h"

void CqzOLEVGaussianMarker::SetOwner(CqzOLEVDrawGraph* graph) {
  SetModel(graph);
  SetGraph(graph);
}

bool CqzOLEVGaussianMarker::IsLogScale() const { return !Model() || Model()->GetPlotInformation().IsLogScale(); }

std::string CqzOLEVGaussianMarker::FormatPosition(double value) const {
  return Model() ? Model()->GetPlotInformation().FormatValue(CqzOLEVPlotInformation::kThreshold, value, 0, 10)
                 : std::string();
}

std::string CqzOLEVGaussianMarker::FormatArea(double value) const {
  return Model() ? Model()->GetPlotInformation().FormatValue(CqzOLEVPlotInformation::kBER, value, 0, 10)
                 : std::string();
}
