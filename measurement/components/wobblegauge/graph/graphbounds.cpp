// graphbounds.cpp - the spectrum graph's refresh on data and view changes: the plots' extents,
// the axes' bounds with their margins and zoom, the threshold line, the frequency-range bands
// and the status texts
#include <algorithm>
#include <cmath>

#include "gl/types.h"
#include "qzframework/graph/qzGLTraceSummary.h"
#include "wobblegauge/qzSPECJITDrawGraph.h"
#include "wobblegauge/qzSPECJITMeasModel.h"
#include "wobblegauge/qzSPECJITMeasModelAttributes.h"

namespace {

// A frequency as plotted: log10 on the log axis, where 0 Hz or less lies at 0.
double PlottedFrequency(double hertz, bool logScale) {
  // Uses the same mapping as ToPlotVertex, so bands and zoom limits line up with the traces: 1000
  // Hz lies at 1000 on the linear axis and at 3 on the log one.
  if (!logScale) return hertz;
  return hertz > 0.0 ? std::log10(hertz) : 0.0;
}

}  // namespace

void CqzSPECJITDrawGraph::OnUpdateData() {
  logger_.Log(0, "CqzSPECJITDrawGraph::OnUpdateData()");
  // The order matters from here on. The swap state is taken over before the axes are linked, and
  // the power unit is set before the bounds that depend on it. The totals are cleared before the
  // plots add to them, and the bands come last because they span the range the bounds have just
  // set.
  if (specModel_) swap_ = specModel_->GetAttributes().GetSwapAxes().Value();
  thresholdMarker_.Link(FrequencyAxis(), &GetDataRanges(), PowerAxis());
  OnUpdatePowerUnits();
  information_->Clear();
  for (CqzSPECJITDataGLPlot& plot : plots_) plot.Refresh();
  UpdateDataBounds();
  UpdateInfoTexts();
  BuildFrequencyRangeAreas();
  // During a run the graph is redrawn at once; otherwise a redraw is only requested.
  if (specModel_ && specModel_->GetRunState().IsRunning()) UpdateNow();
  else Invalidate();
}

double CqzSPECJITDrawGraph::ThresholdInDisplayUnits() const {
  if (!specModel_) return 0.0;
  double value = 0.0;
  PowerUnitsEnums unit = PowerLinear;
  specModel_->GetAttributes().GetNoiseThreshold(value, unit);
  const PowerUnitsEnums display = specModel_->GetAttributes().GetDisplayPowerUnits().Value();
  // The threshold is stored with its own unit, which need not be the displayed one. With two units
  // in play, a mismatch leaves one conversion in each direction.
  if (unit == display) return value;
  return display == PowerDB ? SpecJitLinearToDB(value) : SpecJitDBToLinear(value);
}

void CqzSPECJITDrawGraph::UpdateDataBounds() {
  logger_.Log(0, "UpdateDataBounds()");
  CqzSPECJITPlotInformation& info = *information_;
  const bool decibel = info.IsDecibel();
  const bool logScale = specModel_ && specModel_->GetAttributes().GetLogScale().Value();
  // A single point gives no range to scale to, so it is treated like no data. The axes then fall
  // back to 0 to 1 linear or the floor to 0 dB, and 0 to 1000 Hz or 0 to 3 on the log axis. For
  // optical measurements the lower power limit is not added. Setting the total to 0 also steers
  // the margin step below and the point count shown in the title.
  if (info.PointTotal() <= 1) {
    info.PointTotal() = 0;
    info.PowerExtent() = NqzTools::CqzGLAxisRange{};
    info.FrequencyExtent() = NqzTools::CqzGLAxisRange{};
    const bool optical = specModel_ && specModel_->GetSetup().GetMeasurementTypeSubject().Value() == MeasTypeOptical;
    if (!optical) CqzSPECJITPlotInformation::Include(info.PowerExtent(), decibel ? kSpecJitPowerFloorDB : 0.0);
    CqzSPECJITPlotInformation::Include(info.PowerExtent(), decibel ? 0.0 : 1.0);
    CqzSPECJITPlotInformation::Include(info.FrequencyExtent(), 0.0);
    CqzSPECJITPlotInformation::Include(info.FrequencyExtent(), logScale ? 3.0 : 1000.0);
  }
  thresholdMarker_.SetCoordinate(ThresholdInDisplayUnits());

  NqzTools::CqzGLAxisRange& frequency = GetDataRanges().GetAxis(FrequencyAxis());
  NqzTools::CqzGLAxisRange& power = GetDataRanges().GetAxis(PowerAxis());
  // The extents are copied into the graph's ranges, so the margins and zoom applied below leave
  // the gathered extents untouched.
  frequency = info.FrequencyExtent();
  power = info.PowerExtent();
  thresholdMarker_.Enabled() = true;
  thresholdLabel_.Enabled() = true;

  // The margin is fixed before either end moves, so both ends get the same amount. Linear powers
  // from 0.2 to 1.0 give 0.04 and the range 0.16 to 1.04; from 0.01 to 1.01 the lower end would be
  // -0.04 and stops at 0.
  const double margin = 0.05 * (power.maximum.value - power.minimum.value);
  CqzSPECJITPlotInformation::Include(power, power.maximum.value + margin);
  CqzSPECJITPlotInformation::Include(power, std::max(power.minimum.value - margin, decibel ? kSpecJitPowerFloorDB : 0.0));

  if (logScale) {
    // Rounds to the nearest decade, but Include can only widen: a maximum of 3.7 extends the axis
    // to 4, while 3.2 rounds to 3, which changes nothing.
    CqzSPECJITPlotInformation::Include(frequency, std::trunc(frequency.maximum.value + 0.5));
  } else if (info.PointTotal() != 0) {
    // Only the lower end gets a margin, and it never passes below 0 Hz: 100 to 1100 starts at 50,
    // while 20 to 1020 would start at -30 and starts at 0.
    const double low = frequency.minimum.value - 0.05 * (frequency.maximum.value - frequency.minimum.value);
    CqzSPECJITPlotInformation::Include(frequency, std::max(low, 0.0));
  }
  if (specModel_ && specModel_->GetAttributes().GetFreqAxisRangeType() == AFT_ZoomMinMax) {
    double minimum = 0.0, maximum = 0.0;
    specModel_->GetAttributes().GetFreqAxisRange(minimum, maximum);
    // The range is reset first because Include never narrows; without that, the data's extent
    // would survive a tighter zoom. Limits of 10 and 1000 Hz become 1 to 3 on the log axis.
    frequency = NqzTools::CqzGLAxisRange{};
    CqzSPECJITPlotInformation::Include(frequency, PlottedFrequency(minimum, logScale));
    CqzSPECJITPlotInformation::Include(frequency, PlottedFrequency(maximum, logScale));
  }
  ApplyBounds();
}

