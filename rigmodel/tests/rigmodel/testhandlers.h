// testhandlers.h - test doubles of the handlers that plug into the transaction framework
#pragma once

#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequenceparser.h"

// A handler of Base whose commands and items do nothing.
template <class Base>
class Quiet : public Base {
public:
  ExState ExecuteItem(TransActionItem*, ConditionList&) override { return 0; }
  ExState CheckItem(TransActionItem*, ConditionList&) override { return 0; }
  ExState SetCommand(int, int, DataParcel&, DataParcel&, ConditionList&) override { return 0; }
  ExState QueryCommand(int, int, DataParcel&, DataParcel&, DataParcel&,
                       ConditionList&) override {
    return 0;
  }
};

// The configuration of the demonstration system: clock group 1 with the clock module CLK1
// and the data modules GEN1 and ANA1 of four connectors each.
class DemoConfiguration : public Quiet<KessConfiguration> {
public:
  DemoConfiguration();

  unsigned GetEntryCount() const override { return 1; }
  unsigned GetEntryData(unsigned) const override { return 3; }
  unsigned GetConnectorCount(unsigned, unsigned module) const override;
  Dstring GetModuleTypeText(unsigned, unsigned module) const override;
  Dstring& GetEntryString(unsigned, unsigned index) override;
  unsigned GetSignalCount(unsigned) const override {
    return static_cast<unsigned>(signals_.size());
  }
  const Dstring* GetConnectorName(unsigned, unsigned module, unsigned connector) override;

  void SetMuxSignals(const Dstring& mux, const Dstring& demux) {
    muxSignal_ = mux;
    demuxSignal_ = demux;
  }

  // A clock module without its calibration input.
  void DropLastSignal() { signals_.pop_back(); }

  std::vector<Dstring> moduleTypes{"R2350B", "R2318A", "R2318A"};

private:
  std::vector<Dstring> signals_;
  std::vector<Dstring> pins_;  // of GEN1, then ANA1
};

// A scheme that records the terminals it was told to clear and the ports, connections and
// pin lists of the default port setups ("append INPUT_PORT R2313_MUX 16",
// "connect 1.3 0102001", "record 1.1 0102001,0102002", "delete all").
class RecordingScheme : public Quiet<KessSchemeGeneral> {
public:
  ExState ClearTerminalPin(int listIndex, int port, int terminal, ConditionList&) override;
  ExState AppendPort(int kind, const Dstring& type, const Dstring& name, unsigned terminals,
                     int species, ConditionList& conditions) override;
  unsigned GetPortCount(int listIndex) const override { return ports[listIndex]; }
  ExState ConnectTerminal(int listIndex, unsigned port, const Dstring& handle, const Dstring& pin,
                          unsigned terminal, ConditionList& conditions) override;
  ExState RecordPinList(const ChanList& pins, int listIndex, unsigned port,
                        unsigned firstTerminal, ConditionList& conditions) override;
  ExState DeleteAllPorts(ConditionList& conditions) override;

  std::vector<std::string> cleared;  // "kind,port,terminal"
  std::vector<std::string> log;
  unsigned ports[2] = {0, 0};  // data ports, pulse ports
};

// A sequence parser whose run preparation answers what the test sets.
class ScriptedSequenceParser : public Quiet<SequenceParser> {
public:
  ExState PrepareRun(ConditionList& conditions) override;
  ExState SetSequenceText(const Dstring& text, ConditionList&) override {
    sequence = text;
    return 0;
  }
  // The port hooks log "add <port>" and "remove <port>".
  ExState AddPortToSequence(unsigned port, ConditionList&) override;
  ExState RemovePortFromSequence(TransActionItem* item, ConditionList&) override;

  ExState answer = 0;
  int preparations = 0;
  Dstring sequence;
  std::vector<std::string> portHooks;
};

// Sub codes of the test handler's commands.
enum TestSubCode : int {
  kHighLevel = 14,    // [:CGRoup<n>]:MODule<n>:CONNector<n>:HIL <float>
  kLowLevel = 15,     // ...:LOL <float>
  kPeriod = 50,       // :SYSTem:PERiod <double>, at the clock module
  kRefuse = 60,       // :REFuse: refused by its check
  kFail = 61,         // :FAIL: refused when it executes
  kContinuous = 62,   // :CONTinuous <0|1>: start or stop continuous running, queued nothing
  kRestricted = 63,   // :RESTricted: not while the system runs
  kPause = 64,        // :PAUSe: the system stops while the items execute
  kDetect = 65,       // :DETect: choose the reference range of the clock input
  kMeasure = 66,      // :MEASure: the system clock from the clock input
  kAfterFailure = 67  // :SERious: refused without a condition in its check
};
constexpr int kTestOpCode = 25;
// Configuration commands that give the input clock (the clock step reads them).
constexpr int kConfigurationOpCode = 28;
constexpr int kInputFrequency = 13;  // :INPut:FREQuency <double>
constexpr int kInputPeriod = 12;     // :INPut:PERiod <double>

// The test application's handler: its commands set firmware properties of connectors and of
// the clock module and raise the context's requests; it records the items it ran.
class ConnectorHandler : public KessAdmTransActionHdlg {
public:
  ExState ExecuteItem(TransActionItem* item, ConditionList& conditions) override;
  ExState CheckItem(TransActionItem* item, ConditionList& conditions) override;
  ExState SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                     ConditionList& conditions) override;
  ExState QueryCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                       DataParcel& output, ConditionList& conditions) override;
  // HIL and LOL have the connector commands of their sub codes.
  int FindPropertyRow(const Dstring& property, int table, int kind,
                      const Dstring& suffix) const override;

  std::vector<std::string> log;  // "execute 14", "check 14"
  bool rowWithoutCommand = false;  // "DATA_MODE" gets a sub code that no command has
};
