// qzSPECJITDataTerminal.h - one analyzer terminal of a spectral-jitter measurement: its measured
// spectrum, reduced display sets, evaluation, verdicts and colour
#pragma once

#include <cstdint>
#include <string>

#include "qzObserver.h"
#include "qzcommon/qzLogger.h"
#include "wobblegauge/qzSPECJITDataAnalysis.h"
#include "qzframework/model/qzLinkedTerminal.h"
#include "wobblegauge/qzSPECJITReducedSets.h"
#include "wobblegauge/qzSPECJITTerminalData.h"

class CqzSPECJITDataMgr;
class CqzSPECJITMeasModel;

class CqzSPECJITDataTerminal : public CqzLinkedTerminal_t<IqzSPECJITDataAnalysis, CqzSPECJITDataMgr> {
 public:
  static constexpr const char* kClassName = "CqzSPECJITDataTerminal";

  // owner is the spectral-jitter model.
  CqzSPECJITDataTerminal(const std::string& name, std::int32_t portId, std::int32_t terminalId,
                         CqzMeasModelBase* owner);
  // Data, sets, results, colour and reduction cache come along; Initalize wires the copy.
  CqzSPECJITDataTerminal(const CqzSPECJITDataTerminal& other);
  ~CqzSPECJITDataTerminal() override;

  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  bool IsEmpty() const override { return data_.spectrum.points.empty(); }
  std::int32_t GetPointCount() const { return static_cast<std::int32_t>(data_.spectrum.points.size()); }
  void SetMarkedForCopy(bool value, bool recursive) override;
  // "&Show", "Co&lor...", a separator, "Part of C&alculation", a separator, "&Copy Terminal",
  // "&Paste", a separator, "Properties".
  NqzTools::CqzNestablePopupMenu* PopupMenu() override;
  // The colour dialog over the model's window, preset to the terminal's colour; OK sets it. True.
  bool OnPopupColor();

  void CalculateValues(double threshold) override;
  void BuildReducedDataSets(bool full) override;
  double GetBER() const override { return data_.ber; }
  double GetRelativeTotalPower() const override { return data_.spectrum.totalPower / GetReferencePower(); }
  double GetTotalPower() const override { return data_.spectrum.totalPower; }
  double GetReferencePower() const override { return data_.values.referencePower; }
  double GetNoisePower() const override { return data_.values.noisePower; }
  double GetFreqRangeValue(std::int32_t range) const override;
  double GetTopFrequency(std::int32_t index) const override { return data_.GetTopFrequency(index); }
  double GetTopFrequencyPower(std::int32_t index) const override { return data_.GetTopFrequencyPower(index); }
  PassFailSubject& GetPassFailResults() override { return passFail_; }

  void Initalize() override;
  // The reduced sets follow the data before any observer of the data hears of it.
  void NotifyDataUpdated() override;

  // The measurement manager's fill, in its order: scalars, points, data no longer pending, BER,
  // dominant frequencies, then the data counter.
  void Fill(float resolution, float minPower, float maxPower, float totalPower, const float* powers,
            std::int64_t count, double ber, std::int32_t topCount, const double* topFrequencies,
            const double* topPowers);
  void SetTopFrequencies(std::int32_t count, const double* frequencies, const double* powers);
  // Empties spectrum, reduced sets and dominant frequencies; the range results stay. True.
  bool DataClear();
  void ClearData() { DataClear(); }
  void OnUpdatePassFail();
  void UpdateFreqRangeValues();

  const CqzSPECJITSpectrum& GetSpectrum() const { return data_.spectrum; }
  const CqzSPECJITReducedSets& GetReducedSets() const { return sets_; }
  const CqzSPECJITTerminalData& GetData() const { return data_; }
  double GetPowerAboveThreshold() const { return data_.values.powerAboveThreshold; }

 private:
  // Owns the colour dialog and captures the mouse while the record is stored or read.
  winlite::HWND ModelWindow() const;
  void EvaluatePassFail();
  void OnZoomChanged();
  void OnRunningChanged();

  CqzSPECJITTerminalData data_;
  CqzSPECJITReducedSets sets_;
  PassFailSubject passFail_;
  NqzTools::CqzObserverImpl<CqzSPECJITDataTerminal> passFailObserver_{this, &CqzSPECJITDataTerminal::OnUpdatePassFail};
  NqzTools::CqzObserverImpl<CqzSPECJITDataTerminal> verdictObserver_{this, &CqzSPECJITDataTerminal::EvaluatePassFail};
  NqzTools::CqzObserverImpl<CqzSPECJITDataTerminal> rangesObserver_{this, &CqzSPECJITDataTerminal::UpdateFreqRangeValues};
  NqzTools::CqzObserverImpl<CqzSPECJITDataTerminal> zoomObserver_{this, &CqzSPECJITDataTerminal::OnZoomChanged};
  NqzTools::CqzObserverImpl<CqzSPECJITDataTerminal> runningObserver_{this, &CqzSPECJITDataTerminal::OnRunningChanged};
  NqzDataAnalysis::MenuItem<CqzSPECJITDataTerminal> colourItem_{"Co&lor..."};
  NqzTools::CqzPopupMenuSeparator separators_[3] = {NqzTools::CqzPopupMenuSeparator(winlite::MFT_SEPARATOR),
                                                    NqzTools::CqzPopupMenuSeparator(winlite::MFT_SEPARATOR),
                                                    NqzTools::CqzPopupMenuSeparator(winlite::MFT_SEPARATOR)};
  CqzLogger logger_{"CqzSPECJITDataTerminal"};
};
