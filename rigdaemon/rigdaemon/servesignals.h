// servesignals.h - the signals that end the firmware server or have it list its clients
#pragma once

class FirmwareServer;

// While it lives, SIGTERM and SIGINT ask the server to end and SIGUSR1 asks for the client
// table; SIGPIPE is ignored, a closed client socket shows as a failed send.
class ServeSignals {
public:
  explicit ServeSignals(FirmwareServer& server);
  ~ServeSignals();
  ServeSignals(const ServeSignals&) = delete;
  ServeSignals& operator=(const ServeSignals&) = delete;
};
