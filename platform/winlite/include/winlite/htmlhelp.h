// htmlhelp.h - requests of HTML help, recorded and handed to a help viewer when one is installed
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "winlite/types.h"

namespace winlite {

constexpr UINT HH_HELP_CONTEXT = 0x000F;  // data: the context number
constexpr UINT HH_CLOSE_ALL = 0x0012;

struct HelpRequest {
  std::string file;
  UINT command;
  std::uintptr_t data;
  bool operator==(const HelpRequest&) const = default;
};

// Records the request and hands it to the viewer. The file may name a window type after '>'.
// Answers a handle standing for the viewer's window (not a window of this process) when the
// file exists, looked up without regard to case; else null.
HWND HtmlHelp(HWND caller, const std::string& file, UINT command, std::uintptr_t data);
// Every request so far, in order; ClearHelpRequests empties the record.
std::vector<HelpRequest> HelpRequests();
void ClearHelpRequests();
// The viewer that shows the requests (none: they are only recorded).
void SetHelpViewer(std::function<void(const HelpRequest&)> viewer);

// The existing file a help path names ('/' or '\' between its parts, any '>' part dropped),
// each part matched without regard to case; "" when there is none.
std::string FindHelpFile(const std::string& file);
// The program and arguments that open the file: xchm when it is on the PATH, else xdg-open.
std::vector<std::string> HelpViewerCommand(const std::string& existingFile);
// A viewer for programs: starts the viewer command of the request's file, when it exists, as a
// process of its own (an argument vector, no shell), and does not wait for it.
void SpawnHelpViewer(const HelpRequest& request);

}  // namespace winlite
