// callbackchannel.cpp - callback queues in the region, their threads and their posters
#include "callbackchannel.h"

#include "deviceregistry.h"
#include "inetos/inetos.h"
#include "lanlink/linkrecords.h"
#include "lanlink/sharedmemory.h"
#include "linkobjects.h"
#include "linkstatus.h"
#include "processids.h"
#include "regionlayout.h"
#include "sessionlist.h"

#include <map>
#include <mutex>

namespace lanlink {

namespace {

// Carries calls between processes: posters append requests to a queue in shared memory and release
// a semaphore, and a thread of the owning process takes them in order and runs the dispatcher.
// Posters and that thread change the queue under the callback mutex, while the running and
// stopping flags coordinate start and end. Object ids belong to a process, so handles are picked
// by who is asking, owner or poster. A poster that finds the queue full marks itself and sleeps on
// the wait event. The thread must have ended before the channel's record is freed.
constexpr int kThreadAboveNormal = 1;

struct ChannelHandles {
  std::uint32_t mutex = 0;
  std::uint32_t semaphore = 0;
  std::uint32_t waitEvent = 0;
};

// The handles the server's process opened to post to sessions, by session offset.
std::mutex serverSessionGuard;
// The map is allocated once and not destroyed at exit, so a thread still posting then finds it
// alive. Callers hold serverSessionGuard.
std::map<std::uint32_t, ChannelHandles>& ServerSessionHandles() {
  static auto* handles = new std::map<std::uint32_t, ChannelHandles>;
  return *handles;
}

DeviceRecord* ChannelDevice(const ChannelRecord* channel) { return RecordAt<DeviceRecord>(channel->deviceOffset); }
SessionRecord* ChannelSession(const ChannelRecord* channel) {
  return RecordAt<SessionRecord>(channel->sessionOffset);
}

// The handles of the process that owns the channel (its thread's).
ChannelHandles OwnerHandles(const ChannelRecord* channel) {
  // The semaphore and wait event were copied into the channel by CreateChannel; the mutex is read
  // from the device or session record.
  if (channel->isDevice) {
    const DeviceRecord* device = ChannelDevice(channel);
    return device == nullptr ? ChannelHandles{}
                             : ChannelHandles{device->deviceCallbackMutex, channel->semaphore, channel->waitEvent};
  }
  const SessionRecord* session = ChannelSession(channel);
  return session == nullptr ? ChannelHandles{}
                            : ChannelHandles{session->sessionCallbackMutex, channel->semaphore, channel->waitEvent};
}

ChannelHandles ServerHandlesForSession(const ChannelRecord* channel) {
  SessionRecord* session = ChannelSession(channel);
  const DeviceRecord* device = ChannelDevice(channel);
  if (session == nullptr || device == nullptr) return {};
  std::lock_guard hold(serverSessionGuard);
  ChannelHandles& handles = ServerSessionHandles()[channel->sessionOffset];
  std::uint32_t ids[kSessionObjectCount] = {};
  // Opens the session's objects at the first post and reuses them afterwards. A failed open leaves
  // mutex 0, so the next post tries again.
  if (handles.mutex == 0 &&
      OpenSessionObjects(static_cast<std::uint32_t>(device->deviceNumber), channel->sessionOffset, ids)) {
    handles = ChannelHandles{ids[kSessionCallbackMutex], ids[kSessionCallbackSemaphore], ids[kSessionCallbackWaitEvent]};
    session->serverSessionCallbackSemaphore = handles.semaphore;
    session->serverSessionCallbackMutex = handles.mutex;
    session->serverSessionCallbackWaitEvent = handles.waitEvent;
  }
  return handles;
}

// The handles a poster of this process uses.
ChannelHandles PosterHandles(const ChannelRecord* channel, const SessionRecord* session, bool fromServer) {
  // The server uses the ids in the device record for a device channel, while a client uses the ids
  // its own session holds for the same objects.
  if (fromServer) {
    if (!channel->isDevice) return ServerHandlesForSession(channel);
    const DeviceRecord* device = ChannelDevice(channel);
    return device == nullptr ? ChannelHandles{}
                             : ChannelHandles{device->deviceCallbackMutex, device->deviceCallbackSemaphore,
                                              device->deviceCallbackWaitEvent};
  }
  if (session == nullptr) return {};
  if (channel->isDevice)
    return {session->deviceCallbackMutex, session->deviceCallbackSemaphore, session->deviceCallbackWaitEvent};
  return {session->sessionCallbackMutex, session->sessionCallbackSemaphore, session->sessionCallbackWaitEvent};
}

void FreeRequests(ChannelRecord* channel) {
  std::uint32_t offset = channel->firstRequest;
  while (CallbackRequest* request = RecordAt<CallbackRequest>(offset)) {
    // The link is read before the request that holds it is freed.
    offset = request->next;
    inet_memfree(request);
  }
  channel->firstRequest = 0;
  channel->queued = 0;
}

// Wakes every poster that waits for room in the channel; runs with the channel mutex held.
int WakeWaiters(ChannelRecord* channel) {
  int status = kLinkOk;
  // The server's wait is one flag in the channel, so waking it needs no walk over sessions.
  if (channel->serverWaiting) {
    channel->serverWaiting = 0;
    status = SetEventId(channel->waitEvent);
  }
  if (channel->waitingClients == 0) return status;
  DeviceRecord* device = ChannelDevice(channel);
  SessionRecord* own = ChannelSession(channel);
  if (device == nullptr || (!channel->isDevice && own == nullptr)) return kLinkSystem;
  const std::uint32_t listMutex = channel->isDevice ? device->sessionListMutex : own->sessionListMutex;
  // The waiting flags live in session records, so the session list is held still while they are
  // read and cleared.
  LockMutexId(listMutex, 0);
  auto wake = [&](std::uint8_t& flag) {
    if (flag == 0) return;
    flag = 0;
    // The test keeps the count from going below zero if flags and count disagree.
    if (channel->waitingClients > 0) --channel->waitingClients;
    status = SetEventId(channel->waitEvent);
  };
  if (!channel->isDevice) {
    // Only the channel's own session can be waiting as a client here, while any session of the
    // device may wait on a device channel.
    wake(own->waitingForSessionQueue);
  } else {
    ForEachSession(device, [&](SessionRecord* session) {
      wake(session->waitingForDeviceQueue);
      return true;
    });
  }
  UnlockMutexId(listMutex);
  return status;
}

// Takes the head request: 0 with its words (kind 10 when the queue is empty), else a status.
int TakeRequest(ChannelRecord* channel, CallbackRequest* taken) {
  const ChannelHandles handles = OwnerHandles(channel);
  const int locked = LockMutexId(handles.mutex, 0);
  if (locked != kLinkOk) return locked;
  *taken = CallbackRequest{kCallbackNothing, {0, 0, 0}, 0};
  int status = kLinkOk;
  CallbackRequest* head = RecordAt<CallbackRequest>(channel->firstRequest);
  // An empty queue is no error: the caller gets kCallbackNothing with zero words and passes it to
  // the dispatcher.
  if (head != nullptr) {
    *taken = *head;
    channel->firstRequest = head->next;
    --channel->queued;
    // Waiters are woken when the queue is empty, not at the first free place. With 32 requests
    // queued, a waiting poster sleeps until all 32 are taken.
    if (channel->queued == 0) {
      channel->firstRequest = 0;
      status = WakeWaiters(channel);
    }
  }
  UnlockMutexId(handles.mutex);
  // Already unlinked and copied, the request can be freed without holding the mutex.
  if (head != nullptr) inet_memfree(head);
  return status;
}

void ChannelThread(void* argument) {
  auto* channel = static_cast<ChannelRecord*>(argument);
  const ChannelHandles handles = OwnerHandles(channel);
  // The dispatcher and owner ids have meaning only in the process that created the channel, which
  // is where this thread runs.
  const auto dispatcher = FunctionOf<Dispatcher>(channel->dispatcher);
  void* owner = PointerOf(channel->ownerContext);
  // Set before the event, so that once CreateChannel goes on, StopChannel can rely on running to
  // wait for this thread.
  __atomic_store_n(&channel->running, 1, __ATOMIC_RELEASE);
  SetEventId(channel->waitEvent);
  while (!__atomic_load_n(&channel->stopping, __ATOMIC_ACQUIRE)) {
    // The flag is tested again after the wait because StopChannel releases the semaphore just to
    // wake the thread.
    if (WaitSemaphoreId(handles.semaphore, 0) != kLinkOk || __atomic_load_n(&channel->stopping, __ATOMIC_ACQUIRE))
      break;
    CallbackRequest request{};
    // A request taken while the channel is stopping is dropped without being run.
    if (TakeRequest(channel, &request) != kLinkOk || __atomic_load_n(&channel->stopping, __ATOMIC_ACQUIRE)) break;
    if (dispatcher == nullptr ||
        dispatcher(owner, request.kind, request.words[0], request.words[1], request.words[2]) != kLinkOk)
      break;
  }
  // The thread closes its own handle; StopChannel does not join it but watches the running flag.
  InetThread* self = ObjectOf<InetThread>(channel->thread);
  ForgetId(channel->thread);
  channel->thread = 0;
  inet_closeThreadHandle(self);
  // Last: once running is clear the channel's record may be freed.
  __atomic_store_n(&channel->running, 0, __ATOMIC_RELEASE);
}

}  // namespace

int CreateChannel(DeviceRecord* device, SessionRecord* session, Dispatcher dispatcher, void* ownerContext) {
  auto* channel = static_cast<ChannelRecord*>(inet_memalloc(sizeof(ChannelRecord)));
  if (channel == nullptr) return kLinkNoResources;
  channel->isDevice = session == nullptr ? 1 : 0;
  channel->semaphore = session == nullptr ? device->deviceCallbackSemaphore : session->sessionCallbackSemaphore;
  channel->waitEvent = session == nullptr ? device->deviceCallbackWaitEvent : session->sessionCallbackWaitEvent;
  channel->ownerContext = IdOf(ownerContext);
  channel->dispatcher = FunctionId(dispatcher);
  channel->deviceOffset = OffsetOf(device);
  channel->sessionOffset = OffsetOf(session);
  InetThread* thread = inet_createThread(ChannelThread, channel, kThreadAboveNormal, 0);
  if (thread == nullptr) {
    inet_memfree(channel);
    return kLinkUnsupported;
  }
  channel->thread = IdOf(thread);
  // The thread sets this event once it is running, so a successful return means the channel is
  // being served.
  if (WaitEventId(channel->waitEvent, kLongWaitMs) == kLinkTimeout) {
    FreeChannel(channel);
    return kLinkUnsupported;
  }
  // The offset is published last, so posters do not find a channel whose thread has not reported.
  if (session == nullptr)
    device->callbackChannel = OffsetOf(channel);
  else
    session->callbackChannel = OffsetOf(channel);
  return kLinkOk;
}

int PostCallback(ChannelRecord* channel, std::uint32_t kind, std::uint32_t word1, std::uint32_t word2,
                 std::uint32_t word3, SessionRecord* session, bool fromServer) {
  if (channel == nullptr) return kLinkSystem;
  const ChannelHandles handles = PosterHandles(channel, session, fromServer);
  int status = LockMutexId(handles.mutex, 0);
  if (status != kLinkOk) return status;
  for (;;) {
    // Tested on every round, so a poster woken by StopChannel returns kLinkClosed and queues
    // nothing.
    if (channel->stopping) {
      status = kLinkClosed;
      break;
    }
    if (channel->queued < kCallbackQueueLimit) {
      auto* request = static_cast<CallbackRequest*>(inet_memalloc(sizeof(CallbackRequest)));
      if (request == nullptr) {
        status = kLinkNoResources;
        break;
      }
      *request = CallbackRequest{kind, {word1, word2, word3}, 0};
      // Walks to the last link and appends there, which keeps requests in posting order; for an
      // empty queue that link is firstRequest itself.
      std::uint32_t* link = &channel->firstRequest;
      while (CallbackRequest* queued = RecordAt<CallbackRequest>(*link)) link = &queued->next;
      *link = OffsetOf(request);
      ++channel->queued;
      // One release per request keeps the semaphore count matched to the queue, so the thread
      // wakes once for each.
      status = ReleaseSemaphoreId(handles.semaphore, 1);
      break;
    }
    // The mark is made while the mutex is still held, so WakeWaiters cannot run between the
    // full-queue test and the mark.
    if (fromServer) {
      channel->serverWaiting = 1;
    } else {
      if (channel->isDevice)
        session->waitingForDeviceQueue = 1;
      else
        session->waitingForSessionQueue = 1;
      ++channel->waitingClients;
    }
    // The mutex must be free during the wait, or the thread could not take requests and make room.
    UnlockMutexId(handles.mutex);
    status = WaitEventId(handles.waitEvent, kRoomWaitMs);
    // Returns directly because the mutex is not held here; the breaks above lead to the unlock at
    // the end.
    if (status != kLinkOk) return status;
    status = LockMutexId(handles.mutex, 0);
    if (status != kLinkOk) return status;
  }
  UnlockMutexId(handles.mutex);
  return status;
}

void StopChannel(ChannelRecord* channel) {
  if (channel == nullptr) return;
  const ChannelHandles handles = OwnerHandles(channel);
  __atomic_store_n(&channel->stopping, 1, __ATOMIC_RELEASE);
  // Must not run on the channel's own thread, since only that thread clears running. The semaphore
  // is released on each round because the thread may be in the dispatcher or waiting.
  while (__atomic_load_n(&channel->running, __ATOMIC_ACQUIRE)) {
    ReleaseSemaphoreId(handles.semaphore, 1);
    inet_sleep(2);
  }
  const bool locked = LockMutexId(handles.mutex, kLongWaitMs) == kLinkOk;
  // Waiters are woken after stopping is set, so their next look at the channel ends their post.
  WakeWaiters(channel);
  FreeRequests(channel);
  if (locked) UnlockMutexId(handles.mutex);
}

void FreeChannel(ChannelRecord* channel) {
  if (channel == nullptr) return;
  StopChannel(channel);
  if (channel->isDevice) {
    // The owner's offset is cleared before the record is freed, so later lookups find no channel.
    if (DeviceRecord* device = ChannelDevice(channel)) device->callbackChannel = 0;
  } else if (SessionRecord* session = ChannelSession(channel)) {
    session->callbackChannel = 0;
  }
  inet_memfree(channel);
}

void DiscardOrphanChannel(ChannelRecord* channel) {
  if (channel == nullptr) return;
  // Skips StopChannel: a thread that ended with its process can no longer clear running, and
  // waiting for it would not end.
  FreeRequests(channel);
  inet_memfree(channel);
}

void AddChannelBlocks(const ChannelRecord* channel, std::vector<std::uint32_t>& blocks) {
  if (channel == nullptr) return;
  blocks.push_back(OffsetOf(channel));
  // The limit ends the walk even if the links form a loop; at most 33 offsets are added, the
  // record and 32 requests.
  int walked = 0;
  for (const CallbackRequest* request = RecordAt<CallbackRequest>(channel->firstRequest);
       request != nullptr && walked < kCallbackQueueLimit; request = RecordAt<CallbackRequest>(request->next), ++walked)
    blocks.push_back(OffsetOf(request));
}

void CloseServerSessionHandles(std::uint32_t sessionOffset) {
  std::lock_guard hold(serverSessionGuard);
  auto found = ServerSessionHandles().find(sessionOffset);
  if (found == ServerSessionHandles().end()) return;
  const ChannelHandles& handles = found->second;
  CloseSessionObjects({handles.semaphore, handles.mutex, handles.waitEvent});
  // The entry must go with the handles, because a later session may get the same offset and would
  // otherwise post with closed ids.
  ServerSessionHandles().erase(found);
}

}  // namespace lanlink
