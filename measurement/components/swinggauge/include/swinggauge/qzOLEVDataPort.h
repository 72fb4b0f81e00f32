// qzOLEVDataPort.h - one measurement port: its terminals, their recalculation, the worst-case
// levels and window over them, and its verdict
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "qzObserver.h"
#include "swinggauge/qzOLEVDataAnalysis.h"
#include "qzframework/model/qzColouredPort.h"
#include "qzframework/model/qzFollowingPort.h"
#include "swinggauge/qzOLEVLevelAnalysis.h"

class CqzOLEVDataMgr;
class CqzOLEVDataTerminal;
class CqzOLEVMeasModel;

class CqzOLEVDataPort
    : public CqzFollowingPort_t<CqzColouredPort_t<IqzOLEVDataAnalysis, CqzOLEVDataMgr, CqzOLEVDataTerminal>,
                                CqzOLEVDataPort, IqzOLEVDataAnalysis, &IqzOLEVDataAnalysis::GetPassFailResultsSubject,
                                false> {
 public:
  static constexpr const char* kClassName = "CqzOLEVDataPort";

  using CqzFollowingPort_t::CqzFollowingPort_t;
  // Values, verdict and colour come along; terminals are attached by the copier.
  CqzOLEVDataPort(const CqzOLEVDataPort& other);

  // Live data: false while a run goes on; else every terminal in the calculation calculable.
  bool IsCalculable() const override;

  // Runs each terminal in the calculation, then takes the narrowest levels and window.
  void CalculateValues(double minBERforQ, double berThreshold) override;
  bool IsQFactorValid() const override { return false; }
  double GetLowerIntersection() const override { return values_.lowerIntersection; }
  double GetUpperIntersection() const override { return values_.upperIntersection; }
  // Levels, mean, amplitude and margin; 0 for every other term.
  double GetValue(std::int32_t term) const override;
  PassFailSubject& GetPassFailResultsSubject() override { return passFail_; }

  void Initalize() override;
  std::int32_t SubTerminalCount() const;
  // While idle, recalculates with the model's BER threshold and minimum BER for Q.
  void OnUpdateCalculations();
  void OnTerminalsChanged() { OnUpdateCalculations(); }
  void OnUpdatePassFail();
  void OnUpdatePassFailTerminal();
  // "Part of C&alculation", "Color...", "&Copy Port", "&Paste".
  NqzTools::CqzNestablePopupMenu* PopupMenu() override;
  // The colour dialog (preset black); on OK the port and all its terminals take the colour.
  bool OnPopupColor();

 private:
  // After the shared part: the 232-byte values block and the colour.
  HRESULT SaveFields(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  HRESULT LoadFields(IStream* stream, std::int32_t version) override;


  NqzTools::CqzObserverImpl<CqzOLEVDataPort> settingsObserver_{this, &CqzOLEVDataPort::OnUpdateCalculations};
  NqzTools::CqzObserverImpl<CqzOLEVDataPort> passFailObserver_{this, &CqzOLEVDataPort::OnUpdatePassFail};
  LevelAnalysisValues values_;
  PassFailSubject passFail_;
  NqzDataAnalysis::MenuItem<CqzOLEVDataPort> colourItem_{"Color..."};
  NqzTools::CqzPopupMenuSeparator separator_{winlite::MFT_SEPARATOR};
};
