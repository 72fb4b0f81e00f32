// qzVerdictDataMgr.h - a data manager whose measurement verdict is the AND of the verdicts of its
// ports and terminals in the calculation, followed through one observer behind the model's gate
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "qzObserver.h"
#include "qzSubjectLock.h"
#include "qzframework/qzDataMgrBase.h"

// Analysis is the ports' and terminals' analysis interface, VerdictOf its getter of their verdict
// subject. The verdict follows the model's list changes and, when Mgr sets kVerdictFollowsLimits,
// its attributes' pass/fail limits. A verdict type with Reset() starts each combination from it,
// any other from a default one.
template <class Mgr, class Model, class Port, class Terminal, class Analysis,
          typename Analysis::PassFailSubject& (Analysis::*VerdictOf)()>
class CqzVerdictDataMgr_t : public CqzDataMgrBase_t<Mgr, Model, Port, Terminal> {
 public:
  using PassFailSubject = typename Analysis::PassFailSubject;
  using Base = CqzDataMgrBase_t<Mgr, Model, Port, Terminal>;

  CqzVerdictDataMgr_t() = default;
  ~CqzVerdictDataMgr_t() override { observer_.DisconnectAll(); }

  void Initalize() override {
    Model* model = this->Model();
    if (model == nullptr) return;
    passFail_.AttachGate(model->GetGatekeeper().GetGate());
    if constexpr (requires { requires Mgr::kVerdictFollowsLimits; })
      observer_.Observe(&model->GetAttributes().GetPassFailAnalysis());
    observer_.Observe(&model->GetUpdateListsSubject());
  }
  void Finalize() override {
    this->Clear(true);
    ReleaseVerdicts();
  }
  void OnPortAdded(Port& port) override { observer_.Observe(&(port.*VerdictOf)()); }
  void OnTerminalAdded(Terminal& terminal) override { observer_.Observe(&(terminal.*VerdictOf)()); }
  // The shared part, then the verdict from what was loaded.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override {
    const HRESULT result = Base::PersistLoad(stream, version);
    if (SUCCEEDED(result)) UpdateMeasPassFail();
    return result;
  }

  // The AND of the verdicts of the terminals, then the ports, in the calculation.
  void UpdateMeasPassFail() {
    NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
    auto& verdict = lock.GetObject();
    if constexpr (requires { verdict.Reset(); })
      verdict.Reset();
    else
      verdict = std::remove_reference_t<decltype(verdict)>();
    for (Terminal& terminal : this->GetTerminalList())
      if (terminal.IsPartOfCalculation()) verdict.Combine((terminal.*VerdictOf)().Value());
    for (Port& port : this->GetPortList())
      if (port.IsPartOfCalculation()) verdict.Combine((port.*VerdictOf)().Value());
  }
  PassFailSubject& GetPassFailResultsSubject() { return passFail_; }

  // The control's value and verdict queries of a port or terminal by analysis term, answered by
  // Mgr's CalculatedValue(object, term, valid, value, query) and PassValue(object, term, valid,
  // pass, query). An unknown port or terminal fails with E_FAIL and the model's last error
  // "<query>() - failed.\nInvalid Port = <id>" or "...Invalid terminal: PortId = <id>  TermId =
  // <id>".
  HRESULT GetPortCalculatedValue(std::int32_t portId, std::int32_t term, bool& valid, double& value) {
    Port* port = this->GetPort(portId);
    if (port == nullptr) return UnknownPort("GetPortCalculatedValue", portId);
    return static_cast<Mgr&>(*this).CalculatedValue(*port, term, valid, value, "GetPortCalculatedValue");
  }
  HRESULT GetTermCalculatedValue(std::int32_t portId, std::int32_t terminalId, std::int32_t term, bool& valid,
                                 double& value) {
    Terminal* terminal = this->GetTerminal(portId, terminalId);
    if (terminal == nullptr) return UnknownTerminal("GetTermCalculatedValue", portId, terminalId);
    return static_cast<Mgr&>(*this).CalculatedValue(*terminal, term, valid, value, "GetTermCalculatedValue");
  }
  HRESULT GetPortPassValue(std::int32_t portId, std::int32_t term, bool& valid, bool& pass) {
    Port* port = this->GetPort(portId);
    if (port == nullptr) return UnknownPort("GetPortPassValue", portId);
    return static_cast<Mgr&>(*this).PassValue(*port, term, valid, pass, "GetPortPassValue");
  }
  HRESULT GetTermPassValue(std::int32_t portId, std::int32_t terminalId, std::int32_t term, bool& valid, bool& pass) {
    Terminal* terminal = this->GetTerminal(portId, terminalId);
    if (terminal == nullptr) return UnknownTerminal("GetTermPassValue", portId, terminalId);
    return static_cast<Mgr&>(*this).PassValue(*terminal, term, valid, pass, "GetTermPassValue");
  }

 protected:
  // The observer lets go of its subjects and the verdict of the model's gate.
  void ReleaseVerdicts() {
    observer_.DisconnectAll();
    passFail_.DetachAll();
  }

 private:
  HRESULT UnknownPort(const char* query, std::int32_t portId) {
    return QueryFailed(std::string(query) + "() - failed.\nInvalid Port = " + std::to_string(portId));
  }
  HRESULT UnknownTerminal(const char* query, std::int32_t portId, std::int32_t terminalId) {
    return QueryFailed(std::string(query) + "() - failed.\nInvalid terminal: PortId = " + std::to_string(portId) +
                       "  TermId = " + std::to_string(terminalId));
  }
  HRESULT QueryFailed(const std::string& text) {
    if (Model* model = this->Model()) model->SetLastMeasError(E_FAIL, text);
    return E_FAIL;
  }

  NqzTools::CqzObserverImpl<CqzVerdictDataMgr_t> observer_{this, &CqzVerdictDataMgr_t::UpdateMeasPassFail};
  PassFailSubject passFail_;
};
