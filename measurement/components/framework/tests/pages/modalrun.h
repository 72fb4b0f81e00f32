// modalrun.h - a modal window run on the test's thread while a user on another thread works in it
//   RunModal(driver, "Export", [&] { return ShowTheDialog(); }, [&](HWND shown) { ... });
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "winlite/testdriver.h"

// show opens the modal window of the title and returns its answer; user gets that window once it
// is shown (nothing when it never is).
template <class Show>
auto RunModal(winlite::TestDriver& driver, const std::string& title, Show show,
              const std::function<void(winlite::HWND)>& user) {
  std::atomic<bool> done{false};
  std::thread userThread([&] {
    if (const winlite::HWND shown = driver.WaitForWindow(title)) user(shown);
    done = true;
  });
  const auto answer = show();
  driver.ServeUntil([&] { return done.load(); });
  userThread.join();
  return answer;
}
