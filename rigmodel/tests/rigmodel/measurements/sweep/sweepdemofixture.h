// sweepdemofixture.h - test helper: sweep measurements on the demo's analyzer input
#pragma once

#include <memory>
#include <string>

#include "../../demomodelfixture.h"
#include "../../scriptedanswers.h"

// The demo system behind _GEN with data port 1 "RX", an output port whose terminal 1 is the
// analyzer input 0103001 in single-ended mode.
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

// The same, with an analyzer eye diagram stream that answers what the test scripts
// (ScriptAnswer of "EYE_DIAGRAM_DATA_STREAM" for the pin).
class ScriptedStreamFixture : public SweepDemoFixture {
protected:
  void SetUp() override {
    standIn_ = std::make_unique<ScriptedFactory>("RdPropEyeDiagramDataStream");
    SweepDemoFixture::SetUp();
  }
  void TearDown() override {
    SweepDemoFixture::TearDown();
    standIn_.reset();
  }

private:
  std::unique_ptr<ScriptedFactory> standIn_;
};
