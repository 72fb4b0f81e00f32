// terminal.cpp - a spectral-jitter terminal's fill, reduction, evaluation, verdicts and colour
#include <cerrno>
#include <cstring>

#include "mfclite/cwaitcursor.h"
#include "qzSubjectLock.h"
#include "qzframework/grid/qzGridRowActions.h"
#include "wobblegauge/qzSPECJITMeasModel.h"

// Holds a terminal's measured spectrum, the reduced sets built from it, the figures calculated
// from both and the resulting verdict. Fill appends points and notifies, which rebuilds the sets
// before the base class passes the news on; CalculateValues then derives the figures, and
// EvaluatePassFail gathers them into passFail_. Settings come from the owning model, and without
// one the builds, calculations and verdicts return early and leave the old state. Initalize has to
// run before the terminal can follow changes, since it attaches the observers.
CqzSPECJITDataTerminal::CqzSPECJITDataTerminal(const std::string& name, std::int32_t portId,
                                               std::int32_t terminalId, CqzMeasModelBase* owner)
    : CqzLinkedTerminal_t(name, portId, terminalId, owner) {
  logger_.LogFormat(2, "CqzSPECJITDataTerminal -- %s", GetDisplayName().c_str());
}

// Copies the data, the reduced sets and the current verdict. passFail_ is built from the other
// terminal's value, not from its subject, and no observer is attached here; that is left to
// Initalize.
CqzSPECJITDataTerminal::CqzSPECJITDataTerminal(const CqzSPECJITDataTerminal& other)
    : CqzLinkedTerminal_t(other),
      data_(other.data_),
      sets_(other.sets_),
      passFail_(other.passFail_.Value()) {}

CqzSPECJITDataTerminal::~CqzSPECJITDataTerminal() {
  logger_.LogFormat(3, "~CqzSPECJITDataTerminal -- %s", GetDisplayName().c_str());
}

// Null without an owning model, so the colour picker and the wait cursors can be handed a null
// window.
winlite::HWND CqzSPECJITDataTerminal::ModelWindow() const {
  CqzSPECJITMeasModel* model = OwnerModel();
  return model != nullptr ? model->GetModelWindow() : nullptr;
}

void CqzSPECJITDataTerminal::Initalize() {
  logger_.LogFormat(4, "Initalize -- %s", GetDisplayName().c_str());
  CqzLinkedTerminal_t::Initalize();
  data_.ReserveFreqRangeData();
  ChooseColour(true);
  CqzSPECJITMeasModel* model = OwnerModel();
  // Without a model none of the observers below is attached, not even the one on this terminal's
  // own calculations.
  if (model == nullptr) return;
  colour_.AttachGate(model->GetGatekeeper().GetGate());
  CqzSPECJITMeasModelAttributes& attributes = model->GetAttributes();
  passFailObserver_.Observe(&attributes.GetPassFailAnalysis());
  verdictObserver_.Observe(&GetCalculationsSubject());
  // Leaving the calculation is no recalculation of this terminal: its verdict follows the flag.
  verdictObserver_.Observe(&GetPartOfCalculationSubject());
  verdictObserver_.Observe(&attributes.GetPrecisionSubject());
  rangesObserver_.Observe(&attributes.GetFreqRanges());
  // Before the axis range's own observers (the graph) hear of it, so they find the new zoom sets.
  zoomObserver_.Observe(attributes.GetFreqAxisRangeSubject().GetPreNotifySubject());
  runningObserver_.Observe(&model->GetRunState().Running());
}

void CqzSPECJITDataTerminal::NotifyDataUpdated() {
  // The rebuild comes before the base class's notification, so whoever reacts to it finds sets
  // that match the new points.
  BuildReducedDataSets(true);
  CqzDataTerminalBase_t<IqzSPECJITDataAnalysis>::NotifyDataUpdated();
}

// Points are appended, not replaced: two calls with 1000 powers each leave 2000 points, and
// DataClear is what empties them. Resolution, power limits, total power and ber are overwritten by
// each call, so they describe the latest one.
void CqzSPECJITDataTerminal::Fill(float resolution, float minPower, float maxPower, float totalPower,
                                  const float* powers, std::int64_t count, double ber, std::int32_t topCount,
                                  const double* topFrequencies, const double* topPowers) {
  CqzSPECJITSpectrum& spectrum = data_.spectrum;
  spectrum.resolution = resolution;
  spectrum.minPower = minPower;
  spectrum.maxPower = maxPower;
  spectrum.totalPower = totalPower;
  // A negative count must not reach the cast, where it would become a huge size; the loop below
  // simply does not run for it.
  spectrum.points.reserve(spectrum.points.size() + static_cast<std::size_t>(count > 0 ? count : 0));
  for (std::int64_t i = 0; i < count; ++i) spectrum.points.emplace_back(powers[i]);
  // Cleared ahead of NotifyDataUpdated at the end, so observers no longer see the data as pending.
  SetDataPending(false);
  data_.ber = ber;
  SetTopFrequencies(topCount, topFrequencies, topPowers);
  // New data: the last build's zoom range must not hold the rebuild back.
  sets_.cache.Invalidate();
  NotifyDataUpdated();
}

