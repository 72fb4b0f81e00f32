// qzLogBackfill.h - the line of a BER curve on a logarithmic axis: between two measured points
// the BER varies linearly, which a straight line between their logarithms would hide, so
// points interpolated in linear BER are put between them
#pragma once

#include <cmath>
#include <cstddef>

namespace NqzTools {

// How many parts the step between two neighbouring points is cut into: 25 per span across plus
// 10 per decade up (a decade count that is not finite counts 0), at most 50. Infinite when the
// span is 0 and the step is not (so 50); not a number when both are 0 (no parts).
inline double BackfillDivisions(double step, double span, double decades) {
  if (!std::isfinite(decades)) decades = 0;
  const double n = std::fabs(step) / span * 25 + std::fabs(decades) * 10;
  return n > 50 ? 50 : n;
}

// Emits (x, toAxis(ber)) for every point and for the interpolated points between neighbours.
// x(i) and ber(i) read point i of count; emit(x, y) takes a line vertex.
template <class X, class Ber, class ToAxis, class Emit>
void BackfillLogLine(std::size_t count, X x, Ber ber, ToAxis toAxis, Emit emit) {
  if (count == 0) return;
  const double span = std::fabs(x(count - 1) - x(0));
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const double xa = x(i), xb = x(i + 1), ba = ber(i), bb = ber(i + 1);
    const double ya = toAxis(ba);
    const double n = BackfillDivisions(xb - xa, span, ya - toAxis(bb));
    emit(xa, ya);
    for (int k = 1; k < n; ++k) {
      const double t = k / n;
      emit(xa + t * (xb - xa), toAxis(ba + t * (bb - ba)));
    }
  }
  emit(x(count - 1), toAxis(ber(count - 1)));
}

}  // namespace NqzTools
