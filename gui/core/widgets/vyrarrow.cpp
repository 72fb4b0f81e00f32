// vyrarrow.cpp - an arrow in one of eight directions with filled heads at either end
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "display/canvas.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "panelcore/vyrdisplay.h"

namespace {

// A computed coordinate as the arrow rounds it: add 0.5, truncate toward zero.
int ArrowRound(double v) { return static_cast<int>(v + 0.5); }

}  // namespace

VyrArrowShape VyrArrowLayout(int width, int height, unsigned type, const int margins[4], bool startHead,
                             bool endHead, unsigned size, unsigned angle) {
  const int w = width - 1, h = height - 1;
  const int l = margins[0], t = margins[1], r = margins[2], b = margins[3];
  const display::Point ends[8][2] = {
      {{w / 2, h - b}, {w / 2, t}}, {{l, h - b}, {w - r, t}}, {{l, h / 2}, {w - r, h / 2}},
      {{l, t}, {w - r, h - b}},     {{w / 2, t}, {w / 2, h - b}}, {{w - r, t}, {l, h - b}},
      {{w - r, h / 2}, {l, h / 2}}, {{w - r, h - b}, {l, t}}};
  VyrArrowShape shape;
  if (type > 7) return shape;
  const display::Point s = ends[type][0], e = ends[type][1];
  if (s == e) return shape;
  shape.draws = true;
  const int dx = e.x - s.x, dy = e.y - s.y;
  const double len = std::sqrt(double(dx) * dx + double(dy) * dy);
  const double wing = size * std::sin(angle * std::numbers::pi / 180.0);
  const double ux = double(size) * dx / len, uy = double(size) * dy / len;
  double wx = 0, wy = wing;
  if (dy != 0) {
    const int q = -(dx / dy);
    if (q == 0) {
      wx = wing;
      wy = 0;
    } else {
      wx = wing * std::abs(q) / std::sqrt(1.0 + double(q) * q);
      wy = wing / std::sqrt(1.0 + double(q) * q);
    }
  }
  const bool sameSign = type == 1 || type == 2 || type == 5 || type == 6;
  if (!sameSign) wy = -wy;
  auto head = [&](display::Point tip, double px, double py) {
    shape.heads.push_back({tip, {ArrowRound(px + wx), ArrowRound(py + wy)}, {ArrowRound(px - wx), ArrowRound(py - wy)}});
    return display::Point{ArrowRound(px), ArrowRound(py)};
  };
  shape.lineFrom = startHead ? head(s, s.x + ux, s.y + uy) : s;
  shape.lineTo = endHead ? head(e, e.x - ux, e.y - uy) : e;
  return shape;
}

NDPFld VyrArrow::OiFields[] = {{"mInnerOriX", 0, nd_field::kShort, 2, 0, 0},  {"mInnerOriY", 0, nd_field::kShort, 2, 0, 0},
                               {"mInnerEndX", 0, nd_field::kShort, 2, 0, 0},  {"mInnerEndY", 0, nd_field::kShort, 2, 0, 0},
                               {"mStartArrow", 0, nd_field::kByte, 2, 0, 0},  {"mEndArrow", 0, nd_field::kByte, 2, 0, 0},
                               {"mArrowSize", 0, nd_field::kUShort, 2, 0, 0}, {"mArrowAngle", 0, nd_field::kUShort, 2, 0, 0},
                               {"mType", 0, nd_field::kUShort, 2, 0, 0},      {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void VyrArrow::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(VyrArrow, mInnerOriX);
  OiFields[1].offset = ND_FIELD_OFFSET(VyrArrow, mInnerOriY);
  OiFields[2].offset = ND_FIELD_OFFSET(VyrArrow, mInnerEndX);
  OiFields[3].offset = ND_FIELD_OFFSET(VyrArrow, mInnerEndY);
  OiFields[4].offset = ND_FIELD_OFFSET(VyrArrow, mStartArrow);
  OiFields[5].offset = ND_FIELD_OFFSET(VyrArrow, mEndArrow);
  OiFields[6].offset = ND_FIELD_OFFSET(VyrArrow, mArrowSize);
  OiFields[7].offset = ND_FIELD_OFFSET(VyrArrow, mArrowAngle);
  OiFields[8].offset = ND_FIELD_OFFSET(VyrArrow, mType);
  RegisterAs("VyrArrow", NDWgt::Class());
}
VyrArrow::VyrArrow() : VyrArrow(Class(), nullptr) {}
VyrArrow::VyrArrow(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<VyrArrow, NDWgt>(klass, c) {}
VyrArrow::VyrArrow(const char* module, const char* name) : VyrKitClass<VyrArrow, NDWgt>(module, name) { ApplyLayoutFields(Class()); }

void VyrArrow::NfyRedraw(display::Canvas& canvas) {
  const int margins[4] = {mInnerOriX, mInnerOriY, mInnerEndX, mInnerEndY};
  const VyrArrowShape shape = VyrArrowLayout(GetBox().ext.x, GetBox().ext.y, mType, margins, mStartArrow != 0,
                                             mEndArrow != 0, mArrowSize, mArrowAngle);
  if (!shape.draws) return;
  const display::Color color = GetFgColor() ? GetFgColor()->Get() : display::Color::Rgb(0, 0, 0);
  canvas.SetPen({display::PenKind::Solid, 1, color});
  display::Fill fill;
  fill.fg = color;
  canvas.SetFill(fill);
  for (const auto& head : shape.heads) canvas.FillPolygon(head);
  canvas.Line(shape.lineFrom, shape.lineTo);
}
