// scriptedserver.cpp - a firmware server on loopback whose answers a test scripts
#include "scriptedserver/scriptedserver.h"

#include "runningserver.h"

#include "basetypes/dstring.h"
#include "rigserver/instrumentmodel.h"

#include <deque>
#include <map>
#include <mutex>
#include <utility>

// The model behind the server: the script's replies, message by message.
class ScriptedServer::Script : public InstrumentModel {
public:
  void Add(const std::string& message, int status, const std::string& answer) {
    std::lock_guard<std::mutex> hold(lock_);
    replies_[message].emplace_back(status, answer);
  }

  std::string Received() const {
    std::lock_guard<std::mutex> hold(lock_);
    return received_;
  }

  int Call(int, const Dstring& message, Dstring& answer) override {
    const std::string text(message.c_str(), message.length());
    std::lock_guard<std::mutex> hold(lock_);
    received_ += text + "\n";
    const auto found = replies_.find(text);
    if (found == replies_.end() || found->second.empty()) {
      answer = "";
      return 1;
    }
    std::deque<std::pair<int, std::string>>& queue = found->second;
    const std::pair<int, std::string> reply = queue.front();
    if (queue.size() > 1) queue.pop_front();
    answer = reply.second.c_str();
    return reply.first;
  }
  void ClientDied(int) override {}
  void ThreadIsTerminating(int) override {}

private:
  mutable std::mutex lock_;
  std::map<std::string, std::deque<std::pair<int, std::string>>> replies_;
  std::string received_;
};

ScriptedServer::ScriptedServer()
    : script_(std::make_unique<Script>()), server_(std::make_unique<RunningServer>(*script_)) {
  port_ = server_->Port();
}

ScriptedServer::~ScriptedServer() = default;

bool ScriptedServer::Opened() const { return server_ && server_->Opened(); }

unsigned short ScriptedServer::Port() const { return port_; }

std::string ScriptedServer::Address() const { return "127.0.0.1:" + std::to_string(port_); }

void ScriptedServer::Add(const std::string& message, int status, const std::string& answer) {
  script_->Add(message, status, answer);
}

std::string ScriptedServer::Received() const { return script_->Received(); }

void ScriptedServer::Stop() { server_.reset(); }
