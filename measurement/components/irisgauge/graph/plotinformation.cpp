// plotinformation.cpp - the eye plots' shared settings, value texts and data bounds
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>

#include "irisgauge/qzEYEGradientEdit.h"
#include "irisgauge/qzEYEMeasModelAttributes.h"
#include "irisgauge/qzEYEPlotInformation.h"
#include "qzframework/qzExponentText.h"
#include "qzframework/qzValueFormat.h"
#include "winlite/messages.h"
#include "winlite/types.h"
#include "winlite/window.h"

namespace {

constexpr double kLowestBER = 1e-100;

}  // namespace

CqzEYEPlotInformation::CqzEYEPlotInformation(winlite::HWND window, NqzTools::CqzGLEventContext* events,
                                             NqzTools::CqzGLPickNames* names)
    : CqzGLPlotWindow(window, events, names), windowThread_(std::this_thread::get_id()) {}

std::int32_t CqzEYEPlotInformation::GetViewType() const { return Model() ? Model()->GetViewType().Value() : 0; }
bool CqzEYEPlotInformation::IsDisplayPoints() const { return Model() && Model()->GetDisplayPoints().Value(); }
bool CqzEYEPlotInformation::IsShowBERThreshold() const { return Model() && Model()->GetFlag3().Value(); }
bool CqzEYEPlotInformation::IsRelativeDelay() const { return Model() && Model()->IsRelativeDelay(); }

CqzConversionContext CqzEYEPlotInformation::GetConversionContext() const {
  return Model() ? Model()->GetConversionContext().Value() : CqzConversionContext{};
}

double CqzEYEPlotInformation::GetBERThreshold(bool toAxis) const {
  const double ber = Model() ? Model()->GetBERThreshold().Value() : 0.0;
  return toAxis ? ToAxis(ber) : ber;
}

void CqzEYEPlotInformation::SetBERThreshold(double value, bool fromAxis) {
  if (Model()) Model()->GetBERThreshold().SetValue(fromAxis ? FromAxis(value) : value);
}

double CqzEYEPlotInformation::ToAxis(double ber) const { return std::log10(std::clamp(ber, kLowestBER, 1.0)); }
double CqzEYEPlotInformation::FromAxis(double value) const { return std::pow(10.0, value); }

NqzTools::CqzGLColor4d CqzEYEPlotInformation::GetBERMarkerColor() const {
  return NqzTools::CqzGLColor4d(Model() ? Model()->GetBERMarkerColor().Value() : 0u, true);
}

NqzTools::CqzGLColor4d CqzEYEPlotInformation::GetColorAt(double ber) const {
  return gradient_ ? gradient_->GetColorAt(ber) : NqzTools::CqzGLColor4d(0, 0, 0, 1);
}

std::vector<double> CqzEYEPlotInformation::GetContourLevels() const {
  return gradient_ ? gradient_->GetLevels() : std::vector<double>{};
}

std::string CqzEYEPlotInformation::FormatValue(int kind, double value, int minPrecision, int maxPrecision) const {
  CqzConversionContext context = GetConversionContext();
  context.precision = std::min(std::max(context.precision, minPrecision), maxPrecision);
  switch (kind) {
    case kDelay:
      if (context.unitType == 1) context.precision = 1;
      return CqzValueFormat(value, 0, context.unitType).Format(context, true);
    case kThreshold:
      context.precision = 1;
      if (thresholdUnits_ == kDisplayDBm) {
        context.precision = 4;
        value = value > 0 ? 10 * std::log10(value * 1000) : -90;
      }
      return CqzValueFormat(value, 0, thresholdUnits_).Format(context, true);
    case kBER: {
      return NqzUnits::ExponentText(value, context.precision, 1);
    }
    default:
      return {};
  }
}

bool CqzEYEPlotInformation::Invalidate() const {
  const winlite::HWND window = GetWindow();
  if (!window) return true;
  // Off the window's thread only a repaint is queued; the window paints on its own thread.
  if (std::this_thread::get_id() == windowThread_) winlite::InvalidateRect(window);
  else winlite::PostMessage(window, winlite::WM_PAINT, 0, 0);
  return true;
}

void CqzEYEPlotInformation::ResetBounds() {
  for (CqzValueRange* range : {&delay_, &threshold_, &ber_, &positiveBer_}) range->Reset();
  points_ = dataSets_ = 0;
}

void CqzEYEPlotInformation::AddPoint(double delay, double threshold, double ber) {
  ++points_;
  delay_.Include(delay);
  threshold_.Include(threshold);
  ber_.Include(ber);
  if (ber > 0) positiveBer_.Include(ber);
}
