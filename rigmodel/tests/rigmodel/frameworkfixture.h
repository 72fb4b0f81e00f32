// frameworkfixture.h - test helper: a test application of handlers on a described system
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "oneitemparcel.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "parser/parserapplication.h"
#include "parser/parserclass.h"
#include "registry/scopedregistryroot.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kesstransactionhdlg.h"
#include "testhandlers.h"

// The application behind the handle "_T", as the instrument application drives the
// framework: the first set command of a message begins the implicit transaction, every set
// command goes to the handler, completion ends the transaction and abort drops it; queries,
// VC and RC run at once. Its command tree holds the test handler's commands.
class TestApplication : public ParserApplication {
public:
  explicit TestApplication(ParserClass* parser) : ParserApplication(parser) {}

  ExState BuildTree(ConditionList& conditions);

  void ClientDied(int, const Dstring&) override {}
  void AppendErrors(int, ConditionList& list) override { errors.append(list); }
  ConditionList* ClientErrors(int) override { return &errors; }
  unsigned long GetAppData() override { return 0; }
  void SetAppData(unsigned long) override {}
  int BeginTransaction(int client) override;
  int CompleteTransaction(int client, const Dstring& handleName) override;
  void AbortTransaction(int client) override;
  int Set(int client, int flag, int opcode, int subcode, int mask, DataParcel& suffixValues,
          DataParcel& arguments) override;
  int Query(int client, int flag, int opcode, int subcode, int mask, DataParcel& suffixValues,
            DataParcel& arguments, DataParcel& output) override;
  int CallVC(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
             Dstring& text) override;
  int CallRC(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
             Dstring& text) override;
  int CallSR(int, int, int, int, DataParcel&, Dstring&) override { return 0; }
  int ReleaseHandle(int, const Dstring&, ConditionList&) override { return 0; }
  void ForgetHandle(int, const Dstring&) override {}
  void ReleaseLock(const Dstring&) override {}

  KessCommandContext context;
  KessTransActionHdlg transaction;
  ConnectorHandler handler;
  DemoConfiguration configuration;
  RecordingScheme scheme;
  ScriptedSequenceParser sequenceParser;
  ConditionList errors;
  int setCount = 0;

private:
  ExState Leaf(const char* parent, const char* keyword, const char* path, int opCode,
               int subCode, ParserClass::DataType type, bool query, ConditionList& conditions);
};

// A temporary directory with the description of system "DEMO" (a clock module and two data
// modules, offline unless the test describes them otherwise), the firmware with the system
// allocated and connected in one session, the data modules' connectors defined as signals
// "0102001" to "0103004", and the test application on it with its context current.
class FrameworkFixture : public ::testing::Test {
protected:
  static constexpr int kClient = 3;
  static const char* const kOfflineInstruments;

  FrameworkFixture();
  ~FrameworkFixture() override;

  // Describes, allocates and connects the system; false with the reason as a failure.
  bool Start(const char* instruments = kOfflineInstruments);
  // The same with the clock module CLK1 on the simulated module bus (VXI0, logical address 1),
  // where the test scripts what the module answers; the data modules stay offline.
  bool StartWithClockOnBus();
  // The word the bus clock module answers to every value read (command 400 or 401).
  void ClockAnswers(std::uint32_t word);
  // Runs a program message; the answer is kept in answer.
  int Run(const char* message);
  // Sets the properties in one firmware transaction of their own and commits them.
  ExState Commit(const char* property, const char* signal, const DataParcel& value);
  // The committed value of a property, or -1 when it cannot be read as a number.
  double Value(const char* property, const char* signal);
  Dstring Text(const char* property, const char* signal);
  // The tokens of the application's error list, which is then emptied.
  std::vector<std::string> ErrorTokens();
  std::vector<std::string> ConditionTokens() const { return Tokens(conditions); }

  registry::ScopedRegistryRoot registryRoot;
  bool biosChecksOff = false;
  std::string directory;
  FirmwareInterface firmware;
  unsigned short session = 0;
  ParserClass parser;
  TestApplication app{&parser};
  ConditionList conditions;
  std::string answer;
};
