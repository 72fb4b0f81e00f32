// qzDUTDataPort.h - a group of output timing terminals analysed as one bus: their common eye,
// skew and clock reference, and the port's verdicts
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "qzGate.h"
#include "qzModelLinkage.h"
#include "qzObserver.h"
#include "qzframework/persist/qzExtendedRecord.h"
#include "skewgauge/qzDUTDataAnalysis.h"

class CqzDUTDataMgr;
class CqzDUTDataTerminal;
class CqzDUTMeasModel;

class CqzDUTDataPort : public CqzExtendedRecord_t<CqzDataPortBase_t<IqzDUTDataAnalysis>>,
                       public IqzDUTDataMetaAnalysis,
                       public NqzTools::CqzModelLinkageImpl<CqzDUTDataMgr> {
 public:
  static constexpr const char* kClassName = "CqzDUTDataPort";
  // The persisted block: four intersection extremes, clock intersection, clock valid, average.
  static constexpr unsigned kBlockSize = 56;

  CqzDUTDataPort(const std::string& name, std::int32_t portId, CqzMeasModelBase* owner);
  // Figures, verdicts and colour come along; terminals are attached by the copier.
  CqzDUTDataPort(const CqzDUTDataPort& other);

  // Live data: false while a run goes on; else every calculation terminal calculable.
  bool IsCalculable() const override;
  bool IsEmpty() const override { return GetCalculationTerminals().empty(); }
  // Some involved terminal that is not a clock.
  bool IsInvolved() const override;
  void SetInvolved(bool involved) override;
  void SetMarkedForCopy(bool value, bool recursive) override;

  // Runs each calculation terminal (meta is not used), then the eye extremes and the clock edge.
  void CalculateValues(double minBER, double threshold, IqzDUTDataMetaAnalysis* meta) override;
  CqzDUTDataFormatter GetDelayFormatter() const override { return CqzDUTDataFormatter(0, GetReferenceDelay()); }
  bool IsQFactorValid() const override { return false; }
  bool AreQFitsMade() const override { return false; }
  double GetSkew() const override;
  double GetPhaseMargin() const override { return earliestSecond_ - latestFirst_; }
  double GetSampleDelay(bool relative) const override;
  double GetClockToDataOutMin() const override { return latestFirst_ - clockIntersection_; }
  double GetClockToDataOutMax() const override { return earliestSecond_ - clockIntersection_; }
  double GetFirstIntersection() const override { return latestFirst_; }
  double GetSecondIntersection() const override { return earliestSecond_; }
  double GetJitterPtoP() const override;
  double GetJitterRMS() const override { return 0; }
  double GetJitterMean(bool) const override { return 0; }
  double GetRandomJitter() const override { return 0; }
  double GetDeterministicJitter() const override { return 0; }
  double GetEstTotalJitter() const override { return 0; }
  std::int32_t GetLeftNrPts() const override { return 0; }
  std::int32_t GetRightNrPts() const override { return 0; }
  double GetLeftRSquared() const override { return 0; }
  double GetRightRSquared() const override { return 0; }
  PassFailSubject& GetPassFailResults() override { return passFail_; }
  const PassFailSubject& GetPassFailResults() const override { return passFail_; }
  double GetPortSampleDelayAverage() const override { return sampleDelayAverage_; }
  double GetReferenceDelay() const override { return GetSampleDelay(false); }
  bool IsClockReferenceValid() const override { return IsClockValid(); }
  std::uint32_t GetColor() const override { return colour_; }
  // The port, its terminals and its clock terminal.
  void SetColor(std::uint32_t colour) override;
  bool IsClock() const override { return false; }
  void SetIsClock(bool) override {}

  // The meta interface.
  std::int32_t GetPortId() const override { return CqzDataPortBase_t::GetPortId(); }
  std::int32_t GetTerminalId() const override { return -1; }
  double GetClockIntersection() const override { return clockIntersection_; }
  // Clock valid, with a clock terminal or as a copy.
  bool IsClockValid() const override;
  double GetSampleDelayAverage() const override { return sampleDelayAverage_; }

  void Initalize() override;
  void AddTerminal(CqzDUTDataTerminal* terminal);
  // Drops the terminals (they belong to the data manager); clearClock also the clock terminal.
  void ClearTerminals(bool clearClock);
  // The clock terminal too, as the data manager's copy asks.
  void ClearTerminals() { ClearTerminals(true); }
  // Follows the new clock terminal's edge and data; null for none.
  void SetClockTerminal(CqzDUTDataTerminal* terminal);
  IqzDUTDataClock* GetClockTerminal() const;
  CqzDUTDataTerminal* GetClockDataTerminal() const { return clock_; }
  const std::list<CqzDUTDataTerminal*>& GetTerminalList() const { return terminals_; }
  std::list<CqzDUTDataTerminal*> GetCalculationTerminals() const;
  // The involved terminals; all false: only those that are not clocks.
  std::int32_t SubTerminalCount(bool all) const;
  double GetEarliestFirstIntersection() const { return earliestFirst_; }
  double GetLatestSecondIntersection() const { return latestSecond_; }

  // While idle, recalculates with the model's minimum BER and calculation threshold; the verdicts
  // follow once it has ended.
  void OnUpdateCalculations();
  void OnUpdatePassFail();
  void OnUpdatePassFailTerminal();
  // "Part of C&alculation", "Color...", "&Copy Port" and "&Paste".
  NqzTools::CqzNestablePopupMenu* PopupMenu() override;
  // The colour dialog from black; OK colours the port and its terminals.
  bool OnPopupColor();

 private:
  // After the shared part: the terminals by ids, the clock terminal's ids (or -1, -1), the block.
  HRESULT SaveFields(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  HRESULT LoadFields(IStream* stream, std::int32_t version) override;

  CqzDUTMeasModel* DutModel() const;
  void WriteBlock(unsigned char (&block)[kBlockSize]) const;
  void ReadBlock(const unsigned char (&block)[kBlockSize]);

  NqzTools::CqzObserverImpl<CqzDUTDataPort> settingsObserver_{this, &CqzDUTDataPort::OnUpdateCalculations};
  NqzTools::CqzObserverImpl<CqzDUTDataPort> clockObserver_{this, &CqzDUTDataPort::OnUpdateCalculations};
  NqzTools::CqzObserverImpl<CqzDUTDataPort> terminalObserver_{this, &CqzDUTDataPort::OnUpdateCalculations};
  NqzTools::CqzObserverImpl<CqzDUTDataPort> passFailObserver_{this, &CqzDUTDataPort::OnUpdatePassFail};
  NqzTools::CqzObserverImpl<CqzDUTDataPort> terminalPassFailObserver_{this, &CqzDUTDataPort::OnUpdatePassFailTerminal};
  // Held while the port calculates: its terminals and the port judge themselves once, after the
  // port's figures are all new.
  NqzTools::CqzGatekeeper passFailGate_;
  std::list<CqzDUTDataTerminal*> terminals_;
  CqzDUTDataTerminal* clock_ = nullptr;
  double latestFirst_ = 0;
  double earliestSecond_ = 0;
  double earliestFirst_ = 0;
  double latestSecond_ = 0;
  double clockIntersection_ = 0;
  bool clockValid_ = false;
  double sampleDelayAverage_ = 0;
  PassFailSubject passFail_;
  std::uint32_t colour_ = 0xffffff;
  // While a recalculation sets its terminals' error kind.
  bool settingCategories_ = false;
  NqzDataAnalysis::MenuItem<CqzDUTDataPort> colourItem_{"Color..."};
  NqzTools::CqzPopupMenuSeparator separator_{winlite::MFT_SEPARATOR};
};
