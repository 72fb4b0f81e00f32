// qzDUTGaussianMarker.h - the Gaussian that the user fits by hand to a terminal's jitter histogram
// in the output timing graph: mean and sigma as delays, the area as a value of the jitter axis
#pragma once

#include <string>

#include "qzModelLinkage.h"
#include "qzframework/graph/qzGLGaussianMarker.h"

class CqzDUTDrawGraph;

class CqzDUTGaussianMarker : public CqzGLGaussianMarker, public NqzTools::CqzModelLinkageImpl<CqzDUTDrawGraph> {
 public:
  // The tag of the marker's item in the graph's stream.
  static constexpr const char* kTypeName = "CqzDUTGaussianMarker";

  // The graph owns the marker and draws it; Attach registers its events.
  void SetOwner(CqzDUTDrawGraph* graph);

 protected:
  bool IsLogScale() const override;
  std::string FormatPosition(double value) const override;
  std::string FormatArea(double value) const override;
};
