// rewiring_test.cpp - demultiplexer rewiring of an analyzer port against a simulated device
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "kessport.h"
#include "recordinginfo.h"
#include "rigmodel/sequences/seqblockcheck.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/sequences/moduleinfo.h"
#include "sequencefixture.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"
#include "settingsdb/stsetting.h"

namespace {

using Strings = std::vector<std::string>;
using Handler = KessAdmTransActionHdlg;

constexpr unsigned kLength = 512;

// The bytes of one trace of a one-bit segment.
std::vector<unsigned char> TraceBytes(STSegment& segment, unsigned trace) {
  std::vector<unsigned char> bytes((segment.GetLength() + 7) / 8, 0);
  segment.GetByteStream().setPointer(STByteStream::kRead, trace * bytes.size());
  segment.GetByteStream().get(bytes.data(), bytes.size());
  return bytes;
}

// An analyzer module that takes part in every synchronised block.
class SynchronisingInfo : public RecordingInfo {
public:
  SynchronisingInfo() : RecordingInfo(kKindR2318a, "0199001", 0, 98) {}
  ExState CheckBlock(SeqBlockCheck& check, ConditionList&) override {
    check.takesPart[0] = check.mode != 0;
    return 0;
  }
};

// A sequence parser on a simulated device: each analyzer pin receives one trace of the
// port's segment "S" (arrives, traces from 1; 0 none). A terminal synchronises when the
// trace that the played segment expects at its position is the one arriving at its pin.
class DeviceParser : public SequenceParser {
public:
  std::map<std::string, unsigned> arrives;
  bool online = true;
  int runs = 0;
  Strings played;  // the port's segment of every detect run

protected:
  ExState ReadFirstModuleInfo(DstringList& info, ConditionList&) override {
    info.append("CLK1");
    info.append("R2350B");
    info.append(online ? "vxi" : "offline");
    return 0;
  }
  ExState WaitForSynchronisation(const Dstring&, ConditionList&) override {
    ++runs;
    return 0;
  }
  ExState FetchErrorCounts(unsigned port, const Dstring&, Dstring& answer,
                           ConditionList& conditions) override {
    Dstring sequence, events;
    GetSequenceAndEvents(sequence, events);
    const std::string text = sequence.c_str();
    const std::size_t at = text.find("SYNC,") + 6;
    const std::string name = text.substr(at, text.find_first_of("'\"", at) - at);
    played.push_back(name);
    KESS_DBInterface* database = Handler::GetDbInterface();
    STSegment* segment = nullptr;
    STSegment* original = nullptr;
    if (database->LookForObject(name.c_str(), Handler::GetSettingName(), segment) == 0 ||
        database->LookForObject("S", Handler::GetSettingName(), original) == 0)
      return 2;
    const KessPort* target = Handler::GetSchemeHandler()->PortAt(0, port);
    std::string counts;
    for (unsigned x = 1; x <= target->GetTerminalCount(); ++x) {
      Dstring pin;
      target->GetTerminalPin(x, pin, conditions);
      const unsigned trace = arrives[pin.c_str()];
      const bool synchronised =
          trace != 0 && TraceBytes(*segment, x - 1) == TraceBytes(*original, trace - 1);
      counts += std::string(x > 1 ? "," : "") + (synchronised ? "1" : "0") + ",0";
    }
    answer = counts.c_str();
    database->PassBack(reinterpret_cast<STItem*>(segment));
    database->PassBack(reinterpret_cast<STItem*>(original));
    return 0;
  }
};

// The demo analyzer's connectors (with their receive delay sweep) on one analyzer port, a segment "S" of two traces in
// the setting, a sequence that synchronises on it, and rewiring set up for one stage of two
// outputs. The device delivers trace 1 on the second connector and trace 2 on the first.
class RewiringTest : public SequenceFixture {
protected:
  void SetUp() override {
    SequenceFixture::SetUp();
    FitDemoPins();
    Answer(std::string(":_GEN:DIAG:PROP:STR \"KESS_REC_MODE\",\"") +
           parser->SyncAnalyzerPin().c_str() + "\",\"ECO\"");
    for (const std::string& pin : pins)
      Answer(":_GEN:DIAG:PROP:STR \"PRODNO\",\"" + pin + "\",\"R2319A\";"
             ":_GEN:DIAG:PROP:UNS \"CONNTYPE\",\"" + pin + "\",1;"
             ":_GEN:DIAG:PROP:UNS \"REC_DEL_SWEEP_AVA\",\"" + pin + "\",1");
    Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\"," + std::to_string(pins.size()));
    ConnectInPinOrder();
    StoreSegment("S", std::vector<unsigned char>(kTraceBytes, kTraceBytes + pins.size()));
    Answer(":_GEN:SGEN:PDAT1:DMUX:STAG 1;:_GEN:SGEN:PDAT1:DMUX:STAG1:OUT 2");
    Answer(":_GEN:SGEN:GLOB:SYNC:REW ON");
    Answer(":_GEN:SGEN:GLOB:SEQ " + kUserText);
    device.arrives = {{"0103001", 2}, {"0103002", 1}};
  }
  // A one-bit memory segment of one trace per byte given: kLength pseudo-random vectors
  // seeded by the byte, so that equal bytes give equal traces and no detect word repeats.
  static void StoreSegment(const char* name, std::vector<unsigned char> traceBytes,
                           int semantic = 1) {
    KESS_DBInterface* database = Handler::GetDbInterface();
    STSegment* segment = nullptr;
    ASSERT_NE(database->GetObject(name, Handler::GetSettingName(), segment, 1, 0), 0);
    segment->SetWidth(static_cast<unsigned>(traceBytes.size()));
    segment->SetLength(kLength);
    segment->SetCoding(STCString(SegCoding01));
    segment->SetSemantic(semantic);
    SegSetType(segment, semantic == 1 ? SegTypeMemory : SegTypePrbs);
    if (semantic != 1) {
      segment->SetParameter(SegPolynomS, STCString("('2^7-1')"));
      segment->SetParameter(SegPRxSTypeS, STCString("(PURE)"));
    }
    for (unsigned char byte : traceBytes) {
      std::vector<unsigned char> trace(kLength / 8, 0);
      unsigned state = (byte * 0x0101u) ^ 0x5555u;
      for (unsigned char& out : trace)
        for (int bit = 0; bit < 8; ++bit) {
          state = (state >> 1) ^ ((state & 1u) != 0 ? 0xB400u : 0u);
          out = static_cast<unsigned char>((out << 1) | (state & 1u));
        }
      segment->GetByteStream().put(trace.data(), trace.size());
    }
    ConditionList conditions;
    ASSERT_EQ(database->SaveObject(segment, conditions), 0);
    database->PassBack(reinterpret_cast<STItem*>(segment));
  }
  // Terminal t on the t-th analyzer connector.
  void ConnectInPinOrder() {
    Answer(":_GEN:SGEN:CONN:PDAT1:REM");
    for (unsigned t = 1; t <= pins.size(); ++t)
      Answer(":_GEN:SGEN:CONN:PDAT1:TERM" + std::to_string(t) + " (@" + pins[t - 1] + ")");
    ASSERT_EQ(Pins(), pins);
  }
  static bool Stored(const char* name) {
    return Handler::GetDbInterface()->ObjectExists(name, Handler::GetSettingName(), 1) != 0;
  }
  // The instrument's rewiring settings and texts handed to the device's parser, which then
  // rewires.
  ExState Rewire(Strings& tokens) {
    ConditionList conditions;
    STSetting* setting = nullptr;
    KESS_DBInterface* database = Handler::GetDbInterface();
    EXPECT_NE(database->GetObject("REWIRE_COPY", setting, 1), 0);
    EXPECT_LT(parser->StoreToSetting(setting, conditions), 2);
    EXPECT_LT(device.BuildModuleSets(conditions), 2);
    device.AppendModuleSet().Append(std::make_unique<SynchronisingInfo>());
    EXPECT_LT(device.RecallFromSetting("_GEN", setting, conditions), 2)
        << testing::PrintToString(Tokens(conditions));
    database->PassBack(reinterpret_cast<STItem*>(setting));
    conditions.length(0);
    const ExState state = device.Rewire(conditions);
    tokens = Tokens(conditions);
    return state;
  }
  static Strings Pins() {
    const KessPort* port = Handler::GetSchemeHandler()->PortAt(0, 1);
    Strings pins;
    ConditionList conditions;
    for (unsigned t = 1; t <= port->GetTerminalCount(); ++t) {
      Dstring pin;
      port->GetTerminalPin(t, pin, conditions);
      pins.push_back(pin.c_str());
    }
    return pins;
  }

