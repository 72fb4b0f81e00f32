// serverdiscovery.cpp - answering discovery datagrams with the identification
#include "serverstate.h"

#include "rigwire/discoveryident.h"
#include "rigwire/wireconstants.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace {

// Datagrams read per readiness, so that a flood cannot keep the socket thread from its clients.
constexpr int kDatagramsPerTurn = 64;

}  // namespace

void FirmwareServer::State::AnswerDiscovery() {
  for (int i = 0; i < kDatagramsPerTurn; ++i) {
    // Room for the NUL the comparison reads after a datagram of 80 bytes.
    char datagram[rigwire::kDiscoveryReadSize + 1] = {};
    sockaddr_in sender{};
    socklen_t senderLength = sizeof sender;
    const ssize_t got = recvfrom(discoveryFd, datagram, rigwire::kDiscoveryReadSize, 0,
                                 reinterpret_cast<sockaddr*>(&sender), &senderLength);
    if (got < 0) return;
    if (rigwire::IsDiscoveryIdent(datagram, static_cast<std::size_t>(got)))
      sendto(discoveryFd, rigwire::kDiscoveryIdent, rigwire::kDiscoveryIdentLength, 0,
             reinterpret_cast<const sockaddr*>(&sender), senderLength);
  }
}
