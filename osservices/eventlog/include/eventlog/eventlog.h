// eventlog.h - application event log and debugger output of the instrument programs
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eventlog {

enum class EventType : unsigned { Error = 1, Warning = 2, Information = 4 };

// Name of the log file inside the log directory.
inline constexpr const char* kLogFileName = "application-events.log";

// Appends one event line to the log file in logDirectory, creating both when needed:
//   <local time> TAB <source> TAB <Error|Warning|Information> TAB <category> TAB <id> TAB <pid>
// The line is written in one piece, so events of several processes do not mix. False (and
// nothing written) when the log cannot be opened.
bool ReportEvent(const std::string& logDirectory, std::string_view source, EventType type,
                 unsigned category, std::uint32_t eventId);

// Text for the debugger: written to standard error when the environment variable
// VYRKESSDEBUGGEROUTPUT is set to anything but "" or "0"; dropped otherwise.
void WriteDebuggerOutput(std::string_view text);

}  // namespace eventlog
