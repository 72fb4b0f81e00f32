// qzFollowingPort.h - a linked port that follows its terminals: their part in the calculation
// (and their calculations, where the port sums them) recalculate it, their verdicts renew its own
#pragma once

#include "qzObserver.h"

// Base is the component's linked or coloured port, Port the component's port (CRTP) with
// OnTerminalsChanged() and OnUpdatePassFailTerminal(), VerdictOf the getter of the verdict
// subject on the terminals' analysis interface. With FollowCalculations the port also
// recalculates when a terminal's calculations change.
//
//   class CqzXDataPort : public CqzFollowingPort_t<CqzColouredPort_t<IqzX, CqzXDataMgr, CqzXDataTerminal>,
//                                                  CqzXDataPort, IqzX, &IqzX::GetPassFailSubject, true> {
//     ...
//   };
template <class Base, class Port, class Analysis, typename Analysis::PassFailSubject& (Analysis::*VerdictOf)(),
          bool FollowCalculations>
class CqzFollowingPort_t : public Base {
 public:
  using Base::Base;
  // A copy follows the terminals the copier attaches, none of the original's.
  CqzFollowingPort_t(const CqzFollowingPort_t& other) : Base(other) {}

  void AddTerminal(typename Base::TerminalType* terminal) {
    this->terminals_.push_back(terminal);
    terminalObserver_.Observe(&terminal->GetPartOfCalculationSubject());
    if constexpr (FollowCalculations) terminalObserver_.Observe(&terminal->GetCalculationsSubject());
    terminalPassFailObserver_.Observe(&(terminal->*VerdictOf)());
    terminalPassFailObserver_.Observe(&terminal->GetPartOfCalculationSubject());
  }
  void ClearTerminals() {
    terminalObserver_.DisconnectAll();
    terminalPassFailObserver_.DisconnectAll();
    this->terminals_.clear();
  }

 private:
  void TerminalsChanged() { static_cast<Port*>(this)->OnTerminalsChanged(); }
  void TerminalVerdictsChanged() { static_cast<Port*>(this)->OnUpdatePassFailTerminal(); }

  NqzTools::CqzObserverImpl<CqzFollowingPort_t> terminalObserver_{this, &CqzFollowingPort_t::TerminalsChanged};
  NqzTools::CqzObserverImpl<CqzFollowingPort_t> terminalPassFailObserver_{this,
                                                                          &CqzFollowingPort_t::TerminalVerdictsChanged};
};
