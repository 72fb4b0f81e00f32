// dutcablecheck.cpp - the simulated device's cables checked against the systems at start-up
#include "dutcablecheck.h"

#include "basetypes/dstring.h"
#include "hwengine/drivers/simulateddut.h"
#include "rigmodel/vyrinstrument.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The server hands client numbers out from 1: the check's calls go as client 0.
constexpr int kCheckClient = 0;

// A handle on each system the model offers, made at the first question (a model that is off
// asks none) and destroyed with the object.
class SystemHandles {
public:
  explicit SystemHandles(VyrInstrument& instrument) : instrument_(instrument) {}
  ~SystemHandles() {
    std::string ignored;
    for (const std::string& handle : handles_) Ask(":VYR:INST:HAND:DEST " + handle, ignored);
  }
  SystemHandles(const SystemHandles&) = delete;
  SystemHandles& operator=(const SystemHandles&) = delete;

  // The connector's "CONNTYPE" in the first system that has it; -1 when none has.
  static int TypeOf(const std::string& connector, void* context) {
    SystemHandles& systems = *static_cast<SystemHandles*>(context);
    if (!systems.listed_) systems.MakeHandles();
    for (const std::string& handle : systems.handles_) {
      std::string type;
      if (systems.Ask(":" + handle + ":DIAG:PROP:UNS? \"CONNTYPE\",\"" + connector + "\"", type))
        return static_cast<int>(std::strtol(type.c_str(), nullptr, 10));
    }
    return -1;
  }

private:
  void MakeHandles() {
    listed_ = true;
    std::string systems;
    if (!Ask(":VYR:INST:RES:LIST? \"\"", systems)) return;
    std::stringstream names(systems);
    for (std::string name; std::getline(names, name, ',');) {
      if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = name.substr(1, name.size() - 2);
      std::string handle;
      if (Ask(":VYR:INST:HAND:CRE? DUTCHECK,\"KESS\",\"" + name + "\"", handle))
        handles_.push_back(handle);
    }
  }

  // The answer of a message that succeeded.
  bool Ask(const std::string& message, std::string& answer) {
    Dstring text;
    if (instrument_.Call(kCheckClient, Dstring(message.c_str()), text) != 0) return false;
    answer.assign(text.c_str(), text.length());
    return true;
  }

  VyrInstrument& instrument_;
  bool listed_ = false;
  std::vector<std::string> handles_;
};

}  // namespace

bool CheckSimulatedDutCables(VyrInstrument& instrument, std::string& problem) {
  SystemHandles systems(instrument);
  return simulateddut::CheckCables(&SystemHandles::TypeOf, &systems, problem);
}
