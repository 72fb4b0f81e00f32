// geometry.cpp - rectangle intersection
#include "display/geometry.h"

#include <algorithm>

namespace display {

Rect Rect::Intersected(const Rect& o) const {
  const int left = std::max(x, o.x);
  const int top = std::max(y, o.y);
  const int right = std::min(x + w, o.x + o.w);
  const int bottom = std::min(y + h, o.y + o.h);
  if (right <= left || bottom <= top) return {left, top, 0, 0};
  return {left, top, right - left, bottom - top};
}

}  // namespace display
