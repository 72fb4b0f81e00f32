// sweepdemofixture.h - test helper: sweep measurements on the demo's analyzer input
#pragma once

#include <string>

#include "demomodelfixture.h"

// The demo system behind _GEN with data port 1 "RX", an output port whose terminal 1 is the
// analyzer input 0103001 in single-ended mode; the analyzer's eye diagram stream answers as an offline module does
// unless a test scripts it.
class SweepDemoFixture : public DemoModelFixture {
protected:
  void SetUp() override;
  void TearDown() override;

  // MEAS:<kind>:CREate? _GEN: the measurement's number, or -1.
  int Create(const char* kind);
  // The answer of a MEAS message, or "status N: tokens" when it failed.
  std::string Meas(const std::string& message);
  // A MEAS message that must succeed.
  void MeasOk(const std::string& message);
  // MEAS:SYSTem:ERRor? once: the entry's text.
  std::string NextMeasError() { return NextError("MEAS"); }
};
