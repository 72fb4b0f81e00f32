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
// socket server on socketPort, with the demo's description; null when the settings cannot be written.
inline std::unique_ptr<DaemonProcess> StartLanServer(const DemoDescription& demo, unsigned short socketPort,
                                                     bool emulation, int busAddress) {
  if (IoConfig().WriteRozuzValues("inst0", 9, "qxib8", 8, busAddress, socketPort, FreeServerPort(), 1,
                                  emulation ? 1 : 0, 1, 0) != IoSuccess) {
    return nullptr;
  }
  const std::string dir = demo.Directory();
  return std::make_unique<DaemonProcess>(
      std::vector<std::string>{"-Listen", "127.0.0.1"},
      std::vector<std::string>{"VYRKESSPORT=" + std::to_string(FreeServerPort()), "VYRKESSCFGDIR=" + dir,
                               "VYRKESSDBDIR=" + dir, "VYRKESSLOGDIR=" + dir,
                               "LD_LIBRARY_PATH=" + VyrBuildTreePath("lib")});
}

}  // namespace lanlink_test
