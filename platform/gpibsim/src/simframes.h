// simframes.h - the frames both ends of a simulated GPIB bus exchange over their socket
#pragma once

#include <string>

namespace gpibsim {

// A frame is its type byte, the payload length (4 bytes, least significant first) and the payload.
enum FrameType : char {
  kFrameData = 'D',        // bytes without END
  kFrameDataEnd = 'E',     // bytes, END on the last one
  kFrameClear = 'C',       // device clear (controller to device)
  kFrameReadError = 'R',   // the board's next read fails
  kFrameWriteError = 'W',  // the board's next write fails
};

std::string EncodeFrame(char type, const std::string& payload);
// Takes the first whole frame off pending; false while none is complete.
bool TakeFrame(std::string& pending, char& type, std::string& payload);
// The abstract socket address of an interface: "vyrgpibsim.<space>.<name>" with the name space
// from VYRKESSGPIBSIM, so that concurrent test programs keep apart.
std::string SocketName(const std::string& interfaceName);
// Fills a sockaddr_un for the name; returns the address length to pass to bind or connect.
unsigned FillAddress(const std::string& interfaceName, void* address);
// Sends all bytes; false when the peer is gone.
bool SendAll(int socket, const std::string& bytes);

}  // namespace gpibsim
