// qzBERDataPort.h - one analyzer port of a bit-error-ratio measurement: its terminals, the sums
// of their newest intervals and of their accumulations, and its verdict
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "errgauge/qzBERDataAnalysis.h"
#include "qzframework/model/qzColouredPort.h"
#include "qzframework/model/qzFollowingPort.h"
#include "qzObserver.h"

class CqzBERDataMgr;
class CqzBERDataTerminal;
class CqzBERMeasModel;

class CqzBERDataPort
    : public CqzFollowingPort_t<CqzColouredPort_t<IqzBERDataAnalysis, CqzBERDataMgr, CqzBERDataTerminal>, CqzBERDataPort,
                                IqzBERDataAnalysis, &IqzBERDataAnalysis::GetPassFailSubject, true> {
 public:
  static constexpr const char* kClassName = "CqzBERDataPort";

  using CqzFollowingPort_t::CqzFollowingPort_t;
  // Values, verdict and colour come along; terminals are attached by the copier.
  CqzBERDataPort(const CqzBERDataPort& other);

  bool IsCalculable() const override { return calculable_; }

  void ResetCalculations(bool doThrow) override;
  bool CanResetCalculations(bool doThrow) override;
  const CqzBERDataPoint* GetActualPoint() const override { return &actual_; }
  const CqzBERDataPoint& GetAccumulatedPoint() const override { return accumulated_; }
  PassFailSubject& GetPassFailSubject() override { return passFail_; }

  void Initalize() override;
  // The involved terminals, in list order.
  std::list<CqzBERDataTerminal*> InvolvedTerminals() const;
  // The newest intervals of the terminals in the calculation summed while each is calculable,
  // and their accumulations.
  void CalculatePortValues();
  void OnTerminalsChanged() { CalculatePortValues(); }
  void OnUpdatePassFail();
  void OnUpdatePassFailTerminal();

 private:
  // After the shared part: the terminal count and (port id, terminal id) pairs, calculable, the
  // actual and the accumulated point as items.
  HRESULT SaveFields(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  HRESULT LoadFields(IStream* stream, std::int32_t version) override;


  NqzTools::CqzObserverImpl<CqzBERDataPort> calculationObserver_{this, &CqzBERDataPort::CalculatePortValues};
  NqzTools::CqzObserverImpl<CqzBERDataPort> passFailObserver_{this, &CqzBERDataPort::OnUpdatePassFail};
  bool calculable_ = false;
  CqzBERDataPoint actual_;
  CqzBERDataPoint accumulated_;
  PassFailSubject passFail_;
};
