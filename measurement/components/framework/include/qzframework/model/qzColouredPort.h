// qzColouredPort.h - a linked port with a trace colour of its own: the manager's next one when
// the port is initialised, handed on to every terminal of the port when set
#pragma once

#include <cstdint>

#include "qzframework/model/qzLinkedPort.h"

// InitialColour is the port's colour until Initalize or SetColor; a copy takes the colour along.
template <class Interface, class Mgr, class Terminal, std::uint32_t InitialColour = 0xffffffu>
class CqzColouredPort_t : public CqzLinkedPort_t<Interface, Mgr, Terminal> {
 public:
  using CqzLinkedPort_t<Interface, Mgr, Terminal>::CqzLinkedPort_t;

  std::uint32_t GetColor() const override { return colour_; }
  // The port and every terminal of it.
  void SetColor(std::uint32_t colour) override {
    colour_ = colour;
    for (Terminal* terminal : this->terminals_) terminal->SetColor(colour);
  }
  // The linked port's set-up, then the manager's next colour.
  void Initalize() override {
    CqzLinkedPort_t<Interface, Mgr, Terminal>::Initalize();
    if (Mgr* manager = this->Model()) colour_ = manager->NextColour();
  }

 protected:
  std::uint32_t colour_ = InitialColour;
};
