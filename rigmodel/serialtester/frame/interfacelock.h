// interfacelock.h - SYSTem:INTerface:LOCK: one client keeps the firmware session to itself
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

class Mutex;

// Lets one client hold the serial tester's firmware session between its commands: the holding
// client's thread keeps the session's mutex, so the fetch thread and every other firmware user
// wait. Other clients' commands wait at their admission (WaitUntilFreeFor) instead of inside
// the session, where they would hold the instrument's block and keep the holder from sending
// its UNLock. A client that goes while holding it releases it (ClientGone, on its own thread).
//   interfaceLock.Take(client);      // LOCK
//   interfaceLock.Give();            // UNLock; nothing on a thread that does not hold it
class LumiInterfaceLock {
public:
  explicit LumiInterfaceLock(Mutex& session) : session_(session) {}
  LumiInterfaceLock(const LumiInterfaceLock&) = delete;
  LumiInterfaceLock& operator=(const LumiInterfaceLock&) = delete;

  void Take(int client);
  void Give();
  // Releases every hold that client took, when called on the thread that took them.
  void ClientGone(int client);
  bool HeldByOther(int client);
  // Returns once no other client holds the session.
  void WaitUntilFreeFor(int client);

private:
  Mutex& session_;
  std::mutex guard_;
  std::condition_variable freed_;
  int client_ = 0;
  std::thread::id thread_;
  int depth_ = 0;
};
