// defaultserver.cpp - the firmware server a new session reaches, and the local server program
#include "defaultserver.h"

#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "riglink/vyrinstrument.h"
#include "rigwire/portnumber.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace rigapi {

DefaultServer ReadDefaultServer() {
  DefaultServer server;
  const Dstring& host = VYREnvironment::GetEnv(VYRKESSSERVER);
  server.host = host.length() != 0 ? host.c_str() : riglink::LocalServerIP;
  const Dstring& port = VYREnvironment::GetEnv(VYRKESSPORT);
  unsigned short number = 0;
  server.port = rigwire::ParsePortNumber(port.c_str(), number) ? std::to_string(number) : "2203";
  const char* timeout = std::getenv("VYRKESSAPITIMEOUT");
  unsigned long seconds = 0;
  if (timeout != nullptr) {
    const char* end = timeout + std::strlen(timeout);
    const auto [stop, error] = std::from_chars(timeout, end, seconds);
    if (error == std::errc() && stop == end && seconds > 0 && seconds <= 86400) server.timeoutMs = seconds * 1000;
  }
  return server;
}

ServerProgram LocalServerProgram() {
  return {VYREnvironment::GetEnv(VYRKESSBINDIR).c_str(), "rigdaemon"};
}

}  // namespace rigapi
