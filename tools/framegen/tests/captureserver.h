// captureserver.h - the firmware server program on loopback with a capture file, reached by new
// sessions while the object lives
#pragma once
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "rigapi/qx38655.h"
#include "tempfolder.h"
#include "testsupport/daemonprocess.h"
#include "testsupport/demoserver.h"

// Systems "DEMO" (a clock, a generator and two analyzers: the analyzer connectors 0103001,
// 0103002, 0104001 and 0104002) and "SECOND" (a clock and two generators: 0102001, 0102002,
// 0103001 and 0103002), described in the folder. The server starts with the capture file
// `capture` (its lines) written there too; its segments are named relative to the folder.
class CaptureServer {
public:
  CaptureServer(const TempFolder& folder, const std::string& capture)
      : previousServer_(VYREnvironment::GetEnv(VYRKESSSERVER).c_str()),
        previousPort_(VYREnvironment::GetEnv(VYRKESSPORT).c_str()),
        port_(std::to_string(FreeServerPort())) {
    const std::string directory = folder.Path().string();
    std::ofstream(directory + "/vyrsys.txt") << "SYSTEM DEMO { COMPONENTS { CLK1 GEN1 ANA1 ANA2 } }\n"
                                                "SYSTEM SECOND { COMPONENTS { CLK2 GEN2 GEN3 } }\n";
    const char* const modules[][2] = {{"CLK1", ""},       {"GEN1", "R2316A, R2316A"}, {"ANA1", "R2319A, R2319A"},
                                      {"ANA2", "R2319A, R2319A"}, {"CLK2", ""},       {"GEN2", "R2316A, R2316A"},
                                      {"GEN3", "R2316A, R2316A"}};
    std::ofstream instruments(directory + "/vyrits.txt");
    for (const auto& [name, frontEnds] : modules)
      instruments << "INSTRUMENT " << name << (*frontEnds ? " = R2318A { CONNECT offline { FRONTENDS_offline = { " +
                                                                std::string(frontEnds) + " } } }\n"
                                                          : std::string(" = R2350B { CONNECT offline { } }\n"));
    instruments.close();
    std::ofstream(directory + "/capture.txt") << capture;
    daemon_ = std::make_unique<DaemonProcess>(
        std::vector<std::string>{"-Listen", "127.0.0.1"},
        std::vector<std::string>{"VYRKESSPORT=" + port_, "VYRKESSCFGDIR=" + directory, "VYRKESSDBDIR=" + directory,
                                 "VYRKESSLOGDIR=" + directory, "TEMP=" + directory,
                                 "VYRKESSREGISTRY=" + directory + "/registry",
                                 "VYRKESSREGISTRYRUNTIME=" + directory + "/registryruntime",
                                 "VYRKESSCAPTURE=" + directory + "/capture.txt"});
    running_ = daemon_->WaitForOutput("listening on 127.0.0.1");
    VYREnvironment::SetEnv(VYRKESSSERVER, Dstring("127.0.0.1"));
    VYREnvironment::SetEnv(VYRKESSPORT, Dstring(port_.c_str()));
  }
  ~CaptureServer() {
    VYREnvironment::SetEnv(VYRKESSSERVER, Dstring(previousServer_.c_str()));
    VYREnvironment::SetEnv(VYRKESSPORT, Dstring(previousPort_.c_str()));
  }
  CaptureServer(const CaptureServer&) = delete;
  CaptureServer& operator=(const CaptureServer&) = delete;

  bool Running() const { return running_; }
  std::string Output() const { return daemon_->Output(); }

private:
  std::string previousServer_;
  std::string previousPort_;
  std::string port_;
  std::unique_ptr<DaemonProcess> daemon_;
  bool running_ = false;
};
