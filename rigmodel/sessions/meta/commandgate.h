// commandgate.h - admits commands while the model is connected and waits for them at shutdown
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

// Every entry into the model (a command, a dying client, an ending thread) passes the gate;
// the teardown closes it and waits until the entries admitted before have left, so that it
// never frees what a running command uses. Entering and leaving touch one atomic word only,
// so that clients on many threads do not queue on a lock to get in.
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
  // The lowest bit says the gate is open; the rest count the entries inside, those that were
  // refused and are backing out included.
  static constexpr unsigned long kOpen = 1;
  static constexpr unsigned long kEntry = 2;

  std::atomic<unsigned long> state_{0};
  // Taken only by the drain and by the entry that leaves a closed gate empty.
  std::mutex guard_;
  std::condition_variable left_;
};
