// wireconstants.h - byte values, limits and the discovery text of the firmware server protocol
#pragma once

#include <cstddef>

namespace rigwire {

constexpr char kCR = 0x0D;   // ends a frame unless escaped
constexpr char kESC = 0x1B;  // the next byte is data
constexpr char kTAB = 0x09;  // ends the status field of an answer

constexpr unsigned short kDefaultPort = 2203;

// Longest request or answer text either end accepts, after decoding. Large enough for
// definite-length blocks of pattern data; a longer frame is refused instead of held in memory.
constexpr std::size_t kMaxFrameText = 64u * 1024u * 1024u;

// Identification datagram of discovery, sent without its terminating NUL.
constexpr char kDiscoveryIdent[] = "Velmora Technologies,Velmora 38655,0,0";
constexpr std::size_t kDiscoveryIdentLength = sizeof kDiscoveryIdent - 1;  // 38
// Bytes of a datagram that either end looks at.
constexpr std::size_t kDiscoveryReadSize = 80;

}  // namespace rigwire
