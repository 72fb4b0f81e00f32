// qzOLEVGaussianMarker.h - the Gaussian that the user fits by hand to a level distribution in the
// output level graph's derivative view: mean and sigma as thresholds, the area as a value of
// the BER axis; it runs along the threshold axis
#pragma once

#include <string>

#include "qzModelLinkage.h"
#include "qzframework/graph/qzGLGaussianMarker.h"

class CqzOLEVDrawGraph;

class CqzOLEVGaussianMarker : public CqzGLGaussianMarker, public NqzTools::CqzModelLinkageImpl<CqzOLEVDrawGraph> {
 public:
  // The tag of the marker's item in the graph's stream.
  static constexpr const char* kTypeName = "CqzOLEVGaussianMarker";

  // The graph owns the marker and draws it; Attach registers its events.
  void SetOwner(CqzOLEVDrawGraph* graph);
  // The threshold on the vertical axis: the curve runs up.
  void SetThresholdVertical(bool vertical) { SetCurveAxis(vertical ? 1 : 0); }

 protected:
  bool IsLogScale() const override;
  std::string FormatPosition(double value) const override;
  std::string FormatArea(double value) const override;
};
