// demohandlefixture.h - test helper: the demo instrument's handle with analyzer pins and modes
#pragma once

#include <initializer_list>
#include <string>

#include "demomodelfixture.h"

// The demo system behind the handle _GEN; commands are written without the handle, and a
// refusal is part of the answer.
class DemoHandleFixture : public DemoModelFixture {
protected:
  // The answer of the command under _GEN, or "status N: tokens" when it failed.
  std::string Ask(const std::string& query);
  // The offline modules carry no front ends: the pins become analyzer inputs.
  void FitAnalyzerPins(std::initializer_list<const char*> pins);
  // The receive mode of the analyzer module of 0103001 (one for the whole module).
  void Mode(const char* mode);
};