void CqzSPECJITDataTerminal::SetTopFrequencies(std::int32_t count, const double* frequencies, const double* powers) {
  logger_.LogFormat(11, "SetTopFrequencies -- %s", GetDisplayName().c_str());
  data_.SetTopFrequencies(count, frequencies, powers);
  logger_.LogFormat(11, "Top Frequencies [New = %d, Total = %d]", count, static_cast<int>(data_.topFrequencies.size()));
}

// Drops the points, the top frequencies and the reduced sets, then notifies so that the sets are
// rebuilt from the empty spectrum. Resolution, power limits, ber and the calculated values are not
// reset here.
bool CqzSPECJITDataTerminal::DataClear() {
  logger_.LogFormat(8, "DataClear -- %s", GetDisplayName().c_str());
  data_.spectrum.points.clear();
  data_.topFrequencies.clear();
  sets_.Clear();
  sets_.cache.Invalidate();
  NotifyDataUpdated();
  return true;
}

double CqzSPECJITDataTerminal::GetFreqRangeValue(std::int32_t range) const {
  CqzSPECJITMeasModel* model = OwnerModel();
  // The index is checked against the stored results here and against the configured ranges below,
  // as the two counts can differ. With two ranges configured, index 2 gives 0.0 even if a result
  // slot exists. Callers cannot tell this 0.0 from a measured zero.
  if (model == nullptr || range < 0 || static_cast<std::size_t>(range) >= data_.values.freqRanges.size()) return 0.0;
  const CqzSPECJITFreqRangeAttributes& ranges = model->GetAttributes().GetFreqRanges().Value();
  if (range >= ranges.GetCount()) return 0.0;
  const CqzSPECJITFreqRangeData& result = data_.values.freqRanges[static_cast<std::size_t>(range)];
  switch (ranges.GetRangePowerType(range)) {
    case FRP_TotalPower: return result.totalPower;
    case FRP_PeakPower: return result.peakPower;
    default: return 0.0;
  }
}

void CqzSPECJITDataTerminal::CalculateValues(double threshold) {
  logger_.LogFormat(11, "CalculateValues -- %s", GetDisplayName().c_str());
  CqzSPECJITMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  const mfclite::CWaitCursor wait;
  CqzSPECJITMeasModelAttributes& attributes = model->GetAttributes();
  // Works from both the full spectrum and the reduced cells, so the sets have to be built for the
  // current points first.
  NqzSPECJIT::CalculateValues(data_.spectrum, sets_.cellSet, attributes.GetFreqRanges().Value(),
                              attributes.GetViewType().Value(), attributes.GetRelativeReferenceFrequency(), threshold,
                              data_.values);
  // Sent after data_.values is filled; verdictObserver_ watches the calculations subject.
  NotifyCalculationsUpdated();
}

// Takes the noise threshold from the attributes, whereas CalculateValues gets it from its caller.
// It sends no NotifyCalculationsUpdated, so a caller that wants observers to hear of the new
// values has to notify them itself.
void CqzSPECJITDataTerminal::UpdateFreqRangeValues() {
  CqzSPECJITMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  CqzSPECJITMeasModelAttributes& attributes = model->GetAttributes();
  NqzSPECJIT::UpdateFreqRangeValues(data_.spectrum, sets_.cellSet, attributes.GetFreqRanges().Value(),
                                    attributes.GetNoiseThresholdLinear(), data_.values);
}

// New or cleared data asks for a full build, a changed zoom for a partial one. Without a model the
// existing sets stay as they are.
void CqzSPECJITDataTerminal::BuildReducedDataSets(bool full) {
  CqzSPECJITMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  sets_.Build(data_.spectrum, model->GetAttributes().GetFreqAxisRangeSubject().Value(), full, GetPortId(),
              GetTerminalId(), model);
}

void CqzSPECJITDataTerminal::OnZoomChanged() {
  CqzSPECJITMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  const sFreqAxisRange& axis = model->GetAttributes().GetFreqAxisRangeSubject().Value();
  // Rebuilds only for a zoom range whose limits differ from those of the last build. If the cache
  // holds 1000 to 5000 and the axis reports the same pair again, nothing is done; moving either
  // limit triggers the build.
  if (axis.rangeType == AFT_ZoomMinMax &&
      (axis.minFrequency != sets_.cache.zoomMinimum || axis.maxFrequency != sets_.cache.zoomMaximum))
    BuildReducedDataSets(false);
}

void CqzSPECJITDataTerminal::OnRunningChanged() {
  CqzSPECJITMeasModel* model = OwnerModel();
  // Only a running state drops the cached zoom range; when a run stops, the cache is kept.
  if (model != nullptr && model->GetRunState().IsRunning()) sets_.cache.Invalidate();
}

