// compileconnectors_test.cpp - a compile marks the measured connectors and the error-event sources
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hwengine/exportednames.h"
#include "infofixture.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/sequences/datasequencergeneration.h"
#include "rigmodel/sequences/generatorinfos.h"
#include "rigmodel/sequences/seqeventtable.h"

namespace {

using Numbers = std::vector<double>;

constexpr int kErrorLineMode = 3;

// Data port 1 "RX" of three terminals on the demo's analyzer: T1 on input 0103001, T2 open,
// T3 on 0103002, each input in a front end of its own (one generator each). Both inputs
// record in ECAP, so an error signal can be used.
class CompileConnectorsTest : public InfoFixture {
protected:
  void SetUp() override {
    InfoFixture::SetUp();
    RebuildWithEcapInputs({1, 1, 1, 1});
    Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",3,\"RX\"");
    Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0103001)");
    Answer(":_GEN:SGEN:CONN:PDAT1:TERM3 (@0103002)");
  }
  // A block of the port's pause in the endless loop; the text marks the sequence changed.
  void SetSequence() {
    Answer(":_GEN:SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',(),PAUSE,0,0)))");
  }
  GeneratorHostingInfo& Analyzer() {
    return dynamic_cast<GeneratorHostingInfo&>(parser->ModuleSet(0).At(2));
  }
  // How many feedback lines of the analyzer generator g follow an error signal.
  int ErrorLines(unsigned g) {
    int lines = 0;
    for (int line = 0; line < SeqEventTable::kEntries; ++line)
      lines += Analyzer().Generator(g).FeedbackLineMode(line) == kErrorLineMode;
    return lines;
  }
};

// Parameters that wait for the download reach the receivers the compile marked measured: the
// inputs of the involved terminals. Each case numbers its points so a stale write shows.
TEST_F(CompileConnectorsTest, TheCompileMarksTheConnectorsOfInvolvedTerminalsMeasured) {
  const struct {
    int involved1, involved3;
    bool measured1, measured2;
  } cases[] = {
      {1, 0, true, false},
      {0, 1, false, true},
      {1, 1, true, true},
      {0, 0, false, false},
  };
  int number = 100;
  for (const auto& c : cases) {
    ++number;
    Answer(":_GEN:MEAS:PDAT1:TERM1:INV " + std::to_string(c.involved1) +
           ";:_GEN:MEAS:PDAT1:TERM3:INV " + std::to_string(c.involved3));
    SetSequence();
    Answer(":_GEN:MEAS:PAR (9," + std::to_string(number) + ",2.5,3.5,4.5,5,6,7,8,9,10,11,12)");
    Answer(":_GEN:SGEN:GLOB:SEQ:FORC HARD");
    const Numbers points{2.5, 3.5, 4.5, static_cast<double>(number), 11, 12};
    EXPECT_EQ(ReadCommittedItems(prName_NPointParams, "0103001") == points, c.measured1)
        << c.involved1 << c.involved3;
    EXPECT_EQ(ReadCommittedItems(prName_NPointParams, "0103002") == points, c.measured2)
        << c.involved1 << c.involved3;
  }
}

// An error event on one port makes the generators of that port's connectors drive the event's
// feedback line from the error signal; an event on another port or none leaves them alone.
TEST_F(CompileConnectorsTest, AnErrorEventOnAPortMakesItsConnectorsGeneratorsTheSource) {
  Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"RX2\"");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM3:REM");
  Answer(":_GEN:SGEN:CONN:PDAT2:TERM1 (@0103002)");
  const struct {
    const char* word;
    int lines[2];  // error lines of the generators of 0103001 (port 1) and 0103002 (port 2)
  } cases[] = {
      {"IGNORE", {0, 0}},
      {"ERROR1", {1, 0}},
      {"NOERROR1", {1, 0}},
      {"ERROR2", {0, 1}},
  };
  for (const auto& c : cases) {
    std::string events = "(3.0,(A,1,(('1','xxxxxxxx','xx'," + std::string(c.word) + ")))";
    for (int e = 2; e <= 10; ++e) events += ",(,0,(('x','xxxxxxxx','xx',IGNORE)))";
    Answer(":_GEN:SGEN:GLOB:SEQ:EVEN " + events + ")");
    Answer(":_GEN:SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,0,'00',(),PAUSE,0,0,"
           "PAUSE,0,0)))");
    Answer(":_GEN:SGEN:GLOB:SEQ:FORC HARD");
    EXPECT_EQ(ErrorLines(0), c.lines[0]) << c.word;
    EXPECT_EQ(ErrorLines(1), c.lines[1]) << c.word;
  }
}

// In the wave receive mode the connector whose waveform is sampled feeds back like a used
// one: with T3 open only 0103001 is used, and the wave pin adds its own connector. Another
// receive mode, without a SYNC block, leaves the feedback as it was.
TEST_F(CompileConnectorsTest, TheWaveConnectorOfTheWaveModeFeedsBack) {
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM3:REM");
  RebuildWithEcapInputs({1, 1, 2, 2});
  const struct {
    const char* mode;
    const char* wavePin;
    double feedback1, feedback2;
  } cases[] = {
      {"ECAP", "0103002", 7, 7},
      {"WAV", "0103002", 1, 1},
      {"WAV", "0103001", 1, 0},
  };
  for (const auto& c : cases) {
    Answer(":_GEN:DIAG:PROP:UNS \"REC_FB\",\"0103001\",7;:_GEN:DIAG:PROP:UNS \"REC_FB\",\"0103002\",7");
    Answer(std::string(":_GEN:DIAG:PROP:TABL \"KESS_REC_WAVE_PARS\",\"0103001\",(\"(@") + c.wavePin +
           ")\",-0.1,0.1,1,4,1,1)");
    Answer(std::string(":_GEN:DIAG:PROP:STR \"KESS_REC_MODE\",\"0103001\",\"") + c.mode + "\"");
    // The wave mode samples where the one block with the measurement start is.
    Answer(":_GEN:SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,1,'00',(),PAUSE,0,0)))");
    Answer(":_GEN:SGEN:GLOB:SEQ:FORC HARD");
    EXPECT_EQ(ReadCommittedItems(prNameR2322_KESS_REC_FB, "0103001"), Numbers{c.feedback1})
        << c.mode << " " << c.wavePin;
    EXPECT_EQ(ReadCommittedItems(prNameR2322_KESS_REC_FB, "0103002"), Numbers{c.feedback2})
        << c.mode << " " << c.wavePin;
  }
}

}  // namespace
