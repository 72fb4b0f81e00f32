// qzSPECJITDataPort.h - one analyzer port of a spectral-jitter measurement: groups its
// terminals, starts their calculations and reductions and combines their verdicts
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "qzGate.h"
#include "qzObserver.h"
#include "qzcommon/qzLogger.h"
#include "wobblegauge/qzSPECJITDataAnalysis.h"
#include "qzframework/model/qzColouredPort.h"

class CqzSPECJITDataMgr;
class CqzSPECJITDataTerminal;
class CqzSPECJITMeasModel;

class CqzSPECJITDataPort : public CqzColouredPort_t<IqzSPECJITDataAnalysis, CqzSPECJITDataMgr, CqzSPECJITDataTerminal> {
 public:
  static constexpr const char* kClassName = "CqzSPECJITDataPort";
  static constexpr std::uint32_t kReservedBytes = 8;

  CqzSPECJITDataPort(const std::string& name, std::int32_t portId, CqzMeasModelBase* owner);
  // Colour, verdicts and reserved bytes come along; the copy's manager adds its terminals.
  CqzSPECJITDataPort(const CqzSPECJITDataPort& other);
  ~CqzSPECJITDataPort() override;

  // False for a live port while the model runs; else some terminal calculates and all can.
  bool IsCalculable() const override { return CalculationsValid(); }
  bool CalculationsValid() const;
  // No terminal takes part in the calculation.
  bool IsEmpty() const override;
  void SetMarkedForCopy(bool value, bool recursive) override;
  // "Part of C&alculation", "Color...", a separator, "&Copy Port", "&Paste".
  NqzTools::CqzNestablePopupMenu* PopupMenu() override;
  // The colour dialog over the model's window, preset to black; OK recolours the port and its
  // terminals. True.
  bool OnPopupColor();

  void CalculateValues(double threshold) override;
  // Rebuilds the reduced sets of the calculation terminals.
  void BuildReducedDataSets(bool full) override;
  void OnUpdateReducedDataSet(bool full) { BuildReducedDataSets(full); }
  double GetBER() const override { return 0.0; }
  double GetRelativeTotalPower() const override { return 0.0; }
  double GetTotalPower() const override { return 0.0; }
  double GetReferencePower() const override { return 0.0; }
  double GetNoisePower() const override { return 0.0; }
  double GetFreqRangeValue(std::int32_t) const override { return 0.0; }
  double GetTopFrequency(std::int32_t) const override { return 0.0; }
  double GetTopFrequencyPower(std::int32_t) const override { return 0.0; }
  PassFailSubject& GetPassFailResults() override { return passFail_; }

  void Initalize() override;
  void AddTerminal(CqzSPECJITDataTerminal* terminal);
  void ClearTerminals();
  std::int32_t SubTerminalCount() const;
  std::list<CqzSPECJITDataTerminal*> GetCalculationTerminals() const;
  // Only while the model does not run.
  void OnUpdateCalculations();
  void OnUpdatePassFail();
  void OnUpdatePassFailTerminal();

 private:
  // The terminals' id pairs and the reserved bytes after the shared fields; loading adds the
  // terminals the manager holds (others are skipped), rebuilds and recalculates.
  HRESULT SaveFields(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  HRESULT LoadFields(IStream* stream, std::int32_t version) override;

  bool IsModelRunning() const;

  // B holds the port's and its terminals' calculation and verdict notices while the limits notify
  // and while the port recalculates, so each goes out once afterwards; B passes through A.
  NqzTools::CqzGatekeeper gatekeeperA_;
  NqzTools::CqzGatekeeper gatekeeperB_;
  PassFailSubject passFail_;
  std::uint8_t reserved_[kReservedBytes] = {};
  NqzTools::CqzObserverImpl<CqzSPECJITDataPort> calculationObserver_{this, &CqzSPECJITDataPort::OnUpdateCalculations};
  NqzTools::CqzObserverImpl<CqzSPECJITDataPort> passFailObserver_{this, &CqzSPECJITDataPort::OnUpdatePassFail};
  NqzTools::CqzObserverImpl<CqzSPECJITDataPort> terminalVerdictObserver_{this, &CqzSPECJITDataPort::OnUpdatePassFailTerminal};
  NqzDataAnalysis::MenuItem<CqzSPECJITDataPort> colourItem_{"Color..."};
  NqzTools::CqzPopupMenuSeparator separator_{winlite::MFT_SEPARATOR};
  // Traced from the const queries too.
  mutable CqzLogger logger_{"CqzSPECJITDataPort"};
};
