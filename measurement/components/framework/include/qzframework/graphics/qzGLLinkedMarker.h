// qzGLLinkedMarker.h - a marker line across one axis of a graph, kept at a fraction of the
// axis ranges of an orthographic matrix so it keeps its relative place when they change
#pragma once

#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/graphics/qzGLDraw.h"
#include "qzframework/graphics/qzGLLinkable.h"
#include "qzframework/graphics/qzGLVertex.h"

namespace NqzTools {

class CqzGLOrthographicMatrix;

// A line across the range of its line axis at a coordinate on its position axis; the position
// vertex's component on the line axis is its anchor (where readouts and handles go). Coordinate
// and anchor may follow fractions of the ranges.
class CqzGLLinkedMarker : public IqzGLDraw {
 public:
  CqzGLLinkedMarker() = default;
  // Null ranges: nothing is set (see Link).
  CqzGLLinkedMarker(int lineAxis, CqzGLOrthographicMatrix* ranges, int positionAxis);

  // Skips the whole step for null ranges.
  void Link(int lineAxis, CqzGLOrthographicMatrix* ranges, int positionAxis);
  // Stores the ranges even when null. The line axis is clamped to 0..2; a position axis that is
  // negative or the line axis becomes 1 for line axis 0 and 0 otherwise.
  void LinkAlways(int lineAxis, CqzGLOrthographicMatrix* ranges, int positionAxis);

  double UpdatePosition();
  double UpdateAnchor();
  const CqzGLVertex4d& GetPosition();
  void SetCoordinate(double value);
  void SetPositionLink(double fraction, bool linked);
  void SetPositionFraction(double fraction);
  void SetAnchorLink(double fraction, bool linked);
  void SetAnchorFraction(double fraction);
  double PositionFraction() const { return positionFraction_; }
  double AnchorFraction() const { return anchorFraction_; }
  // Where this and another marker cross, into point; false when they do not.
  bool Intersect(const CqzGLLinkedMarker& other, double point[3]) const;

  int LineAxis() const { return lineAxis_; }
  int PositionAxis() const { return positionAxis_; }
  CqzGLOrthographicMatrix* Ranges() const { return ranges_; }

  CqzGLLinkable<CqzGLColor4d> colour;
  CqzGLLinkable<CqzGLVertex4d> position;
  bool fullLine = true;
  double tickFraction = 0.025;
  bool dashed = false;

 protected:
  bool OnDraw() override;

 private:
  // Updates the component of an axis from a linked fraction; returns the component.
  double Update(bool linked, double fraction, int axis);
  // With ranges: stores a fraction and puts the component of an axis at it.
  void PlaceAt(double& stored, double fraction, int axis);
  double Coordinate(int axis) const { return position.Get()[axis]; }

  bool positionLinked_ = false;
  double positionFraction_ = 0;
  bool anchorLinked_ = false;
  double anchorFraction_ = 0;
  CqzGLOrthographicMatrix* ranges_ = nullptr;
  int lineAxis_ = 0;
  int positionAxis_ = 1;
};

}  // namespace NqzTools
