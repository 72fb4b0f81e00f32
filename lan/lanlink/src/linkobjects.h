// linkobjects.h - the named OS objects of devices and sessions, kept as ids of this process
#pragma once

#include <cstdint>
#include <string>

namespace lanlink {

// base + "_" + number + "_" + suffix, both as eight lower-case hexadecimal digits. Device
// objects take the server's process id as suffix, session objects the session record's offset.
std::string LinkObjectName(const char* base, std::uint32_t number, std::uint32_t suffix);

// Create or open a named object: its id, or 0 when it cannot be made. Semaphores count from 0 to 32.
std::uint32_t OpenMutexId(const std::string& name);
std::uint32_t OpenEventId(const std::string& name);
std::uint32_t OpenSemaphoreId(const std::string& name);
// Close this process's handle of an id and forget the id; nothing for 0. (Ids are taken by value:
// the records' fields are packed and may not be referred to.)
void CloseMutexId(std::uint32_t id);
void CloseEventId(std::uint32_t id);
void CloseSemaphoreId(std::uint32_t id);

// The OS layer's calls on an id: its status, 17 for an id that is not this process's.
int LockMutexId(std::uint32_t id, long timeoutMs);
int UnlockMutexId(std::uint32_t id);
int WaitEventId(std::uint32_t id, long timeoutMs);
int SetEventId(std::uint32_t id);
int WaitSemaphoreId(std::uint32_t id, long timeoutMs);
int ReleaseSemaphoreId(std::uint32_t id, long count);

// The named objects of a device (suffix: the server's process id) and of a session (suffix: the
// session record's offset), in the order of these lists.
enum DeviceObject {
  kHandleMutex, kDeviceWaitEvent, kClientWaitEvent, kDeviceCallbackSemaphore, kDeviceCallbackMutex,
  kDeviceCallbackWaitEvent, kSessionListMutex, kDeviceObjectCount
};
enum SessionObject { kSessionCallbackSemaphore, kSessionCallbackMutex, kSessionCallbackWaitEvent, kSessionObjectCount };

// Opens the device's or the session's objects into ids; false (and nothing left open) when one
// cannot be made.
bool OpenDeviceObjects(std::uint32_t number, std::uint32_t serverPid, std::uint32_t (&ids)[kDeviceObjectCount]);
bool OpenSessionObjects(std::uint32_t number, std::uint32_t sessionOffset, std::uint32_t (&ids)[kSessionObjectCount]);
void CloseDeviceObjects(const std::uint32_t (&ids)[kDeviceObjectCount]);
void CloseSessionObjects(const std::uint32_t (&ids)[kSessionObjectCount]);
// Puts a device's object ids into the fields of a device or session record, which name them alike.
template <class Record>
void StoreDeviceObjects(Record& record, const std::uint32_t (&ids)[kDeviceObjectCount]) {
  record.handleMutex = ids[kHandleMutex];
  record.deviceWaitEvent = ids[kDeviceWaitEvent];
  record.clientWaitEvent = ids[kClientWaitEvent];
  record.deviceCallbackSemaphore = ids[kDeviceCallbackSemaphore];
  record.deviceCallbackMutex = ids[kDeviceCallbackMutex];
  record.deviceCallbackWaitEvent = ids[kDeviceCallbackWaitEvent];
  record.sessionListMutex = ids[kSessionListMutex];
}

// Opens and closes again the objects of a device or session whose process ended, so that the
// last holder removes their names.
void ReleaseDeviceObjects(std::uint32_t number, std::uint32_t serverPid);
void ReleaseSessionObjects(std::uint32_t number, std::uint32_t sessionOffset);

constexpr long kLongWaitMs = 3600000;
constexpr long kRoomWaitMs = 600000;
constexpr long kCallbackQueueLimit = 32;

}  // namespace lanlink
