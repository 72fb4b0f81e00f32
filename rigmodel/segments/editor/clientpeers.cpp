// clientpeers.cpp - the IPv4 peer address of each firmware server client, as the server saw it
#include "segments/editor/clientpeers.h"

#include <mutex>
#include <unordered_map>

#include "rigmodel/vyrinstrument.h"

namespace {

// Written on the server's socket thread, read on the clients' worker threads.
std::mutex clientPeersLock;
std::unordered_map<int, std::uint32_t> clientPeersByClient;

}  // namespace

void RecordClientPeerAddress(int client, std::uint32_t address) {
  std::lock_guard<std::mutex> hold(clientPeersLock);
  clientPeersByClient[client] = address;
}

void ForgetClientPeerAddress(int client) {
  std::lock_guard<std::mutex> hold(clientPeersLock);
  clientPeersByClient.erase(client);
}

bool FindClientPeerAddress(int client, std::uint32_t& address) {
  std::lock_guard<std::mutex> hold(clientPeersLock);
  const auto found = clientPeersByClient.find(client);
  if (found == clientPeersByClient.end()) return false;
  address = found->second;
  return true;
}

void VyrInstrument::ClientConnected(int client, std::uint32_t peerAddress) {
  RecordClientPeerAddress(client, peerAddress);
}
