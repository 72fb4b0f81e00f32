// sweepdemofixture.cpp - test helper: sweep measurements on the demo's analyzer input
#include "sweepdemofixture.h"

#include <gtest/gtest.h>

#include "../../scriptedanswers.h"

void SweepDemoFixture::SetUp() {
  ClearScriptedAnswers();
  DemoModelFixture::SetUp();
  FitDemoPins();
  Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"RX\"");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0103001)");
  // An eye needs a single-ended input.
  Answer(":_GEN:SGEN:PDAT1:TERM1:INP:MODE SNOR");
}

void SweepDemoFixture::TearDown() {
  DemoModelFixture::TearDown();
  ClearScriptedAnswers();
}

int SweepDemoFixture::Create(const char* kind) {
  const std::string message = std::string("MEAS:") + kind + ":CRE? _GEN";
  return Run(message.c_str()) == 0 ? std::stoi(answer) : -1;
}

std::string SweepDemoFixture::Meas(const std::string& message) {
  const int status = Run(message.c_str());
  if (status == 0) return answer;
  std::string refusal = "status " + std::to_string(status) + ":";
  for (const std::string& token : ErrorTokens("MEAS")) refusal += " " + token;
  return refusal;
}

void SweepDemoFixture::MeasOk(const std::string& message) { EXPECT_EQ(Meas(message), "") << message; }
