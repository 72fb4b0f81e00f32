// qzLinkedTerminal.h - a component's terminal linked to its data manager: the terminal template
// over the component's analysis interface, the link, the trace colour and the marking for copy
// that takes the terminal's port along
#pragma once

#include <cstdint>
#include <string>

#include "qzModelLinkage.h"
#include "qzSubject.h"
#include "qzframework/analysis/qzDataAnalysis.h"
#include "qzframework/persist/qzExtendedRecord.h"

// Mgr gives GetPort(id) (a port with IsMarkedForCopy(), SetMarkedForCopy(value, recursive) and
// GetColor()), GetPortCount() and NextColour(); it must be complete where the terminal's
// constructors are compiled. The terminal's record is the shared part followed by its own fields.
template <class Interface, class Mgr>
class CqzLinkedTerminal_t : public CqzExtendedRecord_t<CqzDataTerminalBase_t<Interface>>,
                            public NqzTools::CqzModelLinkageImpl<Mgr> {
 public:
  // A trace colour not assigned yet.
  static constexpr std::uint32_t kNoColour = 0xff000000u;

  CqzLinkedTerminal_t(const std::string& name, std::int32_t portId, std::int32_t terminalId, CqzMeasModelBase* owner)
      : CqzExtendedRecord_t<CqzDataTerminalBase_t<Interface>>(name, portId, terminalId, owner) {}
  // The colour comes along.
  CqzLinkedTerminal_t(const CqzLinkedTerminal_t& other)
      : CqzExtendedRecord_t<CqzDataTerminalBase_t<Interface>>(other),
        NqzTools::CqzModelLinkageImpl<Mgr>(other),
        colour_(other.colour_.Value()) {}

  std::uint32_t GetColor() const override { return colour_.Value(); }
  void SetColor(std::uint32_t colour) override { colour_.SetValue(colour); }
  NqzTools::CqzSimpleSubject<std::uint32_t>& GetColorSubject() { return colour_; }

  // Marking a terminal marks its port, without the port's other terminals.
  void SetMarkedForCopy(bool value, bool) override {
    this->StoreMarkedForCopy(value);
    if (!value || this->Model() == nullptr) return;
    auto* port = this->Model()->GetPort(this->GetPortId());
    if (port != nullptr && !port->IsMarkedForCopy()) port->SetMarkedForCopy(true, false);
  }

 protected:
  // The component's model that owns the terminal; Mgr must be complete where it is called.
  auto* OwnerModel() const { return static_cast<typename Mgr::ModelType*>(this->GetOwner()); }
  // A terminal without a colour takes its port's while the manager holds several ports or it is
  // the port's first terminal, else the manager's next one; so does a terminal without its port
  // when nextWithoutPort, which otherwise stays without a colour.
  void ChooseColour(bool nextWithoutPort) {
    Mgr* manager = this->Model();
    if (colour_.Value() != kNoColour || this->GetPortId() == -1 || this->GetTerminalId() == -1 || manager == nullptr)
      return;
    auto* port = manager->GetPort(this->GetPortId());
    if (manager->GetPortCount() > 1 || this->GetTerminalId() <= 1) {
      if (port != nullptr) colour_.SetValue(port->GetColor());
      else if (nextWithoutPort) colour_.SetValue(manager->NextColour());
    } else {
      colour_.SetValue(manager->NextColour());
    }
  }

  NqzTools::CqzSimpleSubject<std::uint32_t> colour_{kNoColour};
};
