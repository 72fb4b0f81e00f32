// callbackchannel.h - queues in the region that carry calls to a thread of the owning process
#pragma once

#include <cstdint>
#include <vector>

namespace lanlink {

struct ChannelRecord;
struct DeviceRecord;
struct SessionRecord;

// Runs a request in the owner's process: 0 goes on, anything else ends the channel's thread.
using Dispatcher = int (*)(void* owner, std::uint32_t kind, std::uint32_t word1, std::uint32_t word2,
                           std::uint32_t word3);

enum CallbackKind : std::uint32_t {
  kCallbackNothing = 10,
  kCallbackServiceRequestChange = 11,
  kCallbackMyAddressChange = 12,
  kCallbackRemoteLocalChange = 13,
  kCallbackDeviceClear = 14,
  kCallbackTrigger = 15,
  kCallbackUnterminated = 16,
  kCallbackInterrupted = 17,
  kCallbackDeadlock = 18,
  kCallbackMarker = 19,
  kCallbackSessionOpenClose = 20,
  kCallbackServiceRequest = 21,
  kCallbackInterrupt = 22,
  kCallbackSessionClosed = 23,
  kCallbackWentLocal = 24,
};

// Makes the channel of a device (session null) or of a session, starts its thread and stores
// its offset in the record. The owner's callback semaphore and wait event must be open.
int CreateChannel(DeviceRecord* device, SessionRecord* session, Dispatcher dispatcher, void* ownerContext);
// Queues a request, waiting for room while 32 are queued. fromServer tells which process posts
// and so which handles it uses; a client posts with its session's handles.
int PostCallback(ChannelRecord* channel, std::uint32_t kind, std::uint32_t word1, std::uint32_t word2,
                 std::uint32_t word3, SessionRecord* session, bool fromServer);
// Ends the channel's thread and frees the requests still queued, without running them.
void StopChannel(ChannelRecord* channel);
// Stops the channel and frees its record; nothing for null.
void FreeChannel(ChannelRecord* channel);
// Frees the record and the queued requests of a channel whose owning process has ended (its
// thread ended with it); nothing for null.
void DiscardOrphanChannel(ChannelRecord* channel);

// Adds the offsets of the channel's record and of its queued requests; nothing for null.
void AddChannelBlocks(const ChannelRecord* channel, std::vector<std::uint32_t>& blocks);

// In the server's process: closes the handles it opened to post to a session (found by the
// session's offset); the session-closed request runs this.
void CloseServerSessionHandles(std::uint32_t sessionOffset);

}  // namespace lanlink
