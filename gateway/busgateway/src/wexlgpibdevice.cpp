// wexlgpibdevice.cpp - the GPIB board through the instrument I/O library
#include "busgateway/wexlgpibdevice.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "busgateway/gatewayengine.h"
#include "busgateway/gatewaymonitor.h"
#include "gpibboard/logfile.h"
#include "wexl/wexl.h"

namespace {

constexpr int kOpenTimeoutMs = 10;
constexpr int kReopenPauseMs = 20;
constexpr int kMonitorWaitMs = 10;
constexpr int kBeepHz = 5000;
constexpr int kBeepMs = 80;
constexpr int kReadingPhase = 0;
constexpr int kWritingPhase = 1;

// The gateway whose monitor and bus-event flag the library's handlers reach; the handlers are
// plain functions, and a process runs one gateway.
std::atomic<GatewayEngineState*> handlerGateway{nullptr};

// Runs show on the monitor when it is open and its mutex comes within 10 ms: a handler may run
// while the engine holds the mutex, so it must not wait without a limit.
template <typename Show>
void OnMonitorBriefly(GatewayEngineState& gateway, Show show) {
  if (!gateway.monitorLock.try_lock_for(std::chrono::milliseconds(kMonitorWaitMs))) return;
  if (gateway.monitor != nullptr) show(*gateway.monitor);
  gateway.monitorLock.unlock();
}

void OnBusEvent(int session, int event) {
  GatewayEngineState* gateway = handlerGateway.load();
  if (event != kWexlEventClear || gateway == nullptr) return;
  {
    std::lock_guard<std::mutex> hold(gateway->busEventLock);
    gateway->busEvent = 1;
    wexl_event_ack(session);
    wexl_event_done(session, 15, 0);
    if (gateway->beeper != nullptr) gateway->beeper->Beep(kBeepHz, kBeepMs);
  }
  OnMonitorBriefly(*gateway, [](GatewayMonitor& monitor) {
    monitor.SetReadError(false);
    monitor.SetWriteError(false);
  });
}

void OnLibraryError(int, int error) {
  GatewayEngineState* gateway = handlerGateway.load();
  const int phase = gatewayTransferPhase.load();
  if (error == kWexlTimeout || gateway == nullptr || (phase != kReadingPhase && phase != kWritingPhase)) return;
  OnMonitorBriefly(*gateway, [error, phase](GatewayMonitor& monitor) {
    if (phase == kReadingPhase) {
      monitor.SetLastError(Dstring(FormatLogLine("(%d): %s", error, wexl_errstr(error)).c_str()));
      monitor.SetReadError(true);
      monitor.SetWriteError(false);
    } else {
      monitor.SetLastError(Dstring(wexl_errstr(error)));
      monitor.SetReadError(false);
      monitor.SetWriteError(true);
    }
  });
}

const char* SessionKind(int type) {
  switch (type) {
    case kWexlInterfaceSession: return "Interface";
    case kWexlDeviceSession: return "Device";
    case kWexlCommanderSession: return "Commander";
    default: return "UNKNOWN";
  }
}

}  // namespace

CWexlGpibDevice::CWexlGpibDevice(GatewayEngineState& gateway) : gateway_(gateway) {}

int CWexlGpibDevice::Init(const std::string& interfaceText, const std::string& addressText) {
  session_ = wexl_open(interfaceText.c_str());
  if (session_ == 0) {
    Log("Opening interface failed");
    return 0;
  }
  interfaceText_ = interfaceText;
  wexl_ready(session_);
  wexl_timeout(session_, kOpenTimeoutMs);
  handlerGateway = &gateway_;
  wexl_onerror(OnLibraryError);
  int type = 0;
  wexl_session_type(session_, &type);
  const char* name = nullptr;
  wexl_interface_name(session_, &name);
  SetSessionInfo(std::string(SessionKind(type)) + " on " + (name != nullptr ? name : "") + " Address: " + addressText);
  return 1;
}

void CWexlGpibDevice::CleanUp() {
  GatewayEngineState* mine = &gateway_;
  handlerGateway.compare_exchange_strong(mine, nullptr);
  wexl_onevent(session_, nullptr);
  wexl_prepare_close(session_);
  wexl_close(session_);
  session_ = 0;
  interfaceText_.clear();
}

bool CWexlGpibDevice::InstallIRQHandler() {
  wexl_onevent(session_, OnBusEvent);
  return wexl_enable_event(session_, kWexlEventClear, 1) == 0;
}

bool CWexlGpibDevice::SetTermChar(int character) {
  wexl_termchr(session_, character);
  return true;
}

int CWexlGpibDevice::ReadFrom(Dstring& message, bool& received, unsigned long& count) {
  received = false;
  StartMessage(message);
  for (;;) {
    int reason = 0;
    const int status = wexl_read(session_, readBuffer_, kReadChunk, &reason, &count);
    if (status == 0 && count != 0) received = true;
    const bool ended = (reason & (kWexlReasonTermChar | kWexlReasonEnd)) != 0;
    if ((reason & (kWexlReasonRequest | kWexlReasonTermChar | kWexlReasonEnd)) != 0) TakeChunk(message, count, ended);
    if (status != 0 || !Running() || ended) return status;
  }
}

int CWexlGpibDevice::WriteTo(Dstring& answer, long& offset, unsigned long& count) {
  const long from = WriteStart(answer, offset);
  return wexl_write(session_, answer.c_str() + from, answer.length() - static_cast<unsigned long>(from), 1, &count);
}

int CWexlGpibDevice::SetTimeout(int milliseconds) { return wexl_timeout(session_, milliseconds); }

int CWexlGpibDevice::ClearError() {
  wexl_prepare_close(session_);
  wexl_close(session_);
  session_ = wexl_open(interfaceText_.c_str());
  if (session_ == 0) {
    Log("Re-Opening interface failed");
    return 0;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(kReopenPauseMs));
  return wexl_ready(session_);
}
