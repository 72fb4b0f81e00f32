// serversearch.cpp - the server search on its own thread
#include "fwservermgr/qzServerSearch.h"

#include "winlite/messages.h"

CqzServerSearch::~CqzServerSearch() {
  if (worker_.joinable()) worker_.join();
}

void CqzServerSearch::Start(const std::string& port, winlite::HWND window, winlite::UINT message) {
  std::lock_guard<std::mutex> hold(lock_);
  window_ = window;
  message_ = message;
  if (running_) return;
  if (worker_.joinable()) worker_.join();
  result_.reset();
  running_ = true;
  worker_ = std::thread([this, port] {
    CqzFWSConnect::ServerSearch found = CqzFWSConnect::SearchServers(port);
    std::lock_guard<std::mutex> done(lock_);
    result_ = std::move(found);
    running_ = false;
    // A window that has gone meanwhile takes no message.
    winlite::PostMessage(window_, message_, 0, 0);
  });
}

std::optional<CqzFWSConnect::ServerSearch> CqzServerSearch::Result() {
  std::lock_guard<std::mutex> hold(lock_);
  return running_ ? std::nullopt : result_;
}

bool CqzServerSearch::Running() {
  std::lock_guard<std::mutex> hold(lock_);
  return running_;
}
