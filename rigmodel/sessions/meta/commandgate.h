// commandgate.h - admits commands while the model is connected and waits for them at shutdown
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "basetypes/stripedcount.h"

// Every entry into the model (a command, a dying client, an ending thread) passes the gate;
// the teardown closes it and waits until the entries admitted before have left, so that it
// never frees what a running command uses. An entry counts itself on the cache line its key
// (the client's number) picks and reads the open flag, which only Open and the close write, so
// that clients on many threads neither queue on a lock nor bounce a shared line to get in. An
// entry leaves with the key it entered with.
//   if (!gate.Enter(client)) return -5;
//   ... run the command ...
//   gate.Leave(client);
class CommandGate {
public:
  // True when the gate is open; the caller must then Leave.
  bool Enter(int key);
  void Leave(int key);
  void Open();
  // Admits nothing more and returns once every admitted entry has left. unblock runs while
  // entries remain, so that none of them waits for a client that can no longer come back.
  void CloseAndDrain(const std::function<void()>& unblock);

private:
  std::atomic<bool> open_{false};
  // The entries inside, those that were refused and are backing out included.
  StripedCount<unsigned long> entries_;
  // Taken only by the drain and by the entries that leave a closed gate.
  std::mutex guard_;
  std::condition_variable left_;
};
