// demoserver.cpp - the rigdaemon program serving the offline demonstration system on loopback
#include "testsupport/demoserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

unsigned short FreeServerPort() {
  for (;;) {
    const int tcp = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    bind(tcp, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(tcp, reinterpret_cast<sockaddr*>(&address), &length);
    const int udp = socket(AF_INET, SOCK_DGRAM, 0);
    const bool free = bind(udp, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(udp);
    close(tcp);
    if (free) return ntohs(address.sin_port);
  }
}

DemoServer::DemoServer(const std::vector<std::string>& environment, const DescriptionFiles& files) {
  for (const auto& [name, text] : files) std::ofstream(description_.Directory() + "/" + name) << text;
  // A port found free can be taken (by another test's connection, say) before the program binds
  // it: the start is tried again on another port while the program reports its port in use.
  for (int attempt = 0; attempt < 5 && !listening_; ++attempt) {
    port_ = FreeServerPort();
    std::vector<std::string> variables = {"VYRKESSPORT=" + std::to_string(port_),
                                          "VYRKESSCFGDIR=" + description_.Directory(),
                                          "VYRKESSDBDIR=" + description_.Directory(),
                                          "VYRKESSLOGDIR=" + description_.Directory()};
    // A test that set up no registry of its own still keeps the program out of the user's
    // store, and out of the single-instance entries of other programs running on the machine.
    for (const char* store : {"VYRKESSREGISTRY", "VYRKESSREGISTRYRUNTIME"})
      if (std::getenv(store) == nullptr)
        variables.push_back(std::string(store) + "=" + description_.Directory() + "/" + store);
    variables.insert(variables.end(), environment.begin(), environment.end());
    process_.reset();
    process_ = std::make_unique<DaemonProcess>(std::vector<std::string>{"-Listen", "127.0.0.1"}, variables);
    listening_ = process_->Started() && process_->WaitForOutput("listening on 127.0.0.1");
    if (!listening_ && process_->Output().find("Address already in use") == std::string::npos) break;
  }
}

DemoServer::~DemoServer() = default;

std::string DemoServer::Address() const { return "127.0.0.1:" + std::to_string(port_); }

void DemoServer::Kill() {
  process_->Signal(SIGKILL);
  process_->Wait();
}
