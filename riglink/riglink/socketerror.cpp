// socketerror.cpp - stored texts of failed socket operations
#include "socketerror.h"

#include "rigwire/cataloguetext.h"

#include <cerrno>

namespace riglink {

namespace {

// Turns failed socket operations into text with one table for two look-ups: from errno to the WSA
// number, then from that number to the catalogue token of its meaning. The second look-up goes by
// the WSA number, so host look-up failures, which have no errno, can share it.
struct CodeRow {
  int error;
  int wsaCode;
  const char* token;  // null for a code without a text
};

const CodeRow kCodes[] = {
    {EADDRINUSE, 10048, "RIGLINK_WSA_ADDRESS_IN_USE"},
    {ENETDOWN, 10050, "RIGLINK_WSA_NETWORK_DOWN"},
    {ENETUNREACH, 10051, "RIGLINK_WSA_NETWORK_UNREACHABLE"},
    {ECONNABORTED, 10053, "RIGLINK_WSA_CONNECTION_ABORTED"},
    {ECONNRESET, 10054, "RIGLINK_WSA_CONNECTION_RESET"},
    {ETIMEDOUT, 10060, nullptr},
    {ECONNREFUSED, 10061, "RIGLINK_WSA_CONNECTION_REFUSED"},
    {EHOSTDOWN, 10064, "RIGLINK_WSA_HOST_DOWN"},
    {EHOSTUNREACH, 10065, "RIGLINK_WSA_NO_ROUTE"},
    {0, kWsaHostNotFound, "RIGLINK_WSA_HOST_NOT_FOUND"},
};

}  // namespace

int WsaCodeOfErrno(int error) {
  // Error 0 marks the row without an errno and must not match. ECONNREFUSED gives 10061; EPIPE,
  // which has no row, comes back unchanged.
  for (const CodeRow& row : kCodes)
    if (row.error != 0 && row.error == error) return row.wsaCode;
  return error;
}

Dstring SocketErrorText(const Dstring& operation, int wsaCode) {
  Dstring codeText;
  codeText.sprintf("%d", wsaCode);
  Dstring meaning;
  for (const CodeRow& row : kCodes)
    if (row.wsaCode == wsaCode && row.token != nullptr) meaning = rigwire::CatalogueText(row.token);
  return rigwire::CatalogueText("RIGLINK_SOCKET_ERROR", {operation, codeText, meaning});
}

}  // namespace riglink
