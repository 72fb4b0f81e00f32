// scriptedmodel.cpp - an instrument model for server tests whose commands do what the test scripts
#include "scriptedmodel.h"

#include "basetypes/dstring.h"

#include <cstdlib>
#include <stdexcept>

int ScriptedModel::Call(int client, const Dstring& message, Dstring& answer) {
  const std::string text(message.c_str(), message.length());
  // Copied before the lock: a long request must not hold up the other clients' calls.
  Record record{client, text, std::this_thread::get_id()};
  std::unique_lock<std::mutex> hold(lock_);
  calls_.push_back(std::move(record));
  changed_.notify_all();
  if (text.rfind("WAIT", 0) == 0) {
    ++waiting_;
    changed_.notify_all();
    changed_.wait(hold, [this] { return permits_ > 0; });
    --permits_;
    --waiting_;
    answer = "done";
    return 0;
  }
  if (text.rfind("STATUS ", 0) == 0) return std::atoi(text.c_str() + 7);
  if (text == "THROW") throw std::runtime_error("scripted failure");
  if (text.rfind("BIG ", 0) == 0) {
    hold.unlock();  // a large answer is made without holding up the other clients' calls
    const std::string big(std::strtoul(text.c_str() + 4, nullptr, 10), 'b');
    answer.setbin(big.data(), big.size());
    return 0;
  }
  answer.setbin(text.data(), text.size());
  return 0;
}

void ScriptedModel::ClientDied(int client) {
  std::lock_guard<std::mutex> hold(lock_);
  died_.push_back({client, {}, std::this_thread::get_id()});
  changed_.notify_all();
}

void ScriptedModel::ThreadIsTerminating(int client) {
  std::lock_guard<std::mutex> hold(lock_);
  terminating_.push_back({client, {}, std::this_thread::get_id()});
  changed_.notify_all();
}

void ScriptedModel::Release() {
  std::lock_guard<std::mutex> hold(lock_);
  ++permits_;
  changed_.notify_all();
}

std::vector<ScriptedModel::Record> ScriptedModel::Calls() const {
  std::lock_guard<std::mutex> hold(lock_);
  return calls_;
}

std::vector<ScriptedModel::Record> ScriptedModel::Died() const {
  std::lock_guard<std::mutex> hold(lock_);
  return died_;
}

std::vector<ScriptedModel::Record> ScriptedModel::Terminating() const {
  std::lock_guard<std::mutex> hold(lock_);
  return terminating_;
}

int ScriptedModel::Waiting() const {
  std::lock_guard<std::mutex> hold(lock_);
  return waiting_;
}

bool ScriptedModel::WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}
