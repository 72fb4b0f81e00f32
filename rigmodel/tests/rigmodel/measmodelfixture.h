// measmodelfixture.h - test helper: the model on the offline demonstration system with MEAS
#pragma once

#include <string>
#include <vector>

#include "modelfixture.h"
#include "measurements/scriptedmeasurement.h"

// The demonstration system DEMO, an instrument handle on it for the client and the scripted
// measurement kind under every kind's op code.
class MeasModelTest : public ModelFixture {
protected:
  static constexpr int kOther = kClient + 1;

  void SetUp() override;

  // HANDle:CREate? of an instrument handle on DEMO for the client; its name.
  std::string CreateHandle(const char* name, int client = kClient);
  // MEAS:BER:CREate? on the client's handle: the measurement handle, or -1.
  int CreateMeasurement(int client = kClient);
  // MEAS:SYSTem:ERRor? until "No error": the tokens.
  std::vector<std::string> MeasErrors(int client = kClient) { return ErrorTokens("MEAS", client); }
  // The answer of a query, or "failed <status>".
  std::string Ask(const std::string& query, int client = kClient);

  std::string handle;  // the client's instrument handle on DEMO
  ScopedScriptedKind kind;
};
