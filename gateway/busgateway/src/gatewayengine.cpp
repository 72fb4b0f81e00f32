// gatewayengine.cpp - the gateway's worker thread
#include "busgateway/gatewayengine.h"

#include <chrono>
#include <thread>

#include "busgateway/gatewaymonitor.h"
#include "busgateway/queryscan.h"
#include "gpibboard/gpibdevice.h"

std::atomic<int> gatewayTransferPhase{2};

namespace {

constexpr int kReading = 0;
constexpr int kWriting = 1;
constexpr int kIdle = 2;
constexpr int kStopTimeoutMs = 50;

// Runs show on the monitor under the monitor mutex, when a monitor is open.
template <typename Show>
void OnMonitor(GatewayEngineState& state, Show show) {
  std::lock_guard<std::timed_mutex> hold(state.monitorLock);
  if (state.monitor != nullptr) show(*state.monitor);
}

Dstring Framed(const char* lead, const Dstring& text) {
  Dstring line(lead);
  line += text;
  line += "<";
  return line;
}

void ReadMessage(GatewayEngineState& state, bool& received) {
  CGpibDevice& board = *state.board;
  received = false;
  board.SetTimeout(state.readTimeoutMs.load());
  gatewayTransferPhase = kReading;
  state.readCount = 0;
  OnMonitor(state, [](GatewayMonitor& m) { m.SetReadActivity(true); });
  const int status = board.ReadFrom(state.message, received, state.readCount);
  if (board.NeedToRestart(status)) {
    OnMonitor(state, [](GatewayMonitor& m) { m.SetReadError(true); });
    board.ClearError();
    OnMonitor(state, [](GatewayMonitor& m) { m.SetReadError(false); });
  }
  gatewayTransferPhase = kIdle;
  OnMonitor(state, [](GatewayMonitor& m) { m.SetReadActivity(false); });
  bool dropped = false;
  {
    std::lock_guard<std::mutex> hold(state.busEventLock);
    if (state.busEvent != 0) {
      state.busEvent = 0;
      state.readCount = 0;
      dropped = true;
    }
  }
  if (dropped) board.ClearStrings(state.message, state.answer);
}

void WriteAnswer(GatewayEngineState& state) {
  CGpibDevice& board = *state.board;
  gatewayTransferPhase = kWriting;
  OnMonitor(state, [&](GatewayMonitor& m) {
    m.AddWriteLine(Framed("FW Response:>", state.answer));
    m.SetWriteActivity(true);
  });
  if (state.terminatorOn.load() != 0) state.answer += state.terminator.load();
  state.writeCount = 0;
  long offset = 0;
  board.SetTimeout(state.writeTimeoutMs.load());
  while (static_cast<unsigned long>(offset) < state.answer.length() && state.run.load() > 0) {
    const int status = board.WriteTo(state.answer, offset, state.writeCount);
    OnMonitor(state, [](GatewayMonitor& m) { m.SetWriteActivity(false); });
    if (board.NeedToRestart(status)) {
      OnMonitor(state, [](GatewayMonitor& m) { m.SetWriteError(true); });
      board.ClearError();
      OnMonitor(state, [](GatewayMonitor& m) { m.SetWriteError(false); });
      continue;  // the same bytes again
    }
    offset += static_cast<long>(state.writeCount);
    OnMonitor(state, [&](GatewayMonitor& m) { m.AddWriteLine(Framed("GPIB SENT:>", state.answer)); });
    if (static_cast<unsigned long>(offset) >= state.answer.length()) {
      state.answer = "";
      offset = 0;
    }
  }
  gatewayTransferPhase = kIdle;
}

void RunIteration(GatewayEngineState& state, int& messagesReceived) {
  bool received = false;
  ReadMessage(state, received);
  int serverStatus = 0;
  if (state.message.length() != 0) {
    if (state.terminatorOn.load() != 0) state.message.length(state.message.length() - 1);
    OnMonitor(state, [&](GatewayMonitor& m) { m.AddReadLine(state.message); });
    state.answer = "";
    serverStatus = state.server.Call(state.message, state.answer);
  }
  const bool query = serverStatus != 0 && state.answer.length() == 0 && IsQueryMessage(state.message);
  if (state.answer.length() != 0 || query) WriteAnswer(state);
  if (received) {
    if (messagesReceived % 2 == 0 && state.statusPicture != nullptr) state.statusPicture->ToggleStatusPicture();
    ++messagesReceived;
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

int GatewayThreadProc(GatewayEngineState* state) {
  state->threadAlive.lock();
  {
    std::lock_guard<std::mutex> hold(state->busEventLock);
    state->busEvent = 0;
  }
  int messagesReceived = 0;
  while (state->run.load() != 0) RunIteration(*state, messagesReceived);
  state->threadAlive.unlock();
  state->board->SetTimeout(kStopTimeoutMs);
  return state->run.load();
}
