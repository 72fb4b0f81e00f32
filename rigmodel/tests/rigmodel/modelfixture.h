// modelfixture.h - test helper: an instrument object connected to a model on description files
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registry/scopedregistryroot.h"
#include "rigmodel/vyrinstrument.h"

class FirmwareInterface;

// A temporary configuration directory (description files) and database directory, a fresh
// registry, and an instrument object connected to them. Each test describes its systems
// before Connect; the default is two systems SYS1 and SYS2 of one clock group each.
class ModelFixture : public ::testing::Test {
protected:
  static constexpr int kClient = 11;
  static const char* const kTwoSystems;
  static const char* const kTwoSystemsInstruments;

  ModelFixture();
  ~ModelFixture() override;

  void Describe(const std::string& systems, const std::string& instruments);
  // The offline demonstration system DEMO of the description files in the repository.
  void DescribeDemo();
  // Reads the described systems into the firmware, as the server does at its start.
  static ::testing::AssertionResult ReadSystems(FirmwareInterface& firmware);
  // ConnectToServer("") after describing the default systems when nothing was described.
  int Connect();
  // Runs message for client; the answer is kept in answer.
  int Run(const char* message, int client = kClient);
  // The client's next error-queue entry on handle, e.g. "0,\"No error\"".
  std::string NextError(const char* handle, int client = kClient);
  // Reads the client's queue on handle until "No error": the catalogue token of each entry.
  std::vector<std::string> ErrorTokens(const char* handle, int client = kClient);
  // The data module at the logical address of the simulated bus answers the reads the model
  // makes of it as a module does: its sequencer instruction list with the 16 zero words it
  // holds (read when the model starts) and its data memory of 1,048,576 words (read by every
  // compile).
  static void AnswerDataModuleReads(unsigned long address);
  // A serial tester module (S2346A or S2349A) at the logical address of the simulated bus,
  // identifying with its product and front end ("FE_S2346A_LUMI").
  static void AddIdentifiedSerialModule(unsigned long address, const std::string& product,
                                        const std::string& frontEnd);
  // The same, answering as a data module does too.
  static void AddSerialModule(unsigned long address, const std::string& product,
                              const std::string& frontEnd);

  registry::ScopedRegistryRoot registryRoot;
  // Made, and named in the environment, before the instrument reads its database directory.
  std::string directory = CreateModelDirectory();
  VyrInstrument instrument;
  std::string answer;

private:
  static std::string CreateModelDirectory();

  bool described_ = false;
};
