// htmlhelp.cpp - help requests, recorded and handed to the installed viewer
#include "winlite/htmlhelp.h"

#include <mutex>

namespace winlite {

namespace {

struct HelpRecord {
  std::mutex lock;
  std::vector<HelpRequest> requests;
  std::function<void(const HelpRequest&)> viewer;
};

HelpRecord& Requests() {
  static HelpRecord record;
  return record;
}

// Stands for the viewer's window: the viewer runs as a process of its own.
WindowTag* ViewerWindow() {
  static char tag;
  return reinterpret_cast<WindowTag*>(&tag);
}

}  // namespace

HWND HtmlHelp(HWND, const std::string& file, UINT command, std::uintptr_t data) {
  std::function<void(const HelpRequest&)> viewer;
  const HelpRequest request{file, command, data};
  {
    std::lock_guard<std::mutex> hold(Requests().lock);
    Requests().requests.push_back(request);
    viewer = Requests().viewer;
  }
  if (viewer) viewer(request);
  return FindHelpFile(file).empty() ? nullptr : ViewerWindow();
}

std::vector<HelpRequest> HelpRequests() {
  std::lock_guard<std::mutex> hold(Requests().lock);
  return Requests().requests;
}

void ClearHelpRequests() {
  std::lock_guard<std::mutex> hold(Requests().lock);
  Requests().requests.clear();
}

void SetHelpViewer(std::function<void(const HelpRequest&)> viewer) {
  std::lock_guard<std::mutex> hold(Requests().lock);
  Requests().viewer = std::move(viewer);
}

}  // namespace winlite
