// gaussianmarker.cpp - the jitter view's Gaussian as the output timing graph shows it: its scale
// and its texts come from the graph's plot information
#include "skewgauge/qzDUTDrawGraph.h"
#include "skewgauge/qzDUTGaussianMarker.h"

void CqzDUTGaussianMarker::SetOwner(CqzDUTDrawGraph* graph) {
  SetModel(graph);
  SetGraph(graph);
}

bool CqzDUTGaussianMarker::IsLogScale() const { return !Model() || Model()->GetPlotInformation().IsLogScale(); }

std::string CqzDUTGaussianMarker::FormatPosition(double value) const {
  return Model() ? Model()->GetPlotInformation().FormatValue(CqzDUTPlotInformation::kTime, value, 0, 10) : std::string();
}

std::string CqzDUTGaussianMarker::FormatArea(double value) const {
  return Model() ? Model()->GetPlotInformation().FormatValue(CqzDUTPlotInformation::kBER, value, 0, 10) : std::string();
}