  static constexpr unsigned char kTraceBytes[] = {0xF0, 0x0F, 0xCC, 0x36};
  Strings pins = {"0103001", "0103002"};  // of the port's terminals, in pin order
  const std::string kUserText = "(3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,512,0,'00',SYNC,'S',0,0)))";
  DeviceParser device;
};

TEST_F(RewiringTest, EachModeFindsTheOrderAndPutsTheUsersTextBack) {
  for (const char* mode : {"TRO", "TDET", "AUTO"}) {
    Answer(std::string(":_GEN:SGEN:GLOB:SYNC:RMOD ") + mode);
    for (const char* check : {"OFF", "ON"}) {
      Answer(std::string(":_GEN:SGEN:GLOB:SYNC:RCH ") + check);
      ConnectInPinOrder();
      Strings tokens;
      EXPECT_EQ(Rewire(tokens), 0) << mode << " " << check;
      EXPECT_EQ(tokens, Strings{}) << mode << " " << check;
      EXPECT_EQ(Pins(), (Strings{"0103002", "0103001"})) << mode << " " << check;
      Dstring sequence, events;
      device.GetSequenceAndEvents(sequence, events);
      EXPECT_EQ(std::string(sequence.c_str()), kUserText);
      EXPECT_NE(Handler::IsSequenceChanged(), 0);
      EXPECT_TRUE(device.RewiringInProgress());
      EXPECT_FALSE(Stored("S1")) << "the working copy is gone";
    }
  }
}

