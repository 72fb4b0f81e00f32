// qzLinkedPort.h - a component's port linked to its data manager: the port template over the
// component's analysis interface, the link and the port's terminals, their involvement, their
// stored ids and the marking for copy that takes them along
#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <string>

#include "qzModelLinkage.h"
#include "qzframework/analysis/qzDataAnalysis.h"
#include "qzframework/persist/qzExtendedRecord.h"
#include "qzframework/persist/qzStoredLists.h"

// Terminal must be complete where the port's constructors are compiled. The terminals are the
// manager's; a copy starts without any, the copier attaches them. The port's record is the shared
// part followed by its own fields.
template <class Interface, class Mgr, class Terminal>
class CqzLinkedPort_t : public CqzExtendedRecord_t<CqzDataPortBase_t<Interface>>,
                        public NqzTools::CqzModelLinkageImpl<Mgr> {
 public:
  using TerminalType = Terminal;

  CqzLinkedPort_t(const std::string& name, std::int32_t portId, CqzMeasModelBase* owner)
      : CqzExtendedRecord_t<CqzDataPortBase_t<Interface>>(name, portId, owner) {}
  CqzLinkedPort_t(const CqzLinkedPort_t& other)
      : CqzExtendedRecord_t<CqzDataPortBase_t<Interface>>(other), NqzTools::CqzModelLinkageImpl<Mgr>(other) {}

  const std::list<Terminal*>& GetTerminalList() const { return terminals_; }
  // No terminal of the port takes part in the calculation.
  bool IsEmpty() const override {
    return std::none_of(terminals_.begin(), terminals_.end(),
                        [](const Terminal* t) { return t->IsPartOfCalculation(); });
  }
  bool IsInvolved() const override {
    return std::any_of(terminals_.begin(), terminals_.end(), [](const Terminal* t) { return t->IsInvolved(); });
  }
  void SetInvolved(bool involved) override {
    for (Terminal* terminal : terminals_) terminal->SetInvolved(involved);
  }
  // Marked recursively, every terminal of the port is marked too.
  void SetMarkedForCopy(bool value, bool recursive) override {
    this->StoreMarkedForCopy(value);
    if (value && recursive)
      for (Terminal* terminal : terminals_) terminal->SetMarkedForCopy(true, false);
  }

 protected:
  // The component's model that owns the port; Mgr must be complete where it is called.
  auto* OwnerModel() const { return static_cast<typename Mgr::ModelType*>(this->GetOwner()); }
  // The terminals as a count and their (port id, terminal id) pairs.
  HRESULT SaveTerminals(IStream* stream) const { return NqzPersist::SaveTerminalIds(stream, terminals_); }
  // attach(terminal) takes each stored terminal the manager holds; the others are skipped.
  template <class Attach>
  HRESULT LoadTerminals(IStream* stream, Attach attach) {
    return NqzPersist::LoadTerminalIds(
        stream,
        [this](std::int32_t portId, std::int32_t terminalId) -> Terminal* {
          return this->Model() != nullptr ? this->Model()->GetTerminal(portId, terminalId) : nullptr;
        },
        attach);
  }

  std::list<Terminal*> terminals_;
};
