// ndslidr.cpp - the kit's slider: two scales, proposals and the dragged thumb
#include <algorithm>
#include <cstdint>

#include "../../kitstate.h"
#include "../kitdraw.h"
#include "display/canvas.h"
#include "display/keycodes.h"
#include "oikit/ndevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndscroll.h"

using namespace oikit_detail;

NDRes* NDSlidr::OiNew(const NDResConstruct* c) { return new NDSlidr(Class(), c); }

NDRClas* NDSlidr::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDSlidr", NDSlidr::OiNew, NDResDelete, nullptr, NDWgt::Class(), nullptr);
  return klass;
}

NDSlidr::NDSlidr() : NDSlidr(Class(), nullptr) {}
NDSlidr::NDSlidr(NDRClas* klass, const NDResConstruct* construct) : NDWgt(klass, construct) {}
NDSlidr::NDSlidr(const char* module, const char* name) : NDWgt(Class(), module, name) { ApplyKnownFields(); }

namespace {
constexpr int kThumb = 10;
}  // namespace

int NDSlidr::SetScale(int scale, double min, double max) {
  if ((scale != 0 && scale != 1) || !(max > min)) return ND_NOT_FOUND;
  mMin[scale] = min;
  mMax[scale] = max;
  Invalidate();
  return 1;
}

int NDSlidr::GetScale(int scale, double* min, double* max) const {
  if (scale != 0 && scale != 1) return ND_NOT_FOUND;
  if (min) *min = mMin[scale];
  if (max) *max = mMax[scale];
  return 1;
}

int NDSlidr::SetSteps(int scale, double line, double page) {
  if ((scale != 0 && scale != 1) || !(line > 0) || !(page > 0)) return ND_NOT_FOUND;
  mStepScale = scale;
  mLine = line;
  mPage = page;
  return 1;
}

int NDSlidr::GetSteps(int scale, double* line, double* page) const {
  if (scale != mStepScale) return ND_NOT_FOUND;
  if (line) *line = mLine;
  if (page) *page = mPage;
  return 1;
}

double NDSlidr::StepFraction(double step, double fallback) const {
  if (mStepScale < 0) return fallback;
  return step / (mMax[mStepScale] - mMin[mStepScale]);
}

int NDSlidr::SetMainScale(int scale) {
  if (scale != 0 && scale != 1) return ND_NOT_FOUND;
  mMain = scale;
  return 1;
}

double NDSlidr::ValueIn(int scale) const {
  const int s = scale == 1 ? 1 : 0;
  return mMin[s] + mFraction * (mMax[s] - mMin[s]);
}

void NDSlidr::SetValue(double value) {
  mFraction = std::clamp((value - mMin[mMain]) / (mMax[mMain] - mMin[mMain]), 0.0, 1.0);
  Invalidate();
}

int NDSlidr::NfyPropose(double) { return 1; }

void NDSlidr::Propose(double fraction) {
  fraction = std::clamp(fraction, 0.0, 1.0);
  const double value = mMin[mMain] + fraction * (mMax[mMain] - mMin[mMain]);
  if (fraction == mFraction || !NfyPropose(value)) return;
  mFraction = fraction;
  Invalidate();
  double taken = value;
  SendNfyData(kNfyValue, &taken);
}

NDRect16 NDSlidr::GetTrackBox() const {
  const int w = GetBox().ext.x, h = GetBox().ext.y;
  return {{std::int16_t(kThumb / 2), std::int16_t(h / 2 - 2)}, {std::int16_t(std::max(0, w - kThumb)), 4}};
}

void NDSlidr::NfyRedraw(display::Canvas& canvas) {
  DrawBackground(canvas, false);
  const int w = GetBox().ext.x;
  const int h = GetBox().ext.y;
  DrawBevel(canvas, {kThumb / 2, h / 2 - 2, w - kThumb, 4}, true);
  const int x = int(mFraction * (w - kThumb));
  display::Fill fill;
  fill.fg = GetFgColor() ? GetFgColor()->Get() : FaceColor();
  canvas.SetFill(fill);
  canvas.FillRect({x, 0, kThumb, h});
  DrawBevel(canvas, {x, 0, kThumb, h}, false);
  if (HasFocus()) {
    canvas.SetPen({display::PenKind::Dashed, 1, TextColor(true)});
    canvas.FrameRect({0, 0, w, h});
  }
}

void NDSlidr::NfyMouseClick(NDEventRec* event) {
  NDPoint16 loc;
  if (!TakeLeftPress(*this, *event, &loc)) return;
  const double travel = std::max(1, GetBox().ext.x - kThumb);
  Propose((loc.x - kThumb / 2) / travel);
  NDEvent::TrackDownBegin(this);
  while (NDEvent::TrackDown(&loc)) Propose((loc.x - kThumb / 2) / travel);
  NDEvent::TrackDownEnd();
}

void NDSlidr::NfyKeyCirc(NDEventRec* event) {
  namespace kc = display::key_code;
  if (!IsEnabled()) return;
  const double step = StepFraction(mLine, 0.01);
  const double page = StepFraction(mPage, 0);
  switch (event->key) {
    case kc::kLeft:
    case kc::kDown: Propose(mFraction - step); break;
    case kc::kRight:
    case kc::kUp: Propose(mFraction + step); break;
    case kc::kHome: Propose(0); break;
    case kc::kEnd: Propose(1); break;
    case kc::kPageDown:
      if (page == 0) return;
      Propose(mFraction - page);
      break;
    case kc::kPageUp:
      if (page == 0) return;
      Propose(mFraction + page);
      break;
    default: return;
  }
  KeyHandled();
}
