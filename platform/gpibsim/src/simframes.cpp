// simframes.cpp - frame coding and socket naming of the simulated GPIB bus
#include "simframes.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace gpibsim {

// Packs each message as a type byte, a four-byte length and the payload, and takes such frames
// apart again from a growing receive buffer. Both bus ends derive their socket address from the
// interface name through the same functions, so they meet without a file.
std::string EncodeFrame(char type, const std::string& payload) {
  std::string frame(1, type);
  const std::uint32_t length = static_cast<std::uint32_t>(payload.size());
  // Lowest byte first: a length of 300 is sent as 2C 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) frame += static_cast<char>((length >> shift) & 0xFF);
  return frame + payload;
}

bool TakeFrame(std::string& pending, char& type, std::string& payload) {
  if (pending.size() < 5) return false;
  std::uint32_t length = 0;
  for (int i = 0; i < 4; ++i)
    length |= static_cast<std::uint32_t>(static_cast<unsigned char>(pending[1 + i])) << (8 * i);
  // An incomplete frame stays untouched in pending, and the caller tries again after receiving
  // more.
  if (pending.size() < 5 + static_cast<std::size_t>(length)) return false;
  type = pending[0];
  payload.assign(pending, 5, length);
  pending.erase(0, 5 + static_cast<std::size_t>(length));
  return true;
}

std::string SocketName(const std::string& interfaceName) {
  // Separates buses of the same interface name; both ends need the same value to find each other.
  const char* space = std::getenv("VYRKESSGPIBSIM");
  return std::string("vyrgpibsim.") + (space != nullptr ? space : "") + "." + interfaceName;
}

unsigned FillAddress(const std::string& interfaceName, void* address) {
  sockaddr_un* unix = static_cast<sockaddr_un*>(address);
  std::memset(unix, 0, sizeof *unix);
  unix->sun_family = AF_UNIX;
  // An abstract name: a leading NUL, no file, gone with the last socket.
  const std::string name = SocketName(interfaceName).substr(0, sizeof unix->sun_path - 2);
  std::memcpy(unix->sun_path + 1, name.data(), name.size());
  // The length ends with the name, because in an abstract address trailing NULs would count as
  // part of it.
  return static_cast<unsigned>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

bool SendAll(int socket, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would end
    // the process.
    const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace gpibsim
