// sequencefixture.h - test helper: the demo system with its sequence parser at hand
#pragma once

#include <string>
#include <vector>

#include "../demomodelfixture.h"

class Dstring;
class SequenceParser;

// The demo system behind _GEN (a central clock module, a generator and an analyzer that can
// synchronise) with its sequence parser, reached once a command made the context current.
class SequenceFixture : public DemoModelFixture {
protected:
  void SetUp() override;
  // The first token of a refused message.
  std::string FirstRefusal(const std::string& message);
  // Writes a firmware property in a transaction of the handle's session.
  static void Commit(const char* property, const Dstring& signal, unsigned long value);

  SequenceParser* parser = nullptr;
};
