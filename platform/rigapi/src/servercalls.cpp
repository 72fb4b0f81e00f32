// servercalls.cpp - the exported calls about servers: discovery, the default server and the
// local server program
#include "apisession.h"
#include "defaultserver.h"
#include "sessiontable.h"
#include "textout.h"

#include "rigapi/qx38655.h"
#include "rigwire/portnumber.h"

#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"
#include "riglink/vyrinstrument.h"

#include <string>

namespace {

// Discovery waits in units of 100 ms.
constexpr unsigned long kTimeoutUnitMs = 100;

// The name under which the local server is listed: riglink lists it as "".
constexpr char kLocalHostName[] = "LOCALHOST";

// Both texts are written, the second also when the first was cut; the first failure counts.
std::int32_t CopyPair(const std::string& first, std::int32_t firstSize, char* firstOut,
                      const std::string& second, std::int32_t secondSize, char* secondOut) {
  const std::int32_t status = rigapi::CopyText(first, firstSize, firstOut);
  const std::int32_t other = rigapi::CopyText(second, secondSize, secondOut);
  return status != QX38655_SUCCESS ? status : other;
}

}  // namespace

extern "C" {

int32_t qx38655_serverList_Q(int32_t session, const char* port, int32_t timeout, int32_t size,
                             char* hosts) {
  if (!rigapi::UsableBuffer(size, hosts)) return QX38655_INVALID_ARGUMENT;
  hosts[0] = '\0';
  unsigned short number = 0;
  if (port == nullptr || !rigwire::ParsePortNumber(port, number) || timeout < 0)
    return QX38655_INVALID_ARGUMENT;
  return rigapi::WithSession(session, [&](rigapi::ApiSession& api) -> std::int32_t {
    DstringList found;
    const int status = api.Link().ListServerHostsAtPort(
        found, number, static_cast<unsigned long>(timeout) * kTimeoutUnitMs, 1);
    if (status != 0) return status;
    std::string list;
    for (unsigned long index = 0; index < found.length(); ++index) {
      if (!list.empty()) list += ",";
      list += found[index].length() != 0 ? found[index].c_str() : kLocalHostName;
    }
    return rigapi::CopyText(list, size, hosts);
  });
}

int32_t qx38655_serverFlag_Q(int32_t session, const char* host, const char* port, int32_t timeout,
                             int16_t* flag) {
  if (flag == nullptr) return QX38655_INVALID_ARGUMENT;
  *flag = 0;
  unsigned short number = 0;
  if (host == nullptr || port == nullptr || !rigwire::ParsePortNumber(port, number) || timeout < 0)
    return QX38655_INVALID_ARGUMENT;
  return rigapi::WithSession(session, [&](rigapi::ApiSession& api) -> std::int32_t {
    const int answered = api.Link().PingServerHostAtPort(
        Dstring(host), number, static_cast<unsigned long>(timeout) * kTimeoutUnitMs);
    if (answered < 0) return answered;
    *flag = static_cast<int16_t>(answered);
    return QX38655_SUCCESS;
  });
}

int32_t qx38655_serverDefault_Q(int32_t session, int32_t hostSize, char* host, int32_t portSize,
                                char* port) {
  if (!rigapi::UsableBuffer(hostSize, host) || !rigapi::UsableBuffer(portSize, port))
    return QX38655_INVALID_ARGUMENT;
  host[0] = port[0] = '\0';
  if (!rigapi::FindSession(session)) return QX38655_INVALID_SESSION;
  const rigapi::DefaultServer server = rigapi::ReadDefaultServer();
  return CopyPair(server.host, hostSize, host, server.port, portSize, port);
}

int32_t qx38655_serverPath_Q(int32_t session, int32_t folderSize, char* folder, int32_t fileSize,
                             char* file) {
  if (!rigapi::UsableBuffer(folderSize, folder) || !rigapi::UsableBuffer(fileSize, file))
    return QX38655_INVALID_ARGUMENT;
  folder[0] = file[0] = '\0';
  if (!rigapi::FindSession(session)) return QX38655_INVALID_SESSION;
  const rigapi::ServerProgram program = rigapi::LocalServerProgram();
  return CopyPair(program.folder, folderSize, folder, program.file, fileSize, file);
}

}  // extern "C"
