// qzVerdictDataMgr.h - a data manager whose measurement verdict is the AND of the verdicts of its
// ports and terminals in the calculation, followed through one observer behind the model's gate
#pragma once

#include <cstdint>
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

 protected:
  // The observer lets go of its subjects and the verdict of the model's gate.
  void ReleaseVerdicts() {
    observer_.DisconnectAll();
    passFail_.DetachAll();
  }

 private:
  NqzTools::CqzObserverImpl<CqzVerdictDataMgr_t> observer_{this, &CqzVerdictDataMgr_t::UpdateMeasPassFail};
  PassFailSubject passFail_;
};
