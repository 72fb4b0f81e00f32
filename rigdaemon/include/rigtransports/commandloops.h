// commandloops.h - the command loops that run SCPI program messages read from a driver link
#pragma once

struct DriverHandle;
class InstrumentModel;
class RequestBudget;

// The longest program message a transport client may send, definite-length blocks included
// (a block may hold 64 MiB). A longer line is dropped up to its line feed and answered with
// kTooMuchDataAnswer; a block that would go past it cannot be skipped safely, so the loop ends
// and the connection is closed.
inline constexpr unsigned long kMaxMessageBytes = 80ul * 1024 * 1024;
inline constexpr char kTooMuchDataAnswer[] = "-223,\"Too much data\"";

// Why a loop returned. A message that grows while the unfinished requests of all clients hold
// the budget's total is answered with kTooMuchDataAnswer and ends the loop (OverBudget).
enum class LoopEnd { LinkGone, RequestTooLong, OverBudget };

// Raw socket and telnet connections: a line feed (or an END event) ends a message; answers are
// written with an END, no status. Tells the model that the client has gone before it returns.
// maxMessageBytes is the cap (a smaller one for tests); a message takes its memory from budget.
LoopEnd RunSocketLoop(DriverHandle* link, InstrumentModel& model, RequestBudget& budget, int clientId,
                      unsigned long maxMessageBytes = kMaxMessageBytes);
// Device links: a message ends at a line feed followed by data or by nothing, or at an event.
LoopEnd RunDeviceLoop(DriverHandle* link, InstrumentModel& model, RequestBudget& budget, int clientId,
                      unsigned long maxMessageBytes = kMaxMessageBytes);
