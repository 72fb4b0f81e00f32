// qzGLLinkedMarker.cpp - following the ranges, crossing points and drawing of a marker
#include "qzframework/graphics/qzGLLinkedMarker.h"

#include "gl/gl.h"
#include "qzframework/graphics/qzGLMatrix.h"

namespace NqzTools {

using namespace gl;

namespace {

// A marker is a line parallel to one axis of an orthographic matrix, placed by its coordinates on
// the other axes. While a coordinate is linked, it is stored as a fraction of the matrix's range
// and worked out again before use, so the marker follows when the range changes. Setters refresh
// both coordinates first and then write the new one. Drawing does the same refresh and takes the
// line's ends from the range.
int ClampAxis(int axis) { return axis < 0 ? 0 : axis > 2 ? 2 : axis; }

// Fraction 0 is the minimum and 1 the maximum: 0.25 of 10 to 30 gives 15. Fractions outside 0 to 1
// land outside the range.
double Span(const CqzGLAxisRange& range, double fraction) {
  return range.minimum.value + (range.maximum.value - range.minimum.value) * fraction;
}

}  // namespace

CqzGLLinkedMarker::CqzGLLinkedMarker(int lineAxis, CqzGLOrthographicMatrix* ranges, int positionAxis) {
  Link(lineAxis, ranges, positionAxis);
}

void CqzGLLinkedMarker::Link(int lineAxis, CqzGLOrthographicMatrix* ranges, int positionAxis) {
  // A null matrix keeps the earlier link, whereas LinkAlways stores the null and so detaches the
  // marker.
  if (ranges) LinkAlways(lineAxis, ranges, positionAxis);
}

void CqzGLLinkedMarker::LinkAlways(int lineAxis, CqzGLOrthographicMatrix* ranges, int positionAxis) {
  ranges_ = ranges;
  lineAxis_ = ClampAxis(lineAxis);
  // A negative position axis, or one equal to the line axis, is replaced: line axis 0 gives 1,
  // line axis 1 or 2 gives 0.
  if (positionAxis < 0 || positionAxis == lineAxis_) positionAxis = lineAxis_ == 0 ? 1 : 0;
  positionAxis_ = ClampAxis(positionAxis);
}

double CqzGLLinkedMarker::Update(bool linked, double fraction, int axis) {
  // A position that is itself linked is not written here; its coordinate is returned as it stands.
  if (linked && ranges_ && !position.Linked())
    position.Get()[axis] = Span(ranges_->GetAxis(axis), fraction);
  return Coordinate(axis);
}

double CqzGLLinkedMarker::UpdatePosition() {
  return Update(positionLinked_, positionFraction_, positionAxis_);
}

double CqzGLLinkedMarker::UpdateAnchor() { return Update(anchorLinked_, anchorFraction_, lineAxis_); }

const CqzGLVertex4d& CqzGLLinkedMarker::GetPosition() {
  UpdatePosition();
  UpdateAnchor();
  return position.Get();
}

void CqzGLLinkedMarker::SetCoordinate(double value) {
  UpdatePosition();
  UpdateAnchor();
  position.Get()[positionAxis_] = value;
  // The fraction is worked out backwards so that the next update gives the same value: 15 in 10 to
  // 30 stores 0.25.
  if (positionLinked_ && ranges_ && !position.Linked()) {
    const CqzGLAxisRange& range = ranges_->GetAxis(positionAxis_);
    positionFraction_ = (value - range.minimum.value) / (range.maximum.value - range.minimum.value);
  }
}

// The argument stored refers to one of the two fraction members. It is set before the updates so
// that they use the new fraction, and the last line moves the coordinate even when that axis is
// not linked. Without ranges nothing changes.
void CqzGLLinkedMarker::PlaceAt(double& stored, double fraction, int axis) {
  if (!ranges_) return;
  stored = fraction;
  UpdatePosition();
  UpdateAnchor();
  position.Get()[axis] = Span(ranges_->GetAxis(axis), fraction);
}

void CqzGLLinkedMarker::SetPositionLink(double fraction, bool linked) {
  // The flag must change before the fraction is placed, because PlaceAt runs the updates that read
  // it.
  if (ranges_) positionLinked_ = linked;
  SetPositionFraction(fraction);
}

void CqzGLLinkedMarker::SetPositionFraction(double fraction) {
  PlaceAt(positionFraction_, fraction, positionAxis_);
}

void CqzGLLinkedMarker::SetAnchorLink(double fraction, bool linked) {
  if (ranges_) anchorLinked_ = linked;
  SetAnchorFraction(fraction);
}

void CqzGLLinkedMarker::SetAnchorFraction(double fraction) { PlaceAt(anchorFraction_, fraction, lineAxis_); }

// Two markers can cross only if they run along different axes. It works on the coordinates as they
// stand, without calling the update methods, and writes the point only on success.
bool CqzGLLinkedMarker::Intersect(const CqzGLLinkedMarker& other, double point[3]) const {
  if (!ranges_ || !other.ranges_ || lineAxis_ == other.lineAxis_) return false;
  // The axis numbers add up to 3, so lines along 0 and 1 leave 2.
  const int third = 3 - lineAxis_ - other.lineAxis_;
  const auto within = [](double value, const CqzGLAxisRange& range) {
    return value >= range.minimum.value && value <= range.maximum.value;
  };
  // Each line's fixed coordinate must lie within the other line's extent, ends included.
  if (!within(Coordinate(other.lineAxis_), other.ranges_->GetAxis(other.lineAxis_)) ||
      !within(other.Coordinate(lineAxis_), ranges_->GetAxis(lineAxis_)))
    return false;
  // The comparison is exact; lines at slightly different depths do not meet.
  if (Coordinate(third) != other.Coordinate(third)) return false;
  point[lineAxis_] = other.Coordinate(lineAxis_);
  point[other.lineAxis_] = Coordinate(other.lineAxis_);
  point[third] = Coordinate(third);
  return true;
}

bool CqzGLLinkedMarker::OnDraw() {
  if (!ranges_) return true;
  UpdatePosition();
  UpdateAnchor();
  const CqzGLAxisRange& line = ranges_->GetAxis(lineAxis_);
  CqzGLVertex4d from = position.Get(), to = position.Get();
  from[lineAxis_] = line.minimum.value;
  to[lineAxis_] = line.maximum.value;
  if (dashed) {
    glEnable(GL_LINE_STIPPLE);
    // The alternating bits are each stretched to two pixels, giving two on and two off.
    glLineStipple(2, 0x5555);
  }
  const auto segment = [](CqzGLVertex4d& a, CqzGLVertex4d& b) {
    glBegin(GL_LINES);
    a.DrawAll();
    b.DrawAll();
    glEnd();
  };
  if (fullLine) {
    // A one-pixel line in the colour on a two-pixel lighter halo.
    CqzGLColor4d halo = (CqzGLColor4d(1, 1, 1, 0.5) + colour.Get()) * 0.8;
    halo.Draw();
    halo.DrawOverlay();
    glLineWidth(2);
    segment(from, to);
    colour.Get().DrawAll();
    glLineWidth(1);
    segment(from, to);
  } else {
    // Two short ticks at the ends of the axis, fading into the background.
    const double d = tickFraction * (to[lineAxis_] - from[lineAxis_]);
    // With a tick fraction of 0.05 on 0 to 100, the ticks run from 0 to 5 and from 95 to 100.
    CqzGLVertex4d fromEnd = from, toEnd = to;
    fromEnd[lineAxis_] += d;
    toEnd[lineAxis_] -= d;
    CqzGLColor4d background(GL_COLOR_CLEAR_VALUE, false);
    glBegin(GL_LINES);
    // GL_LINES pairs the vertices in order and each takes the colour set last, so the outer ends
    // get the marker's colour and both inner ends the background's.
    colour.Get().DrawAll();
    from.DrawAll();
    background.DrawAll();
    fromEnd.DrawAll();
    toEnd.DrawAll();
    colour.Get().DrawAll();
    to.DrawAll();
    glEnd();
  }
  if (dashed) glDisable(GL_LINE_STIPPLE);
  return true;
}

}  // namespace NqzTools
