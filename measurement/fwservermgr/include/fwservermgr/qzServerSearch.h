// qzServerSearch.h - the search for answering firmware servers on a thread of its own, so that
// the window that shows them stays responsive
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "fwservermgr/qzFWSConnect.h"
#include "winlite/types.h"

// Start posts the message to the window once the search has ended; Result then gives what it
// found. A second Start while a search runs only changes the window told. The destructor waits
// for a search under way.
//   connection.BackgroundSearch().Start("2203", m_hWnd, kServersFound);
//   ... on kServersFound: if (auto found = connection.BackgroundSearch().Result()) ...
class CqzServerSearch {
 public:
  CqzServerSearch() = default;
  CqzServerSearch(const CqzServerSearch&) = delete;
  CqzServerSearch& operator=(const CqzServerSearch&) = delete;
  ~CqzServerSearch();

  void Start(const std::string& port, winlite::HWND window, winlite::UINT message);
  // What the last search found once it has ended; nothing while it runs or before any.
  std::optional<CqzFWSConnect::ServerSearch> Result();
  bool Running();

 private:
  std::mutex lock_;
  std::thread worker_;
  bool running_ = false;
  winlite::HWND window_ = nullptr;
  winlite::UINT message_ = 0;
  std::optional<CqzFWSConnect::ServerSearch> result_;
};
