// dispatchers.h - what the device's and the sessions' callback threads run
#pragma once

#include <cstdint>

namespace lanlink {

// In the server's process; owner is the device record.
int DispatchDevice(void* owner, std::uint32_t kind, std::uint32_t word1, std::uint32_t word2, std::uint32_t word3);
// In a client's process; owner is the session record.
int DispatchSession(void* owner, std::uint32_t kind, std::uint32_t word1, std::uint32_t word2, std::uint32_t word3);

}  // namespace lanlink
