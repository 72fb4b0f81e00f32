// qzDUTDataTerminal.h - one analyzer terminal of the output timing measurement: its BER curve
// over the sample delay, the eye edges, jitter and Q-factor figures derived from it, its clock
// role, verdicts and colour
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qzObserver.h"
#include "qzSubject.h"
#include "skewgauge/qzDUTDataAnalysis.h"
#include "qzframework/model/qzLinkedTerminal.h"

class CqzDUTDataMgr;
class CqzDUTMeasModel;
struct _ViOutTimData;

class CqzDUTDataTerminal : public CqzLinkedTerminal_t<IqzDUTDataAnalysis, CqzDUTDataMgr>, public IqzDUTDataClock {
 public:
  static constexpr const char* kClassName = "CqzDUTDataTerminal";
  // The persisted calculation block: clock and port figures, intersections, jitter figures.
  static constexpr unsigned kBlockSize = 88;

  using CqzLinkedTerminal_t::CqzLinkedTerminal_t;
  // Points, figures, verdicts and clock role come along; observers are wired afresh by Initalize.
  CqzDUTDataTerminal(const CqzDUTDataTerminal& other);

  bool IsCalculable() const override;
  bool IsEmpty() const override { return analysis_.Points().empty(); }
  bool IsPartOfCalculation() const override;
  bool IsInvolved() const override;
  // Marking a terminal marks its port and, recursive, the port's clock terminal.
  void SetMarkedForCopy(bool value, bool recursive) override;

  void CalculateValues(double minBER, double threshold, IqzDUTDataMetaAnalysis* meta) override;
  CqzDUTDataFormatter GetDelayFormatter() const override { return CqzDUTDataFormatter(0, GetReferenceDelay()); }
  bool IsQFactorValid() const override { return analysis_.IsQFactorValid(); }
  bool AreQFitsMade() const override { return analysis_.AreQFitsMade(); }
  double GetSkew() const override { return GetPortSampleDelayAverage() - GetSampleDelay(false); }
  double GetPhaseMargin() const override { return GetSecondIntersection() - GetFirstIntersection(); }
  double GetSampleDelay(bool relative) const override;
  double GetClockToDataOutMin() const override;
  double GetClockToDataOutMax() const override;
  double GetFirstIntersection() const override { return analysis_.GetFirstIntersection(); }
  double GetSecondIntersection() const override { return analysis_.GetSecondIntersection(); }
  double GetJitterPtoP() const override { return Period() - GetPhaseMargin(); }
  double GetJitterRMS() const override { return analysis_.GetJitterRMS(); }
  double GetJitterMean(bool relative) const override;
  double GetRandomJitter() const override { return analysis_.GetRandomJitter(); }
  double GetDeterministicJitter() const override { return analysis_.GetDeterministicJitter(Period()); }
  double GetEstTotalJitter() const override;
  std::int32_t GetLeftNrPts() const override { return std::int32_t(analysis_.LeftQPoints().size()); }
  std::int32_t GetRightNrPts() const override { return std::int32_t(analysis_.RightQPoints().size()); }
  double GetLeftRSquared() const override { return analysis_.LeftFit().RSquared(); }
  double GetRightRSquared() const override { return analysis_.RightFit().RSquared(); }
  PassFailSubject& GetPassFailResults() override { return passFail_; }
  const PassFailSubject& GetPassFailResults() const override { return passFail_; }
  double GetPortSampleDelayAverage() const override;
  double GetReferenceDelay() const override;
  bool IsClockReferenceValid() const override;
  bool IsClock() const override { return clockCounter_.Value() > 0; }
  // Counts the ports that use this terminal as their clock up (true) or down (false).
  void SetIsClock(bool clock) override;

  // The clock interface.
  std::int32_t GetPortId() const override { return CqzDataTerminalBase_t::GetPortId(); }
  std::int32_t GetTerminalId() const override { return CqzDataTerminalBase_t::GetTerminalId(); }
  double ClockIntersection(double delay) override;
  bool IsClockValid() const override { return analysis_.IsClockValid() && !IsDataPending(); }
  ClockEdgeEnums GetClockEdge() const override { return clockEdge_.Value(); }
  void SetClockEdge(ClockEdgeEnums edge) override;