TEST_F(RewiringTest, TraceDetectionPlaysAWorkingCopyUnderTheFirstFreeName) {
  Answer(":_GEN:SGEN:GLOB:SYNC:RMOD TDET");
  StoreSegment("S1", {0x00, 0x00});
  Strings tokens;
  EXPECT_EQ(Rewire(tokens), 0);
  EXPECT_EQ(tokens, Strings{});
  ASSERT_FALSE(device.played.empty());
  EXPECT_EQ(device.played.front(), "S2");
  EXPECT_TRUE(Stored("S1"));
  EXPECT_FALSE(Stored("S2"));
  EXPECT_EQ(Pins(), (Strings{"0103002", "0103001"}));
}

TEST_F(RewiringTest, WorkingCopyNamesAreTriedAThousandTimes) {
  Answer(":_GEN:SGEN:GLOB:SYNC:RMOD TDET");
  KESS_DBInterface* database = Handler::GetDbInterface();
  ConditionList conditions;
  ASSERT_EQ(database->BeginChanges(conditions), 0);
  STSegment* segment = nullptr;
  ASSERT_NE(database->GetObject("S", Handler::GetSettingName(), segment, 1, 0), 0);
  for (unsigned n = 1; n <= 1000; ++n)
    ASSERT_EQ(database->SaveObjectAs(("S" + std::to_string(n)).c_str(), Handler::GetSettingName(),
                                     segment, conditions, 1),
              0);
  database->PassBack(reinterpret_cast<STItem*>(segment));
  ASSERT_EQ(database->CommitChanges(conditions), 0);
  Strings tokens;
  EXPECT_EQ(Rewire(tokens), 2);
  EXPECT_EQ(tokens, Strings{"REWIRING_WORKING_COPY_NOT_SAVED"});
  EXPECT_EQ(device.runs, 0);
  EXPECT_TRUE(Stored("S1000"));
}

