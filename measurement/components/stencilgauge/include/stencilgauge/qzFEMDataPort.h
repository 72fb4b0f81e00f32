// qzFEMDataPort.h - one analyzer port of a fast eye-mask measurement: its terminals and the
// port's verdicts over theirs
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "qzObserver.h"
#include "stencilgauge/qzFEMDataAnalysis.h"
#include "qzframework/model/qzFollowingPort.h"
#include "qzframework/model/qzLinkedPort.h"

class CqzFEMDataMgr;
class CqzFEMDataTerminal;
class CqzFEMMeasModel;

class CqzFEMDataPort
    : public CqzFollowingPort_t<CqzLinkedPort_t<IqzFEMDataAnalysis, CqzFEMDataMgr, CqzFEMDataTerminal>, CqzFEMDataPort,
                                IqzFEMDataAnalysis, &IqzFEMDataAnalysis::GetPassFailResults, false> {
 public:
  static constexpr const char* kClassName = "CqzFEMDataPort";

  using CqzFollowingPort_t::CqzFollowingPort_t;
  // Verdicts come along; terminals are attached by the copier.
  CqzFEMDataPort(const CqzFEMDataPort& other);

  // A port has no values of its own.
  bool IsCalculable() const override { return false; }

  double GetPointThreshold(std::int32_t) const override { return 0.0; }
  double GetPointBER(std::int32_t) const override { return 0.0; }
  std::int16_t GetPointCount() const override { return 0; }
  PassFailSubject& GetPassFailResults() override { return passFail_; }
  const PassFailSubject& GetPassFailResults() const override { return passFail_; }
  std::uint32_t GetColor() const override { return 0x00FFFFFFu; }
  // Every terminal of the port.
  void SetColor(std::uint32_t colour) override;

  void Initalize() override;
  // A terminal joining or leaving the calculation changes the port's calculations.
  void OnTerminalsChanged() { NotifyCalculationsUpdated(); }
  void OnUpdatePassFail();
  // The terminals in the calculation combined in list order until the first that fails.
  void OnUpdatePassFailTerminal();

 private:
  // After the shared part: the terminal count, (port id, terminal id) pairs, a spare byte.
  HRESULT SaveFields(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  HRESULT LoadFields(IStream* stream, std::int32_t version) override;


  NqzTools::CqzObserverImpl<CqzFEMDataPort> calculationObserver_{this, &CqzFEMDataPort::NotifyCalculationsUpdated};
  NqzTools::CqzObserverImpl<CqzFEMDataPort> passFailObserver_{this, &CqzFEMDataPort::OnUpdatePassFail};
  PassFailSubject passFail_;
};