  // Colour from the port or the manager's table; gates and observers to the model's settings.
  void Initalize() override;
  // Appends the platform's records as points, rebuilds the jitter points and applies the
  // analysed errors.
  void DataAppend(std::int32_t count, const _ViOutTimData* records);
  // The measurement manager's order of the same.
  void DataAppend(const _ViOutTimData* records, std::int32_t count) { DataAppend(count, records); }
  std::int32_t GetPointCount() const { return std::int32_t(analysis_.Points().size()); }
  // Empties points and jitter points; clears the message flags, the found flags and clock validity.
  void DataClear();
  // The data manager's name for DataClear.
  void ClearData() { DataClear(); }
  // Every point and jitter point reads this error kind (a clock always 0).
  bool SetDataCategory(std::int32_t kind);
  void OnUpdatePassFail();
  // "&Show" and "Co&lor..."; a clock's three edges with its own checked, or a data terminal's
  // "Part of C&alculation" and "&Copy Terminal"; then "&Paste" and "Properties".
  NqzTools::CqzNestablePopupMenu* PopupMenu() override;
  // The colour dialog from the terminal's colour; OK sets the chosen one.
  bool OnPopupColor();
  // A clock's edge; nothing for a data terminal.
  bool OnPopupPositiveEdge();
  bool OnPopupNegativeEdge();
  bool OnPopupBothEdges();
  // The centre of the two edges' jitter means.
  double GetEdgeMeanCentre() const { return analysis_.GetEdgeMeanCentre(); }
  double GetClockIntersection() const { return clockIntersection_; }
  bool WasClockWarningShown() const { return clockWarningShown_; }
  // The edge the user agreed to switch to while the port calculated; it is applied (and the
  // port recalculated) only once that calculation has ended.
  void ApplyAgreedClockEdge();

  const CqzDUTTimingAnalysis& GetAnalysis() const { return analysis_; }
  NqzTools::CqzSimpleSubject<ClockEdgeEnums>& GetClockEdgeSubject() { return clockEdge_; }
  NqzTools::CqzSimpleSubject<std::int32_t>& GetClockCounterSubject() { return clockCounter_; }

 private:
  // After the shared part: the point count, the points (49 bytes each), the calculation block,
  // colour, clock edge, clock counter and the clock-warning flag.
  HRESULT SaveFields(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  HRESULT LoadFields(IStream* stream, std::int32_t version) override;

  double Period() const;
  void ApplyAnalyzeErrors();
  void WarnLooksLikeClock();
  // Asks whether to switch to the edge the clock has crossings of; No is remembered until the
  // edge changes, a silent control answers No.
  void AskToSwitchClockEdge();
  void WriteBlock(unsigned char (&block)[kBlockSize]) const;
  void ReadBlock(const unsigned char (&block)[kBlockSize]);
  bool SetClockEdgeIfClock(ClockEdgeEnums edge);

  CqzDUTTimingAnalysis analysis_;
  IqzDUTDataMetaAnalysis* meta_ = nullptr;
  double clockIntersection_ = 0;
  // The port's figures, kept from the last time they were asked.
  mutable double portSampleDelayAverage_ = 0;
  mutable double portReferenceDelay_ = 0;
  mutable double portClockIntersection_ = 0;
  mutable bool portClockValid_ = false;
  NqzTools::CqzObserverImpl<CqzDUTDataTerminal> categoryObserver_{this, &CqzDUTDataTerminal::ApplyAnalyzeErrors};
  NqzTools::CqzObserverImpl<CqzDUTDataTerminal> passFailObserver_{this, &CqzDUTDataTerminal::OnUpdatePassFail};
  PassFailSubject passFail_;
  NqzTools::CqzSimpleSubject<ClockEdgeEnums> clockEdge_{EdgeNone};
  NqzTools::CqzSimpleSubject<std::int32_t> clockCounter_{0};
  bool clockWarningShown_ = false;
  bool clockEdgeDeclined_ = false;
  ClockEdgeEnums agreedClockEdge_ = EdgeNone;
  NqzDataAnalysis::MenuItem<CqzDUTDataTerminal> colourItem_{"Co&lor..."};
  NqzDataAnalysis::MenuItem<CqzDUTDataTerminal> positiveItem_{"Positive Edge"};
  NqzDataAnalysis::MenuItem<CqzDUTDataTerminal> negativeItem_{"Negative Edge"};
  NqzDataAnalysis::MenuItem<CqzDUTDataTerminal> bothItem_{"Both Edges"};
  NqzTools::CqzPopupMenuSeparator separators_[3] = {NqzTools::CqzPopupMenuSeparator(winlite::MFT_SEPARATOR),
                                                    NqzTools::CqzPopupMenuSeparator(winlite::MFT_SEPARATOR),
                                                    NqzTools::CqzPopupMenuSeparator(winlite::MFT_SEPARATOR)};
};