TEST_F(RewiringTest, FailuresPerModeAndCheck) {
  const struct {
    const char* mode;
    const char* check;
    std::map<std::string, unsigned> arrives;
    std::vector<unsigned char> traces;
    ExState state;
    Strings tokens;
  } cases[] = {
      // Nothing arrives: no trace is found, no order synchronises.
      {"AUTO", "ON", {}, {0xF0, 0x0F}, 2,
       {"REWIRING_TRACE_DETECT_SEARCHED_TRACE_NOT_FOUND", "REWIRING_ROUNDTRIP_TERMINAL_FAILED",
        "REWIRING_AUTOMATIC_FAILED"}},
      {"AUTO", "OFF", {}, {0xF0, 0x0F}, 0, {}},
      {"TDET", "ON", {}, {0xF0, 0x0F}, 2, {"REWIRING_TRACE_DETECT_SEARCHED_TRACE_NOT_FOUND"}},
      {"TRO", "ON", {}, {0xF0, 0x0F}, 2, {"REWIRING_ROUNDTRIP_TERMINAL_FAILED"}},
      {"TRO", "OFF", {}, {0xF0, 0x0F}, 0, {}},
      // Two equal traces cannot be told apart; the automatic mode without the check goes on
      // with the round trip in silence.
      {"TDET", "OFF", {{"0103001", 2}, {"0103002", 1}}, {0x5A, 0x5A}, 2,
       {"REWIRING_TRACE_DETECT_TRACES_NOT_UNIQUE"}},
      {"AUTO", "OFF", {{"0103001", 2}, {"0103002", 1}}, {0x5A, 0x5A}, 0, {}},
  };
  for (const auto& c : cases) {
    Answer(std::string(":_GEN:SGEN:GLOB:SYNC:RMOD ") + c.mode);
    Answer(std::string(":_GEN:SGEN:GLOB:SYNC:RCH ") + c.check);
    StoreSegment("S", c.traces);
    device.arrives = c.arrives;
    device.runs = 0;
    Strings tokens;
    EXPECT_EQ(Rewire(tokens), c.state) << c.mode << " " << c.check;
    EXPECT_EQ(tokens, c.tokens) << c.mode << " " << c.check;
    EXPECT_FALSE(Stored("S1"));
    Dstring sequence, events;
    device.GetSequenceAndEvents(sequence, events);
    EXPECT_EQ(std::string(sequence.c_str()), kUserText) << "the user's text back";
  }
  device.runs = 0;
  Answer(":_GEN:SGEN:GLOB:SYNC:RMOD AUTO;:_GEN:SGEN:GLOB:SYNC:RCH OFF");
  Strings tokens;
  Rewire(tokens);
  EXPECT_GT(device.runs, 0) << "equal traces: the round trip ran";
  ConditionList conditions;
  StoreSegment("S", {0x5A, 0x5A});
  Answer(":_GEN:SGEN:GLOB:SYNC:RMOD TDET");
  Rewire(tokens);
  EXPECT_EQ(tokens, Strings{"REWIRING_TRACE_DETECT_TRACES_NOT_UNIQUE"});
}

TEST_F(RewiringTest, StructureAndPortRefusals) {
  Strings tokens;
  Answer(":_GEN:SGEN:PDAT1:DMUX:STAG1:OUT 4");
  EXPECT_EQ(Rewire(tokens), 2) << "the port's refusal is the worst state";
  EXPECT_EQ(tokens, Strings{"REWIRING_DEMUX_STRUCTURE_DISSENTS_PORTWIDTH"});
  Answer(":_GEN:SGEN:PDAT1:DMUX:STAG 2");
  EXPECT_EQ(Rewire(tokens), 2);
  EXPECT_EQ(tokens, Strings{"REWIRING_DEMUX_OUTPUTS_NOT_DEFINED"});
  Answer(":_GEN:SGEN:PDAT1:DMUX:STAG 1;:_GEN:SGEN:PDAT1:DMUX:STAG1:OUT 2");
  Answer(":_GEN:SGEN:CONN:PDAT1:REM");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0103001)");
  EXPECT_EQ(Rewire(tokens), 2);
  EXPECT_EQ(tokens, Strings{"REWIRING_NEED_ALL_TERMINALS_CONNECTED"});
  // With the analyzer port gone, no port is left to rewire.
  Answer(":_GEN:SGEN:PDAT1:DEL;:_GEN:SGEN:PDAT:APP \"INPUT_PORT\",2");
  EXPECT_EQ(Rewire(tokens), 2);
  EXPECT_EQ(tokens, Strings{"REWIRING_NEED_AT_LEAST_ONE_OUTPUT_PORT"});
  EXPECT_EQ(device.runs, 0);
}

