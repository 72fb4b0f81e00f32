// clientlock.h - the lock through which one client holds an application against the others
#pragma once

#include <memory>

class Dstring;

// Lets one client hold an application: LOCK refuses other handles (-19), BLOCk makes their
// commands wait until UNLock. Every admitted command also takes the hold, which serialises the
// commands of all clients on the application until ReleaseHold at the end of the command.
// The holder is a handle text plus a caller tag (0 for client commands, the internal caller's
// identity for commands the model runs itself); one nested level is saved.
//   if (int g = lock.CheckAccess(client, tag, handle); g < 0) return g;
//   ... run the command ...
//   lock.ReleaseHold();
// The hold is not a thread-owned mutex: a dying client's block can be freed from any thread
// (ReleaseByName, ReleaseByClient), so that nobody waits for a thread that will not come back.
class ClientLock {
public:
  enum : unsigned { LOCKED = 1, BLOCKED = 2, FREE = 3 };

  ClientLock();
  ~ClientLock();
  ClientLock(const ClientLock&) = delete;
  ClientLock& operator=(const ClientLock&) = delete;

  // 0 admitted (the calling thread then holds the hold), -19 another client or handle holds
  // the application, -22 this client blocked it through another handle.
  int CheckAccess(int client, int tag, const Dstring& handle);
  // 1 done, or -19 / -22 as CheckAccess.
  int Lock(int client, int tag, const Dstring& handle);
  int Unlock(int client, int tag, const Dstring& handle);
  int Block(int client, int tag, const Dstring& handle);

  // Back to the initial state when handle holds the lock; a block's hold is given up.
  void ReleaseByName(const Dstring& handle);
  // The same when client holds the lock, for a client that has gone.
  void ReleaseByClient(int client);
  // The same whoever holds the lock.
  void ReleaseAll();
  // Gives up the hold that CheckAccess gave the calling thread; nothing when it has none.
  void ReleaseHold();

  // The holder's handle (in the free state the handle of the last admitted command).
  Dstring Holder() const;
  unsigned State() const;

  // While one lives, the calling thread's commands refuse (-19) instead of waiting for another
  // client's block: that client's next command may need a lock the thread holds.
  class NoWaitScope {
  public:
    NoWaitScope();
    ~NoWaitScope();
    NoWaitScope(const NoWaitScope&) = delete;
    NoWaitScope& operator=(const NoWaitScope&) = delete;
  };

private:
  struct Fields;
  std::unique_ptr<Fields> fields_;
};
