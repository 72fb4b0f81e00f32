// dispatchers.h - what the device's and the sessions' callback threads run
#pragma once

#include <cstdint>

namespace lanlink {

struct DeviceRecord;

// In the server's process; owner is the device record.
int DispatchDevice(void* owner, std::uint32_t kind, std::uint32_t word1, std::uint32_t word2, std::uint32_t word3);
// In a client's process; owner is the session record.
// In the server's process: posts a request of that kind without words to every session of the
// device, under the session list mutex; stops at the first failure and returns its status.
int PostToEverySession(DeviceRecord* device, std::uint32_t kind);

int DispatchSession(void* owner, std::uint32_t kind, std::uint32_t word1, std::uint32_t word2, std::uint32_t word3);

}  // namespace lanlink
