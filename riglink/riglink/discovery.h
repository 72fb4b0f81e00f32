// discovery.h - finding firmware servers with the discovery datagram
#pragma once

class Dstring;
class DstringList;

namespace riglink {

// 1 when host (empty: the local host) answers the identification datagram on UDP port within
// timeoutMs, 0 when it does not; -24 with errorText set when the exchange cannot be set up.
int PingServerHost(const Dstring& host, unsigned short port, unsigned long timeoutMs,
                   Dstring& errorText);

// Broadcasts the identification datagram to port (or sends it to the one dotted address that
// the environment variable VYRKESSDISCOVERY names) and appends one entry per matching answer
// that arrives within timeoutMs of the previous one: "" for the local host, else the host name
// (names non-zero, or an address without a name) or the dotted address. When nothing answered
// a broadcast, a local server found by ping is appended as "". 0, or -23 with errorText set.
int ListServerHosts(DstringList& hosts, unsigned short port, unsigned long timeoutMs, int names,
                    Dstring& errorText);

}  // namespace riglink
