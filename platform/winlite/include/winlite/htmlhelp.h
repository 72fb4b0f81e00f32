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

// Records the request and hands it to the viewer; the viewer's window is not kept, so null.
HWND HtmlHelp(HWND caller, const std::string& file, UINT command, std::uintptr_t data);
// Every request so far, in order; ClearHelpRequests empties the record.
std::vector<HelpRequest> HelpRequests();
void ClearHelpRequests();
// The viewer that shows the requests (none: they are only recorded).
void SetHelpViewer(std::function<void(const HelpRequest&)> viewer);

}  // namespace winlite
