// dispatchers.cpp - the device's and the sessions' callback requests, run in their owner's process
#include "dispatchers.h"

#include "bus/busmessages.h"
#include "bus/busrecord.h"
#include "callbackchannel.h"
#include "lanlink/lanlinkcalls.h"
#include "lanlink/linkrecords.h"
#include "linkobjects.h"
#include "linkstatus.h"
#include "processids.h"
#include "regionlayout.h"
#include "sessionlist.h"

namespace lanlink {

namespace {

// Posts a request to every session of the device that wants it; stops at the first failure.
template <class Wants>
int PostToSessions(DeviceRecord* device, std::uint32_t kind, Wants wants) {
  int status = LockMutexId(device->sessionListMutex, 0);
  if (status != kLinkOk) return status;
  ForEachSession(device, [&](SessionRecord* session) {
    std::uint32_t words[3] = {0, 0, 0};
    if (!wants(*session, words)) return true;
    status = PostCallback(RecordAt<ChannelRecord>(session->callbackChannel), kind, words[0], words[1], words[2],
                          session, true);
    return status == kLinkOk;
  });
  UnlockMutexId(device->sessionListMutex);
  return status;
}

}  // namespace

int PostToEverySession(DeviceRecord* device, std::uint32_t kind) {
  return PostToSessions(device, kind, [](const SessionRecord&, std::uint32_t*) { return true; });
}

// Functions are looked up among this process's own: any other word gives 30 and runs nothing.
int DispatchDevice(void* owner, std::uint32_t kind, std::uint32_t word1, std::uint32_t word2, std::uint32_t word3) {
  auto* device = static_cast<DeviceRecord*>(owner);
  switch (kind) {
    case kCallbackNothing:
      return kLinkOk;
    case kCallbackServiceRequestChange:
    case kCallbackMyAddressChange:
    case kCallbackRemoteLocalChange: {
      const auto notify = FunctionOf<LanStateNotify>(word1);
      if (notify == nullptr) return kLinkUnsupported;
      notify(static_cast<int>(word2), PointerOf(word3));
      return kLinkOk;
    }
    case kCallbackDeviceClear:
    case kCallbackTrigger:
    case kCallbackUnterminated:
    case kCallbackInterrupted:
    case kCallbackDeadlock:
    case kCallbackMarker: {
      const auto notify = FunctionOf<LanPlainNotify>(word1);
      if (notify == nullptr) return kLinkUnsupported;
      notify(PointerOf(word2));
      return kLinkOk;
    }
    case kCallbackSessionOpenClose: {
      const auto notify = FunctionOf<LanSessionNotify>(word1);
      if (notify == nullptr) return kLinkUnsupported;
      const auto count = static_cast<std::int32_t>(word2);
      notify(PointerOf(device->driverObject), count < 0 ? -count : count, count > 0 ? 1 : 0, PointerOf(word3));
      return kLinkOk;
    }
    case kCallbackServiceRequest:
      return PostToSessions(device, kCallbackServiceRequest, [](const SessionRecord& session, std::uint32_t* words) {
        words[0] = session.serviceRequestHandler;
        words[1] = session.serviceRequestArgument;
        words[2] = session.serviceRequestValue;
        return session.serviceRequestEnabled != 0;
      });
    case kCallbackInterrupt:
      return PostToSessions(device, kCallbackInterrupt, [word2](const SessionRecord& session, std::uint32_t* words) {
        words[1] = word2;
        return (session.interruptMask & word2) != 0;
      });
    case kCallbackSessionClosed:
      CloseServerSessionHandles(word1);  // never the handle words of the request
      return kLinkOk;
    default:
      return kLinkUnsupported;
  }
}

int DispatchSession(void* owner, std::uint32_t kind, std::uint32_t word1, std::uint32_t word2, std::uint32_t word3) {
  auto* session = static_cast<SessionRecord*>(owner);
  switch (kind) {
    case kCallbackNothing:
      return kLinkOk;
    case kCallbackServiceRequest: {
      const auto handler = FunctionOf<LanServiceRequestHandler>(word1);
      if (handler == nullptr) return kLinkUnsupported;
      handler(PointerOf(word2), word3);
      return kLinkOk;
    }
    case kCallbackInterrupt: {
      const auto handler = FunctionOf<LanInterruptHandler>(session->interruptHandler);
      if (handler == nullptr) return kLinkUnsupported;
      handler(PointerOf(session->interruptArgument), session->interruptValue, word2);
      return kLinkOk;
    }
    case kCallbackWentLocal:
      // Only the client's view of the bus changes: the instrument already went local.
      if (BusRecord* bus = BusOf(session)) LineEvent(*bus, kLineWentLocal);
      return kLinkOk;
    default:
      return kLinkUnsupported;
  }
}

}  // namespace lanlink
