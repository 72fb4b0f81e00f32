// frontendfixture.h - test helper: an instrument application on a described system of front ends
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "modelfixture.h"
#include "parser/parserclass.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/vyrinstkess.h"
#include "settingsdb/stlibclientmgr.h"

// The configuration of a system whose multiplexer and demultiplexer front ends (the latter
// also the clock and data recovery that feeds the system clock) the test names.
class FrontEndConfiguration : public KessConfiguration {
public:
  void SetFrontEnds(const char* mux, const char* demux) {
    muxSignal_ = mux;
    demuxSignal_ = demux;
  }
};

// An instrument application behind _T on the system "S" of the description, with the
// configuration above; the module checks of the start are off.
class FrontEndFixture : public ModelFixture {
protected:
  void StartSystem(const std::string& components, const std::string& instruments);
  void TearDown() override;
  // Runs the message; the answer is kept in response.
  int Call(const char* message);
  // The tokens of the client's errors, which are cleared.
  std::vector<std::string> Errors();

  FrontEndConfiguration configuration;
  ParserClass parser;
  FirmwareInterface firmware;
  STLibClientMgr clientManager;
  std::unique_ptr<VyrInstKess> kess;
  std::string response;
};
