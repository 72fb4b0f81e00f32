// clientpeers.h - the IPv4 peer address of each firmware server client, as the server saw it
#pragma once

#include <cstdint>

// The server records a client's address when it accepts the client; the segment editor of an
// application created by that client finds its host's clipboard by it. In-process clients
// have none.
void RecordClientPeerAddress(int client, std::uint32_t address);
void ForgetClientPeerAddress(int client);
// True, with the address, when the server recorded one for the client.
bool FindClientPeerAddress(int client, std::uint32_t& address);