void CqzSPECJITDataTerminal::OnUpdatePassFail() {
  logger_.LogFormat(11, "OnUpdatePassFail -- %s", GetDisplayName().c_str());
  EvaluatePassFail();
}

void CqzSPECJITDataTerminal::EvaluatePassFail() {
  CqzSPECJITMeasModel* model = OwnerModel();
  if (model == nullptr) return;
  CqzSPECJITAnalysisFigures figures;
  figures.partOfCalculation = IsPartOfCalculation();
  figures.calculable = IsCalculable();
  figures.ber = GetBER();
  figures.relativeTotalPower = GetRelativeTotalPower();
  figures.noisePower = GetNoisePower();
  // Fills every slot regardless of how many ranges are configured; the unused ones get 0.0 from
  // GetFreqRangeValue.
  for (std::int32_t i = 0; i < NqzSPECJIT::kRangeCount; ++i) figures.freqRangeValue[i] = GetFreqRangeValue(i);
  // Taken only after the figures are collected, so the getters above run without the lock on
  // passFail_.
  NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
  lock.GetObject() = model->GetAttributes().GetPassFailAnalysis().Value().Evaluate(figures);
}

NqzTools::CqzNestablePopupMenu* CqzSPECJITDataTerminal::PopupMenu() {
  logger_.LogFormat(11, "PopupMenu -- %s", GetDisplayName().c_str());
  // The base class's returned menu is not used; the one handed out is refilled below in this
  // terminal's own order.
  CqzDataTerminalBase_t<IqzSPECJITDataAnalysis>::PopupMenu();
  colourItem_.GetCall().Bind(this, &CqzSPECJITDataTerminal::OnPopupColor);
  const MenuItems shared = SharedMenuItems();
  return RefillMenu({&shared.show, &colourItem_, &separators_[0], &shared.calculation, &separators_[1], &shared.copy,
                     &shared.paste, &separators_[2], &shared.properties});
}

bool CqzSPECJITDataTerminal::OnPopupColor() {
  logger_.LogFormat(11, "OnPopupColor -- %s", GetDisplayName().c_str());
  std::uint32_t colour = GetColor();
  // The picker starts from the current colour and writes the choice into the local copy, so the
  // terminal's colour stays untouched unless PickColour returns true.
  if (NqzGridRowActions::PickColour(ModelWindow(), colour)) SetColor(colour);
  return true;
}

void CqzSPECJITDataTerminal::SetMarkedForCopy(bool value, bool recursive) {
  logger_.LogFormat(11, "SetMarkedForCopy(bValue = %s, bRecursive = %s) -- %s", value ? "true" : "false",
                    recursive ? "true" : "false", GetDisplayName().c_str());
  CqzLinkedTerminal_t::SetMarkedForCopy(value, recursive);
}

HRESULT CqzSPECJITDataTerminal::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  logger_.LogFormat(8, "PersistSave -- %s", GetDisplayName().c_str());
  const mfclite::CWaitCursor wait(ModelWindow());
  try {
    HRESULT result = CqzDataTerminalBase_t<IqzSPECJITDataAnalysis>::PersistSave(stream, clearDirty, version);
    logger_.LogFormat(11, "Data points %d", static_cast<int>(data_.spectrum.points.size()));
    // Written after the base class's part, the order in which PersistLoad reads them back; if the
    // base part fails, the data is not written.
    if (SUCCEEDED(result)) result = data_.Save(stream, colour_.Value(), GetPortId(), GetTerminalId(), OwnerModel());
    return result;
  } catch (...) {
    // Exceptions end here and become E_FAIL for the caller, with the error also recorded in the
    // model if there is one.
    if (CqzSPECJITMeasModel* model = OwnerModel()) model->SetLastMeasError(E_FAIL, std::strerror(errno));
    return E_FAIL;
  }
}

HRESULT CqzSPECJITDataTerminal::PersistLoad(IStream* stream, std::int32_t version) {
  logger_.LogFormat(8, "PersistLoad -- %s", GetDisplayName().c_str());
  const mfclite::CWaitCursor wait(ModelWindow());
  try {
    HRESULT result = CqzDataTerminalBase_t<IqzSPECJITDataAnalysis>::PersistLoad(stream, version);
    if (FAILED(result)) return result;
    // Reached only once the base part has loaded, so a failure there leaves the old sets in place.
    // From here on they no longer fit the data being read, and this method does not rebuild them
    // itself.
    sets_.Clear();
    sets_.cache.Invalidate();
    // Starts from the present colour, so if Load leaves the variable alone, SetValue puts the same
    // colour back. SetValue runs whatever result Load returns.
    std::uint32_t colour = colour_.Value();
    result = data_.Load(stream, colour, GetPortId(), GetTerminalId(), OwnerModel());
    colour_.SetValue(colour);
    logger_.LogFormat(11, "Data points %d", static_cast<int>(data_.spectrum.points.size()));
    return result;
  } catch (...) {
    return E_FAIL;
  }
}
