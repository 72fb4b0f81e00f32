// commandgate.h - admits commands while the model is connected and waits for them at shutdown
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

// Every entry into the model (a command, a dying client, an ending thread) passes the gate;
// the teardown closes it and waits until the entries admitted before have left, so that it
// never frees what a running command uses.
//   if (!gate.Enter()) return -5;
//   ... run the command ...
//   gate.Leave();
class CommandGate {
public:
  // True when the gate is open; the caller must then Leave.
  bool Enter();
  void Leave();
  void Open();
  // Admits nothing more and returns once every admitted entry has left. unblock runs while
  // entries remain, so that none of them waits for a client that can no longer come back.
  void CloseAndDrain(const std::function<void()>& unblock);

private:
  std::mutex guard_;
  std::condition_variable left_;
  bool open_ = false;
  unsigned long running_ = 0;
};
