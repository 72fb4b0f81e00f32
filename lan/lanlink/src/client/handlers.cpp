// handlers.cpp - a handle's service-request and interrupt handlers, run on its session's thread
#include "client/clienthandle.h"

#include "lanlink/linkrecords.h"
#include "linkobjects.h"
#include "linkstatus.h"
#include "processids.h"

namespace lanlink {

namespace {

constexpr std::uint32_t kAllConditions = 15;

// The session's callback thread calls these with the handle as argument; they call the
// client's function only when this process registered it.
void ServiceRequestTrampoline(void* argument, unsigned) {
  const auto* handle = static_cast<const L488Handle*>(argument);
  if (const auto function = FunctionOf<L488ServiceRequestHandler>(handle->serviceRequestHandler))
    function(PointerOf(handle->serviceRequestArgument));
}

void InterruptTrampoline(void* argument, unsigned, unsigned condition) {
  const auto* handle = static_cast<const L488Handle*>(argument);
  const bool known = condition == kL488ReceivedControl || condition == kL488LostControl ||
                     condition == kL488Triggered || condition == kL488InterfaceClear;
  if (const auto function = FunctionOf<L488InterruptHandler>(handle->interruptHandler))
    function(known ? static_cast<int>(condition) : 0, PointerOf(handle->interruptArgument));
}

// Where a kind of handler lives: the handle's words and what the session holds of it.
struct HandlerPlace {
  std::uint32_t L488Handle::*function;
  std::uint32_t L488Handle::*argument;
  // Registers the trampoline with the handle's id in the session, or removes it for 0.
  void (*install)(SessionRecord& session, std::uint32_t trampoline, std::uint32_t handleId);
  bool (*registered)(const SessionRecord& session);
};

constexpr HandlerPlace kServiceRequestPlace{
    &L488Handle::serviceRequestHandler, &L488Handle::serviceRequestArgument,
    [](SessionRecord& session, std::uint32_t trampoline, std::uint32_t handleId) {
      session.serviceRequestHandler = trampoline;
      session.serviceRequestArgument = session.serviceRequestValue = handleId;
      session.serviceRequestEnabled = trampoline != 0 ? 1 : 0;
    },
    [](const SessionRecord& session) { return session.serviceRequestHandler != 0; }};

constexpr HandlerPlace kInterruptPlace{
    &L488Handle::interruptHandler, &L488Handle::interruptArgument,
    [](SessionRecord& session, std::uint32_t trampoline, std::uint32_t handleId) {
      session.interruptHandler = trampoline;
      session.interruptArgument = session.interruptValue = handleId;
      session.interruptMask = trampoline != 0 ? kAllConditions : 0;
    },
    [](const SessionRecord& session) { return session.interruptHandler != 0; }};

// A null function or an existing handler first removes the handler (none: 6); a function is then
// recorded and the trampoline registered in the session (already registered: 29).
int SetHandler(L488Handle* handle, const HandlerPlace& place, std::uint32_t function, void* argument,
               std::uint32_t trampoline) {
  SessionRecord* session = HandleSession(handle);
  const int locked = LockMutexId(session->handleMutex, 0);
  if (locked != kLinkOk) return locked;
  int status = kLinkOk;
  if (function == 0 || handle->*place.function != 0) {
    if (handle->*place.function == 0) status = kLinkNothingRegistered;
    place.install(*session, 0, 0);
    handle->*place.function = handle->*place.argument = 0;
  }
  if (status == kLinkOk && function != 0) {
    if (place.registered(*session)) {
      status = kLinkExists;
    } else {
      handle->*place.function = function;
      handle->*place.argument = IdOf(argument);
      place.install(*session, trampoline, IdOf(handle));
    }
  }
  UnlockMutexId(session->handleMutex);
  return status;
}

}  // namespace

int SetServiceRequestHandler(L488Handle* handle, L488ServiceRequestHandler function, void* argument) {
  if (handle == nullptr) return kLinkSystem;
  return SetHandler(handle, kServiceRequestPlace, FunctionId(function), argument,
                    FunctionId(&ServiceRequestTrampoline));
}

int SetInterruptHandler(L488Handle* handle, L488InterruptHandler function, void* argument) {
  if (handle == nullptr) return kLinkSystem;
  if (handle->mode != kL488GpibInterface) return kLinkOk;
  return SetHandler(handle, kInterruptPlace, FunctionId(function), argument, FunctionId(&InterruptTrampoline));
}

}  // namespace lanlink
