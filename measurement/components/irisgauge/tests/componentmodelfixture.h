// componentmodelfixture.h - an initialised component model, finalised at the end, with ports and
// terminals added by id as the measurement manager adds them, under the component's own names
//   struct EyeModelFixture : ComponentModelFixture<CqzEYEMeasModel> {
//     EyeModelFixture() : ComponentModelFixture("Data In", "Data In") {}
//   };
#pragma once

#include <cstdint>
#include <string>
#include <utility>

template <class Model>
struct ComponentModelFixture {
  Model model;

  ComponentModelFixture(std::string portName, std::string terminalName)
      : portName_(std::move(portName)), terminalName_(std::move(terminalName)) {
    model.Initalize();
  }
  ~ComponentModelFixture() { model.Finalize(); }
  ComponentModelFixture(const ComponentModelFixture&) = delete;
  ComponentModelFixture& operator=(const ComponentModelFixture&) = delete;

  auto& Data() { return model.GetDataMgr(); }
  auto* AddPort(std::int32_t id) { return AddPort(id, portName_); }
  auto* AddPort(std::int32_t id, const std::string& name) { return Data().AddPort(name, id); }
  template <class Port>
  auto* AddTerminal(Port* port, std::int32_t id) {
    return AddTerminal(port, id, terminalName_);
  }
  template <class Port>
  auto* AddTerminal(Port* port, std::int32_t id, const std::string& name) {
    return Data().AddTerminal(port, name, id, true);
  }
  // Port 1 with its terminal 1, beside a port 2 without terminals and a terminal 2 of port 1 that
  // takes no part: the objects a results grid shows a row for and those it does not.
  auto AddAPortBesideObjectsWithoutRows() {
    auto* port = AddPort(1);
    auto* terminal = AddTerminal(port, 1);
    AddPort(2, "Unused");
    Data().AddTerminal(port, "Idle", 2, false);
    return std::pair(port, terminal);
  }
  // The port with terminals 1 and 2; the first, given its data by fill, marked for copying with
  // its port.
  template <class Fill>
  auto* MarkTheFirstOfTwoTerminals(std::int32_t portId, Fill fill) {
    auto* port = AddPort(portId);
    auto* first = AddTerminal(port, 1);
    AddTerminal(port, 2);
    fill(*first);
    first->SetMarkedForCopy(true, true);
    return first;
  }

 private:
  std::string portName_;
  std::string terminalName_;
};
