// modelserver.h - the firmware server with the real instrument model, in the benchmark program
#pragma once

#include <cstdio>
#include <string>
#include <thread>

#include "rigdaemon/vyrinstrumentmodel.h"
#include "rigmodel/vyrinstrument.h"
#include "rigserver/firmwareserver.h"
#include "rigserver/serverlog.h"

// The command whose answer frame the raw comparisons and the echo send back.
inline constexpr char kModelServerCommand[] = ":VYR:IDN?";

// The firmware server with the real instrument model of the offline demonstration system on a
// free loopback port, for the whole run.
class ModelServer {
public:
  ModelServer();
  ~ModelServer();
  ModelServer(const ModelServer&) = delete;
  ModelServer& operator=(const ModelServer&) = delete;
  bool Ready() const { return !answerFrame_.empty(); }
  VyrInstrument& Instrument() { return instrument_; }
  const std::string& Address() const { return address_; }
  // The bytes the server answers kModelServerCommand with: status field, answer and frame end.
  const std::string& AnswerFrame() const { return answerFrame_; }

  static ModelServer& Shared() {
    static ModelServer server;
    return server;
  }

private:
  std::string database_;
  std::FILE* logFile_;
  ServerLog log_;
  VyrInstrument instrument_;
  VyrInstrumentModel model_;
  FirmwareServer server_;
  std::thread thread_;
  std::string address_;
  std::string answerFrame_;
};
