// servesignals.cpp - the signals that end the firmware server or have it list its clients
#include "servesignals.h"

#include "rigserver/firmwareserver.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<FirmwareServer*> signalledServer{nullptr};

const int kSignals[] = {SIGTERM, SIGINT, SIGUSR1, SIGPIPE};

void OnSignal(int number) {
  FirmwareServer* server = signalledServer.load();
  if (server == nullptr) return;
  if (number == SIGUSR1)
    server->RequestClientTable();
  else
    server->RequestShutdown();
}

void Install(void (*handler)(int)) {
  for (int number : kSignals) {
    struct sigaction action {};
    action.sa_handler = number == SIGPIPE ? SIG_IGN : handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(number, &action, nullptr);
  }
}

}  // namespace

ServeSignals::ServeSignals(FirmwareServer& server) {
  signalledServer = &server;
  Install(OnSignal);
}

ServeSignals::~ServeSignals() {
  Install(SIG_DFL);
  signalledServer = nullptr;
}
