// demohandlefixture.h - test helper: the demo instrument with one handle and analyzer pins
#pragma once

#include <initializer_list>
#include <string>

#include "modelfixture.h"

// The offline demo system DEMO with the handle _GEN; commands are written without the handle.
class DemoHandleFixture : public ModelFixture {
protected:
  void SetUp() override;

  // The answer of the command under _GEN, or "status N: tokens" when it failed.
  std::string Ask(const std::string& query);
  // The offline modules carry no front ends: the pins become analyzer inputs.
  void FitAnalyzerPins(std::initializer_list<const char*> pins);
  // The receive mode of the analyzer module of 0103001 (one for the whole module).
  void Mode(const char* mode);
};
