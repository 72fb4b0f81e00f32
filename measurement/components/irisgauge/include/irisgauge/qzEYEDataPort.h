// qzEYEDataPort.h - an eye port: its terminals and the eye opening common to those that take
// part in the calculation, with its pass/fail record and colour
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "irisgauge/qzEYEDataAnalysis.h"
#include "qzframework/model/qzColouredPort.h"
#include "qzframework/model/qzFollowingPort.h"
#include "qzObserver.h"
#include "qzframework/graphics/qzOptionalBound.h"
#include "qzcommon/qzLogger.h"

class CqzEYEDataMgr;
class CqzEYEDataTerminal;
class CqzEYEMeasModel;

class CqzEYEDataPort
    : public CqzFollowingPort_t<CqzColouredPort_t<IqzEYEDataAnalysis, CqzEYEDataMgr, CqzEYEDataTerminal, 0u>,
                                CqzEYEDataPort, IqzEYEDataAnalysis, &IqzEYEDataAnalysis::GetPassFailResultsSubject,
                                true> {
 public:
  static constexpr const char* kClassName = "CqzEYEDataPort";
  // Bytes of the persisted result block.
  static constexpr std::uint32_t kResultBlockSize = 136;

  using CqzFollowingPort_t::CqzFollowingPort_t;
  // Results come along, terminals not: the copy starts with none and fresh observers.
  CqzEYEDataPort(const CqzEYEDataPort& other);

  bool IsCalculable() const override { return allCalculable_; }

  double GetTimeEyeOpening() const override { return timeEnd_.value - timeStart_.value; }
  double GetThresholdEyeOpening() const override { return thresholdEnd_.value - thresholdStart_.value; }
  double GetOptimalSampleDelay(bool relative) const override;
  double GetOptimalSampleThreshold() const override { return (thresholdHigh_.value + thresholdLow_.value) * 0.5; }
  bool AreResultsValid() const override { return allCalculable_ && allValid_; }
  void SetClockOffset(double) override {}
  double GetClockOffset() const override { return GetOptimalSampleDelay(false); }
  PassFailSubject& GetPassFailResultsSubject() override { return passFail_; }
  bool OnPopupColor() override;

  void Initalize() override;
  std::int32_t GetInvolvedTerminalCount() const;
  // The common contour box and openings of the terminals taking part; their clock offsets.
  void UpdateCalculations();
  void OnTerminalsChanged() { UpdateCalculations(); }
  void OnUpdatePassFail();
  void OnUpdatePassFailTerminal();

 private:
  HRESULT SaveFields(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  HRESULT LoadFields(IStream* stream, std::int32_t version) override;

  void ResetContour();
  void ResetOpenings();
  template <class Visit>
  void ForEachBound(Visit visit);

  NqzTools::CqzObserverImpl<CqzEYEDataPort> portObserver_{this, &CqzEYEDataPort::UpdateCalculations};
  NqzTools::CqzObserverImpl<CqzEYEDataPort> passFailObserver_{this, &CqzEYEDataPort::OnUpdatePassFail};
  bool allCalculable_ = false;
  bool allValid_ = false;
  NqzTools::OptionalMin delayHigh_;
  NqzTools::OptionalMax delayLow_;
  NqzTools::OptionalMin thresholdHigh_;
  NqzTools::OptionalMax thresholdLow_;
  NqzTools::OptionalMin timeEnd_;
  NqzTools::OptionalMax timeStart_;
  NqzTools::OptionalMin thresholdEnd_;
  NqzTools::OptionalMax thresholdStart_;
  PassFailSubject passFail_;
  bool busy_ = false;
  CqzLogger logger_{"CqzEYEDataPort"};
};
