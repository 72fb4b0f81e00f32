// defaultserver.cpp - the firmware server a new session reaches, and the local server program
#include "defaultserver.h"

#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "riglink/vyrinstrument.h"
#include "rigwire/portnumber.h"

namespace rigapi {

DefaultServer ReadDefaultServer() {
  DefaultServer server;
  const Dstring& host = VYREnvironment::GetEnv(VYRKESSSERVER);
  server.host = host.length() != 0 ? host.c_str() : riglink::LocalServerIP;
  const Dstring& port = VYREnvironment::GetEnv(VYRKESSPORT);
  unsigned short number = 0;
  server.port = rigwire::ParsePortNumber(port.c_str(), number) ? std::to_string(number) : "2203";
  return server;
}

ServerProgram LocalServerProgram() {
  return {VYREnvironment::GetEnv(VYRKESSBINDIR).c_str(), "rigdaemon"};
}

}  // namespace rigapi
