// gatewayengine.h - the gateway's worker thread: board messages to the server, answers back
#pragma once

#include <atomic>
#include <mutex>

#include "basetypes/dstring.h"
#include "riglink/vyrinstrument.h"

class CGpibDevice;
class GatewayBeeper;
class GatewayMonitor;
class GatewayStatusPicture;

// The engine's state, held by the main window, which owns every part of it, connects the server
// and starts and stops the thread. The window thread changes the run flag, the time-outs and the
// terminator while the thread runs; the thread reads them at each use.
struct GatewayEngineState {
  std::atomic<int> run{0};  // also the board's run indicator
  CGpibDevice* board = nullptr;
  riglink::VyrInstrument server;
  std::atomic<int> readTimeoutMs{500};
  std::atomic<int> writeTimeoutMs{500};
  std::atomic<int> terminatorOn{0};
  std::atomic<char> terminator{'\n'};
  Dstring message;
  Dstring answer;
  unsigned long readCount = 0;
  unsigned long writeCount = 0;
  int busEvent = 0;  // set by the board's bus-event handler: drop message and answer
  GatewayMonitor* monitor = nullptr;
  GatewayStatusPicture* statusPicture = nullptr;
  GatewayBeeper* beeper = nullptr;
  std::timed_mutex threadAlive;  // held by the thread for its whole life
  std::timed_mutex monitorLock;  // guards the monitor pointer and every use of the monitor
  std::mutex busEventLock;
};

// What the engine is doing, for the board's error handler: 0 reading, 1 writing, 2 neither.
extern std::atomic<int> gatewayTransferPhase;

// The thread function: runs until the run flag is 0 at the top of an iteration; returns the flag.
//   std::thread engine(GatewayThreadProc, &state);
int GatewayThreadProc(GatewayEngineState* state);
