// transport_holder.h - the process's one transport object, its load state and its choice
#pragma once

#include <memory>

class accDLL;

// Holds the transport the process uses for VXI paths. It starts with the offline stub and
// load state 0; the first Io object has it choose, the last one has it release.
class TransportHolder {
public:
  static TransportHolder& Instance();

  // Chooses the transport when none is chosen yet; answers the load state.
  int Choose();
  // Puts the offline stub back in place of the chosen transport; the next Choose chooses anew.
  void Release();

  accDLL& Current() { return *current_; }
  int LoadState() const { return loadState_; }

private:
  TransportHolder();
  int Use(accDLL* transport);  // takes ownership; load state from its answer
  int UseStub();               // offline stub, load state 4
  int FallBack(bool simulatedBusAllowed);

  std::unique_ptr<accDLL> current_;
  int loadState_ = 0;
};
