// graphaxes.cpp - tick marks, grid lines and thinned tick labels of the graph's two axes
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "qzframework/graph/qzGLDrawGraphBase.h"
#include "qzframework/qzExponentText.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/qzUnits.h"

using namespace NqzTools;

namespace {

// The smallest step i for which floor(n / i) labels fit the limit.
int LabelStep(int n, double limit) {
  int step = 1;
  while (step <= n && n / step > limit) ++step;
  return step;
}

}  // namespace

void CqzGLDrawGraphBase::BuildAxes() {
  tickMarks_.Clear();
  gridLines_.Clear();
  yTickLabels_.Clear();
  xTickLabels_.Clear();
  try {
    const CqzGLAxisRange& x = dataRanges_.GetAxis(0);
    const CqzGLAxisRange& y = dataRanges_.GetAxis(1);
    const CqzFindTickMarks xTicks = CreateXTickFinder(x.minimum.value, x.maximum.value);
    const CqzFindTickMarks yTicks = CreateYTickFinder(y.minimum.value, y.maximum.value);
    BuildAxis(0, xTicks, x.minimum.value, x.maximum.value);
    BuildAxis(1, yTicks, y.minimum.value, y.maximum.value);
  } catch (...) {
    // An unusable range leaves the axes as far as they were built.
  }
}

void CqzGLDrawGraphBase::BuildAxis(int axis, const CqzFindTickMarks& ticks, double minimum, double maximum) {
  const CqzGLRect& plot = *plotViewport_.GetRect();
  const int n = int(ticks.Values().size());
  // At most one x label per two units of plot width, one y label per unit of plot height.
  const int step = LabelStep(n, axis == 0 ? plot.width / (2 * unitX_) : plot.height / unitY_);
  const bool grid = Model() && Model()->GetMeasAttributes().GetShowGridLines().Value();
  // A tick runs across the other axis: its length is a fraction of the plot's extent there.
  const double across = axis == 0 ? plot.height : plot.width;
  for (int k = 0; k < n; ++k) {
    const double v = ticks.Values()[std::size_t(k)];
    const std::int32_t m = ticks.Multiples()[std::size_t(k)];
    if (m % step != 0) continue;
    if (grid) AddGridLines(axis, v, minimum, maximum);
    const bool major = IsLogAxis(axis) || m % 5 == 0;
    tickMarks_.Append(Marker(1 - axis, &dataRanges_, 1));
    Marker& mark = tickMarks_.Last();
    mark.SetCoordinate(v);
    mark.fullLine = false;
    mark.tickFraction = (major ? 2 : 1) * 6.0 / across;
    mark.colour.Link(&foreColor_);
    CqzGLVertex4d at = mark.GetPosition();
    if (axis == 0) {
      at.y() = std::abs((m / step) % 2);  // alternate rows of the band
      xTickLabels_.Append(Label(&font_, GetValueText(0, v), at, 0.5, 0, false));
    } else {
      at.x() = 0.0;
      yTickLabels_.Append(Label(&font_, GetValueText(1, v), at, 0, 0, false));
    }
  }
}

CqzFindTickMarks CqzGLDrawGraphBase::CreateXTickFinder(double minimum, double maximum) {
  return CqzFindTickMarks(minimum, maximum, 10.0, 1);
}

CqzFindTickMarks CqzGLDrawGraphBase::CreateYTickFinder(double minimum, double maximum) {
  return CqzFindTickMarks(minimum, maximum, 10.0, 1);
}

void CqzGLDrawGraphBase::AddGridLines(int axis, double value, double minimum, double maximum) {
  const auto addLine = [&](double at) {
    gridLines_.Append(Marker(1 - axis, &dataRanges_, 1));
    Marker& line = gridLines_.Last();
    line.SetCoordinate(at);
    line.dashed = true;
    line.colour.Link(&gridColor_);
  };
  if (!IsLogAxis(axis)) return addLine(value);
  double decade = std::floor(value);
  if (decade == value) decade = value - 1;
  for (int k = 1; k <= 9; ++k) {
    const double e = decade + std::log10(k + 1.0);
    if (e < minimum || e > maximum) continue;
    tickMarks_.Append(Marker(1 - axis, &dataRanges_, 1));
    Marker& minor = tickMarks_.Last();
    minor.SetCoordinate(e);
    minor.fullLine = false;
    minor.tickFraction = 6.0 / plotViewport_.GetRect()->height;
    minor.colour.Link(&foreColor_);
    addLine(e);
  }
}

std::string CqzGLDrawGraphBase::GetValueText(int, double value) { return NqzUnits::ExponentText(value, 2, 3); }
