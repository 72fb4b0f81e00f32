// scriptedmodel.h - an instrument model for server tests whose commands do what the test scripts
#pragma once

#include "rigserver/instrumentmodel.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Commands: "WAIT..." blocks until the test releases one waiting command; "STATUS <n>" answers
// nothing with status n; "THROW" raises an exception; "BIG <n>" answers n bytes; anything else
// is answered with itself and status 0. Every call is recorded with its thread.
class ScriptedModel : public InstrumentModel {
public:
  struct Record {
    int client;
    std::string message;
    std::thread::id thread;
  };

  int Call(int client, const Dstring& message, Dstring& answer) override;
  void ClientDied(int client) override;
  void ThreadIsTerminating(int client) override;

  void Release();  // lets one waiting command go on
  std::vector<Record> Calls() const;
  std::vector<Record> Died() const;
  std::vector<Record> Terminating() const;
  int Waiting() const;
  // Waits up to five seconds for the condition to hold.
  bool WaitUntil(const std::function<bool()>& condition);

private:
  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::vector<Record> calls_;
  std::vector<Record> died_;
  std::vector<Record> terminating_;
  int waiting_ = 0;
  int permits_ = 0;
};