void CqzSPECJITDrawGraph::ApplyBounds() {
  SetBounds();
  Invalidate();
}

void CqzSPECJITDrawGraph::SetBounds() {
  logger_.Log(0, "SetBounds()");
  CqzGLDrawGraphBase::SetBounds();
}

NqzTools::CqzFindTickMarks CqzSPECJITDrawGraph::FrequencyTicks(double minimum, double maximum) {
  // Fewer than ten decades on the log axis: the decades alone.
  const bool logScale = specModel_ && specModel_->GetAttributes().GetLogScale().Value();
  // On the log axis the bounds are already logarithms, so their difference counts decades: 1 to 4
  // is three decades and passes 0, while a span of exactly ten passes 1, as the linear axis does.
  return NqzTools::CqzFindTickMarks(minimum, maximum, 10.0, logScale && maximum - minimum < 10.0 ? 0 : 1);
}

NqzTools::CqzFindTickMarks CqzSPECJITDrawGraph::CreateXTickFinder(double minimum, double maximum) {
  // The frequency ticks go to whichever axis carries frequency at the moment; the other axis keeps
  // the base class's ticks. CreateYTickFinder mirrors this.
  return FrequencyAxis() == 0 ? FrequencyTicks(minimum, maximum) : CqzGLDrawGraphBase::CreateXTickFinder(minimum, maximum);
}

NqzTools::CqzFindTickMarks CqzSPECJITDrawGraph::CreateYTickFinder(double minimum, double maximum) {
  return FrequencyAxis() == 1 ? FrequencyTicks(minimum, maximum) : CqzGLDrawGraphBase::CreateYTickFinder(minimum, maximum);
}

bool CqzSPECJITDrawGraph::IsLogAxis(int axis) {
  return axis == 0 && specModel_ && specModel_->GetAttributes().GetLogScale().Value();
}

void CqzSPECJITDrawGraph::BuildFrequencyRangeAreas() {
  areaList_.Clear();
  if (!specModel_) return;
  CqzSPECJITMeasModelAttributes& a = specModel_->GetAttributes();
  const CqzSPECJITFreqRangeAttributes ranges = a.GetFreqRanges().Value();
  const bool logScale = a.GetLogScale().Value();
  areaColour_.SetPacked(a.GetFreqRangesColor().Value());
  areaColour_.alpha = 1.0;
  // The bands are built from the current range of axis 1, so they have to be rebuilt whenever the
  // bounds change, as OnUpdateData does.
  const NqzTools::CqzGLAxisRange& across = GetDataRanges().GetAxis(1);
  for (int k = 0; k < ranges.GetCount(); ++k) {
    const CqzSPECJITFreqRange& range = ranges.GetRange(k);
    if (!range.enabled) continue;
    areaList_.Append(NqzTools::CqzGLFillArea(gl::GL_QUADS, 1.0, PlottedFrequency(range.minFrequency, logScale),
                                             PlottedFrequency(range.maxFrequency, logScale), across.minimum.value,
                                             across.maximum.value));
    // The area was appended as a temporary, so its colour is linked through the list's last item.
    // All bands share areaColour_.
    areaList_.Last().colour.Link(&areaColour_);
  }
}

void CqzSPECJITDrawGraph::UpdateInfoTexts() {
  // Runs after UpdateDataBounds, so a lone point is reported as 0 points.
  GetLeftTitle().SetText(QzTraceSummary(std::uint32_t(information_->TraceCount()), information_->PointTotal()));
  GetScaleCaption().SetText(IsLogAxis(0) ? "Logarithmic" : "Linear");
  GetCentreTitle().SetText("");
  GetRightTitle().SetText("");
  Invalidate();
}

void CqzSPECJITDrawGraph::OnUpdatePowerUnits() {
  logger_.Log(0, "OnUpdatePowerUnits()");
  if (!specModel_) return;
  const bool decibel = specModel_->GetAttributes().GetDisplayPowerUnits().Value() == PowerDB;
  information_->PowerUnitCode() = decibel ? CqzSPECJITPlotInformation::kUnitDB : CqzSPECJITPlotInformation::kUnitLinear;
  // The keys are the cell names from kReadoutCells and stay the same when the displayed text
  // changes. They must match that table, as the returned label is used directly.
  GetReadoutLabel("max p")->SetText(decibel ? "max dB" : "max [-]");
  GetReadoutLabel("min p")->SetText(decibel ? "min dB" : "min [-]");
  GetReadoutLabel("del p")->SetText(decibel ? "del dB" : "del [-]");
}
