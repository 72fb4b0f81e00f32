// streamconnect.h - a TCP connect that gives up after a time
#pragma once

#include <netinet/in.h>

namespace rigwire {

// Connects the non-blocking stream socket to the peer, waiting at most timeoutMs for the peer to
// answer; 0 when connected, else the error number (ETIMEDOUT when the time passed). The socket
// stays non-blocking; on failure the caller closes it.
int ConnectStreamWithin(int socket, const sockaddr_in& peer, int timeoutMs);

}  // namespace rigwire