TEST_F(RewiringTest, NothingToRewire) {
  Strings tokens;
  device.online = false;
  EXPECT_EQ(Rewire(tokens), 0);
  device.online = true;
  StoreSegment("S", {0xF0, 0x0F}, 2);
  EXPECT_EQ(Rewire(tokens), 0) << "a segment that is no pattern data";
  StoreSegment("S", {0xF0, 0x0F});
  Answer(":_GEN:SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,512,0,'00',(),'S',0,0)))");
  EXPECT_EQ(Rewire(tokens), 0) << "no SYNC block";
  EXPECT_EQ(tokens, Strings{});
  EXPECT_EQ(device.runs, 0);
  EXPECT_EQ(Pins(), (Strings{"0103001", "0103002"}));
}

// Ports wider than the rewiring tables are refused before anything is filled, even when the
// stages multiply to their width.
TEST_F(RewiringTest, PortsWiderThanTheTablesAreRefused) {
  Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",200");
  Answer(":_GEN:SGEN:PDAT1:DMUX:STAG 2;:_GEN:SGEN:PDAT1:DMUX:STAG1:OUT 2;"
         ":_GEN:SGEN:PDAT1:DMUX:STAG2:OUT 100");
  Strings tokens;
  Rewire(tokens);
  DstringList names;
  names.append("S");
  names.append("S");
  for (bool roundTrip : {true, false}) {
    ConditionList conditions;
    bool success = true;
    const ExState state = roundTrip ? device.RewireRoundTrip(2, names, kLength, success, conditions)
                                    : device.RewireTraceDetect(2, names, kLength, success, conditions);
    EXPECT_EQ(state, 2);
    EXPECT_FALSE(success);
    EXPECT_EQ(Tokens(conditions), Strings{"REWIRING_DEMUX_STRUCTURE_DISSENTS_PORTWIDTH"});
    ASSERT_EQ(conditions.length(), 1u);
    EXPECT_EQ(std::string(conditions[0].message.c_str()),
              "The demultiplexer stages deliver 200 lines, port 2 has 200 terminals");
  }
  EXPECT_EQ(device.runs, 0);
}

// The demo system with a second analyzer: four receivers behind a tree of two stages of two
// outputs. Every order the tree allows is found by both methods.
class RewiringTreeTest : public RewiringTest {
protected:
  RewiringTreeTest() {
    pins = {"0103001", "0103002", "0104001", "0104002"};
  }
  std::string DemoDescription(const char* file) const override {
    std::string text = RewiringTest::DemoDescription(file);
    if (std::string(file) == "vyrsys.txt") {
      const std::string last = "ANA1";
      return text.replace(text.rfind(last), last.size(), "ANA1 ANA2");
    }
    return text + "INSTRUMENT ANA2 = R2318A { CONNECT offline { FRONTENDS_offline = { R2319A, "
                  "R2319A } } }\n";
  }
};

TEST_F(RewiringTreeTest, EveryOrderOfTheTreeIsFound) {
  Answer(":_GEN:SGEN:PDAT1:DMUX:STAG 2;:_GEN:SGEN:PDAT1:DMUX:STAG1:OUT 2;"
         ":_GEN:SGEN:PDAT1:DMUX:STAG2:OUT 2;:_GEN:SGEN:GLOB:SYNC:RCH ON");
  const unsigned outputs[] = {2, 2};
  SequenceParser::Selection selection;
  ConditionList conditions;
  ASSERT_EQ(SequenceParser::InitSelection(outputs, 2, 4, selection, conditions), 0);
  while (SequenceParser::AdvanceSelection(selection)) {
    std::vector<unsigned> positions;
    ASSERT_EQ(SequenceParser::RouteTerminals(selection, 4, positions, conditions), 0);
    // Trace t reaches the connector at the position the tree routes it to.
    Strings expected;
    device.arrives.clear();
    for (unsigned t = 1; t <= 4; ++t) {
      const std::string& pin = pins[positions[t - 1] - 1];
      device.arrives[pin] = t;
      expected.push_back(pin);
    }
    for (const char* mode : {"TDET", "TRO"}) {
      Answer(std::string(":_GEN:SGEN:GLOB:SYNC:RMOD ") + mode);
      ConnectInPinOrder();
      Strings tokens;
      EXPECT_EQ(Rewire(tokens), 0) << mode << " " << testing::PrintToString(expected);
      EXPECT_EQ(tokens, Strings{}) << mode << " " << testing::PrintToString(expected);
      EXPECT_EQ(Pins(), expected) << mode;
      EXPECT_FALSE(Stored("S1"));
    }
  }
}

}  // namespace
