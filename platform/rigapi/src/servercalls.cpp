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
#include <utility>

namespace {

// Discovery waits in units of 100 ms.
constexpr unsigned long kTimeoutUnitMs = 100;

// The name under which the local server is listed: riglink lists it as "".
constexpr char kLocalHostName[] = "LOCALHOST";

// Two texts the platform knows without asking a server, for a known session: both are written,
// the second also when the first was cut; the first failure counts.
std::int32_t AnswerPair(std::int32_t session, const std::pair<std::string, std::string>& texts,
                        std::int32_t firstSize, char* first, std::int32_t secondSize, char* second) {
  if (!rigapi::UsableBuffer(firstSize, first) || !rigapi::UsableBuffer(secondSize, second))
    return QX38655_INVALID_ARGUMENT;
  first[0] = second[0] = '\0';
  if (!rigapi::FindSession(session)) return QX38655_INVALID_SESSION;
  const std::int32_t status = rigapi::CopyText(texts.first, firstSize, first);
  const std::int32_t other = rigapi::CopyText(texts.second, secondSize, second);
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
  const rigapi::DefaultServer server = rigapi::ReadDefaultServer();
  return AnswerPair(session, {server.host, server.port}, hostSize, host, portSize, port);
}

int32_t qx38655_serverPath_Q(int32_t session, int32_t folderSize, char* folder, int32_t fileSize,
                             char* file) {
  const rigapi::ServerProgram program = rigapi::LocalServerProgram();
  return AnswerPair(session, {program.folder, program.file}, folderSize, folder, fileSize, file);
}

}  // extern "C"
