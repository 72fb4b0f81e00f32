// liveserver.cpp - the firmware server program on this PC with two offline systems, and a C API
// session that closes itself
#include "rigapitesting/liveserver.h"

#include "testsupport/daemonprocess.h"
#include "testsupport/demodescription.h"
#include "testsupport/demoserver.h"

#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "registry/scopedregistryroot.h"
#include "rigapi/qx38655.h"

#include <fstream>

LiveServer& LiveServer::Shared() {
  static LiveServer server;
  return server;
}

LiveServer::LiveServer()
    : registry_(std::make_unique<registry::ScopedRegistryRoot>()),
      description_(std::make_unique<DemoDescription>()),
      port_(std::to_string(FreeServerPort())) {
  const std::string& directory = description_->Directory();
  std::ofstream(directory + "/vyrsys.txt") << "SYSTEM DEMO { COMPONENTS { CLK1 GEN1 ANA1 } DEVICE_UNDER_TEST \"dut.txt\" }\n"
                                              "SYSTEM SECOND { COMPONENTS { CLK2 GEN2 } }\n";
  std::ofstream(directory + "/vyrits.txt")
      << "INSTRUMENT CLK1 = R2350B { CONNECT offline { } }\n"
         "INSTRUMENT GEN1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A, R2316A } } }\n"
         "INSTRUMENT ANA1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2319A, R2319A } } }\n"
         "INSTRUMENT CLK2 = R2350B { CONNECT offline { } }\n"
         "INSTRUMENT GEN2 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A } } }\n";
  daemon_ = std::make_unique<DaemonProcess>(
      std::vector<std::string>{},
      std::vector<std::string>{"VYRKESSPORT=" + port_, "VYRKESSCFGDIR=" + directory,
                               "VYRKESSDBDIR=" + directory, "VYRKESSLOGDIR=" + directory,
                               "TEMP=" + directory});
  running_ = daemon_->WaitForOutput("TCP and UDP port " + port_);
  VYREnvironment::SetEnv(VYRKESSSERVER, "127.0.0.1");
  VYREnvironment::SetEnv(VYRKESSPORT, Dstring(port_.c_str()));
}

LiveServer::~LiveServer() = default;

std::string LiveServer::Output() const { return daemon_->Output(); }

ScopedSession::ScopedSession() { opened_ = qx38655_init("VXI0::0::INSTR", 0, 0, &id_); }

ScopedSession::~ScopedSession() {
  if (id_ != 0) qx38655_close(id_);
}

std::int32_t ScopedSession::Select(const char* system) const {
  return qx38655_systemSelect(id_, system, "KESS");
}

std::string ScopedSession::DrainErrors() const {
  std::string entries;
  for (int guard = 0; guard < 100; ++guard) {
    std::int32_t code = 0;
    char text[512];
    if (qx38655_error_query(id_, &code, sizeof text, text) != 0 || code == 0) break;
    entries += std::to_string(code) + " " + text + "\n";
  }
  return entries;
}
