// lanserver.h - the firmware server program started with the network instrument switched on
#pragma once

#include "portlayer/io_config.h"
#include "testsupport/daemonprocess.h"
#include "testsupport/demodescription.h"
#include "testsupport/demoserver.h"
#include "vyrbuildtree.h"

#include <memory>
#include <string>
#include <vector>

namespace lanlink_test {

// Serves "inst0" (unit 9) and, with emulation, "qxib8" (unit 8) at that bus address, and its raw
// socket server on socketPort, with the demo's description and the extra environment variables;
// returns once the program listens. A port found free can be taken (by another test's connection,
// say) before the program binds it: the start is tried again on new ports, the socket server's
// included, while the program reports a port in use. Null when the settings cannot be written.
inline std::unique_ptr<DaemonProcess> StartLanServer(const DemoDescription& demo, unsigned short& socketPort,
                                                     bool emulation, int busAddress,
                                                     const std::vector<std::string>& extra = {}) {
  std::unique_ptr<DaemonProcess> daemon;
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (attempt > 0) socketPort = FreeServerPort();
    if (IoConfig().WriteRozuzValues("inst0", 9, "qxib8", 8, busAddress, socketPort, FreeServerPort(), 1,
                                    emulation ? 1 : 0, 1, 0) != IoSuccess) {
      return nullptr;
    }
    const std::string dir = demo.Directory();
    std::vector<std::string> environment{"VYRKESSPORT=" + std::to_string(FreeServerPort()), "VYRKESSCFGDIR=" + dir,
                                         "VYRKESSDBDIR=" + dir, "VYRKESSLOGDIR=" + dir,
                                         "LD_LIBRARY_PATH=" + VyrBuildTreePath("lib")};
    environment.insert(environment.end(), extra.begin(), extra.end());
    daemon.reset();
    daemon = std::make_unique<DaemonProcess>(std::vector<std::string>{"-Listen", "127.0.0.1"}, environment);
    if (daemon->WaitForOutput("listening on 127.0.0.1") ||
        daemon->Output().find("Address already in use") == std::string::npos) {
      break;
    }
  }
  return daemon;
}

}  // namespace lanlink_test

#include "registry/registry.h"

#include <filesystem>
#include <fstream>

namespace lanlink_test {

// Turns the demo's directory into the serial tester system of both offline modules (the model
// with status registers, *SRE and *STB?), with the factory pattern files its modules start from.
inline void DescribeSerialTester(const DemoDescription& demo) {
  const std::string dir = demo.Directory();
  std::ofstream(dir + "/vyrsys.txt") << "SYSTEM S275XA { COMPONENTS { S2758A_GEN S2758A_ANA } }\n";
  std::ofstream(dir + "/vyrits.txt")
      << "INSTRUMENT S2758A_GEN = S2346A { CONNECT offline { FRONTENDS_offline = { FE_S2346A_LUMI } } }\n"
         "INSTRUMENT S2758A_ANA = S2349A { CONNECT offline { FRONTENDS_offline = { FE_S2349A_LUMI } } }\n";
  registry::Key key;
  registry::Key::Create(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\S2758A", key);
  key.WriteText("FirmwareServerPath", dir);
  key.WriteText("UserPatternPath", dir + "/patterns");
  key.WriteText("UserSettingPath", dir + "/settings");
  std::filesystem::create_directories(dir + "/data");
  for (const auto& file : std::filesystem::directory_iterator(VyrBuildTreePath("data")))
    if (file.path().extension() == ".ptrn")
      std::filesystem::copy_file(file.path(), dir + "/data/" + file.path().filename().string());
}

}  // namespace lanlink_test
