// handlerthread.cpp - per session with handlers, a thread that waits for queued events and calls
// the user's handlers one at a time across processes, held while the library switches delivery off
#include "bridgeprocess.h"
#include "d488records.h"
#include "errorreport.h"
#include "t488session.h"
#include "zarvosmutex.h"

#include "inetos/inetos.h"
#include "wexl/qxinst.h"

#include <atomic>
#include <mutex>

namespace lanbridge {
namespace {

constexpr long kStartWaitMs = 100000;
constexpr int kStopRounds = 100;
constexpr long kStopRoundMs = 500;
constexpr long kStopPollMs = 5;
constexpr std::int32_t kHighestUserPriority = 1140;

struct ProcessHandlers {
  std::mutex made;
  ZarvOsMutex* interruptMutex = nullptr;
  ZarvOsMutex* onOffMutex = nullptr;
  ZarvOsMutex* onOffGuard = nullptr;
  int installed = 0;  // handlers of all sessions, under made
  bool on = false;
};

ProcessHandlers& Handlers() {
  static ProcessHandlers handlers;
  return handlers;
}

void Take(ZarvOsMutex* mutex) {
  while (ZarvOsMutexLock(mutex)) {
  }
}

struct HandlerCalls {
  QxinstServiceRequestHandler serviceRequest = nullptr;
  void* serviceRequestArgument = nullptr;
  QxinstInterruptHandler interrupt = nullptr;
  void* interruptArgument = nullptr;
  int reason = 0;
};

// The calls one event asks for, read under the session mutex.
HandlerCalls CallsFor(const T488Session* session, std::uint8_t event) {
  HandlerCalls call;
  if (event == 1 && session->serviceRequestHandler != nullptr) {
    call.serviceRequest = session->serviceRequestHandler;
    call.serviceRequestArgument = session->serviceRequestArgument;
  }
  switch (event) {
    case 1:
    case 2: call.reason = (session->mask & kMaskInterfaceClear) != 0 ? 16 : 0; break;
    case 4: call.reason = (session->mask & kMaskReceivedControl) != 0 ? 1 : 0; break;
    case 8: call.reason = (session->mask & kMaskLostControl) != 0 ? 2 : 0; break;
    case 16: call.reason = (session->mask & kMaskTriggered) != 0 ? 3 : 0; break;
    default: break;
  }
  if (call.reason != 0 && session->interruptHandler != nullptr) {
    call.interrupt = session->interruptHandler;
    call.interruptArgument = session->interruptArgument;
  }
  return call;
}

void HandlerLoop(void* argument) {
  auto* session = static_cast<T488Session*>(argument);
  ProcessHandlers& handlers = Handlers();
  inet_setEvent(session->startEvent);
  if (ZarvOsMutexLock(session->mutex)) return;
  ZarvOsMutex* held = session->mutex;
  for (;;) {
    ZarvOsMutexUnlock(held);
    D488Request request{};
    if (SessionRequest(session, 118, &request) != 0 || request.value == 128) break;
    Take(handlers.interruptMutex);
    held = handlers.interruptMutex;
    if (ZarvOsMutexLock(session->mutex)) break;
    const HandlerCalls call = CallsFor(session, request.value);
    ZarvOsMutexUnlock(session->mutex);
    Take(handlers.onOffMutex);
    ZarvOsMutexUnlock(handlers.onOffMutex);
    if (call.serviceRequest != nullptr) call.serviceRequest(call.serviceRequestArgument);
    if (call.interrupt != nullptr) call.interrupt(call.interruptArgument, call.reason, call.reason == 3 ? 1 : 0);
  }
  if (held == handlers.interruptMutex) ZarvOsMutexUnlock(held);
  inet_closeThreadHandle(std::atomic_ref<InetThread*>(session->thread).exchange(nullptr));
}

// Counts a handler set or removed; the first registers the on/off hook, the last unregisters it.
void CountHandler(bool had, bool has) {
  if (had == has) return;
  ProcessHandlers& handlers = Handlers();
  int count = 0;
  {
    std::lock_guard<std::mutex> hold(handlers.made);
    count = handlers.installed += has ? 1 : -1;
  }
  const QxinstServices* services = Services();
  if (services == nullptr) return;
  if (has && count == 1) {
    services->registerHook(OnOffHook);
    OnOffHook(services->onOffState());
  } else if (!has && count == 0) {
    services->registerHook(nullptr);
  }
}

// Starts the thread for a session that has handlers now; the session mutex is held and released.
int StartThread(T488Session* session) {
  int status = SessionRequest(session, 116, 0, 0, 1);
  if (status == 0) session->startEvent = inet_createEvent(nullptr, &status);
  if (status == 0) {
    // The thread takes the session mutex before it looks at its handle, so the handle is set first.
    session->thread = inet_createThread(HandlerLoop, session, 1, 0);
    status = session->thread == nullptr ? 18 : 0;
  }
  ZarvOsMutexUnlock(session->mutex);
  if (status != 0) return 18;
  return inet_waitEvent(session->startEvent, kStartWaitMs) == 0 ? 0 : 18;
}

template <class Handler>
int Install(T488Session* session, Handler T488Session::*handler, void* T488Session::*argument, Handler function,
            void* value) {
  if (ThreadPriorityNumber() > kHighestUserPriority || ZarvOsMutexLock(session->mutex)) return 18;
  CountHandler(session->*handler != nullptr, function != nullptr);
  session->*handler = function;
  session->*argument = value;
  const bool anyHandler = session->serviceRequestHandler != nullptr || session->interruptHandler != nullptr;
  if (session->thread == nullptr && anyHandler) return StartThread(session);
  ZarvOsMutexUnlock(session->mutex);
  if (session->thread != nullptr && !anyHandler) StopHandlerThread(session);
  return 0;
}

int SendMask(T488Session* session) {
  const int mask = session->mask | (session->serviceRequestHandler != nullptr ? kMaskServiceRequest : 0);
  return SessionRequest(session, 117, 0, 0, mask);
}

}  // namespace

bool MakeProcessMutexes() {
  ProcessHandlers& handlers = Handlers();
  std::lock_guard<std::mutex> hold(handlers.made);
  if (handlers.onOffGuard != nullptr) return true;
  ZarvMemOps* table = ProcessAllocator();
  handlers.interruptMutex = ZarvOsMutexCreate(table, "qxinst32.interrupt_mutex");
  if (handlers.interruptMutex != nullptr) handlers.onOffMutex = ZarvOsMutexCreate(table, "qxinst32.onoff_mutex");
  if (handlers.onOffMutex != nullptr) handlers.onOffGuard = ZarvOsMutexCreate(table, "qxinst32.onoff_mut_mutex");
  if (handlers.onOffGuard != nullptr) return true;
  ZarvOsMutexClose(table, handlers.onOffMutex);
  ZarvOsMutexClose(table, handlers.interruptMutex);
  handlers.onOffMutex = handlers.interruptMutex = nullptr;
  return false;
}

void OnOffHook(int on) {
  ProcessHandlers& handlers = Handlers();
  Take(handlers.onOffGuard);
  if (on != 0 && !handlers.on) {
    ZarvOsMutexUnlock(handlers.onOffMutex);
    handlers.on = true;
  } else if (on == 0 && handlers.on) {
    handlers.on = false;
    Take(handlers.onOffMutex);
  }
  ZarvOsMutexUnlock(handlers.onOffGuard);
}

int InstallServiceRequest(T488Session* session, QxinstServiceRequestHandler handler, void* argument) {
  const int status = Install(session, &T488Session::serviceRequestHandler, &T488Session::serviceRequestArgument,
                             handler, argument);
  if (status != 0) return status;
  if (ZarvOsMutexLock(session->mutex)) return 18;
  const int sent = SendMask(session);
  ZarvOsMutexUnlock(session->mutex);
  if (sent == 0) return 0;
  Install(session, &T488Session::serviceRequestHandler, &T488Session::serviceRequestArgument,
          QxinstServiceRequestHandler{nullptr}, nullptr);
  return 18;
}

int InstallInterrupt(T488Session* session, QxinstInterruptHandler handler, void* argument) {
  return Install(session, &T488Session::interruptHandler, &T488Session::interruptArgument, handler, argument);
}

int EnableInterrupt(T488Session* session, int kind, int on) {
  if (session->address != kInterfaceAddress) return 8;
  if (ZarvOsMutexLock(session->mutex)) return 18;
  std::uint8_t bit = 0;
  switch (kind) {
    case 0: session->mask &= kMaskKept; break;
    case 1: bit = kMaskReceivedControl; break;
    case 2: bit = kMaskLostControl; break;
    case 3: bit = kMaskTriggered; break;
    case 16: bit = kMaskInterfaceClear; break;
    default: ZarvOsMutexUnlock(session->mutex); return 8;
  }
  if (bit != 0) session->mask = static_cast<std::uint8_t>(on != 0 ? session->mask | bit : session->mask & ~bit);
  const int sent = SendMask(session);
  ZarvOsMutexUnlock(session->mutex);
  return sent == 0 ? 0 : 18;
}

void EndHandlers(T488Session* session) {
  CountHandler(session->serviceRequestHandler != nullptr, false);
  CountHandler(session->interruptHandler != nullptr, false);
  StopHandlerThread(session);
}

int StopHandlerThread(T488Session* session) {
  if (SessionRequest(session, 116, 0, 0, 2) != 0) return 18;
  inet_sleep(10);
  std::atomic_ref<InetThread*> thread(session->thread);
  if (thread.load() != nullptr) {
    int round = 0;
    for (; round < kStopRounds && thread.load() != nullptr; ++round) {
      SessionRequest(session, 116, 0, 0, 3);
      for (long slept = 0; slept < kStopRoundMs && thread.load() != nullptr; slept += kStopPollMs) {
        inet_sleep(kStopPollMs);
      }
    }
    if (thread.load() != nullptr) ReportError(0, "User SRQ/Int. Handler blocked during close");
  }
  if (session->startEvent != nullptr) inet_closeEvent(session->startEvent);
  session->startEvent = nullptr;
  return 0;
}

}  // namespace lanbridge
