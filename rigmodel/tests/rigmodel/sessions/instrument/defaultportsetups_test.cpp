// defaultportsetups_test.cpp - the fixed ports of multiplexer and demultiplexer modules in use
#include <gtest/gtest.h>

#include "../../storerecallfixture.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/vyrinstkess.h"

namespace {

const Strings kGeneratorPins = {"GENERATOR1 Q", "GENERATOR1 ~Q", "GENERATOR2 Q", "GENERATOR2 ~Q"};
const Strings kAnalyzerPins = {"ANALYZER1 IN", "ANALYZER1 ~IN", "ANALYZER2 IN", "ANALYZER2 ~IN"};

// The modules of a multiplexer system: the clock module, the multiplexer, then the
// generators of the given front ends (each name once per module), listing count pins each
// (all four when count is 4).
std::vector<ModuleSpec> MuxModules(const Strings& frontEnds, unsigned lastCount = 4) {
  std::vector<ModuleSpec> modules = {{"CLK", "R2350B", "", {}},
                                     {"MUX", "R2313A", "", {"GENERATOR1 Q", "GENERATOR1 ~Q"}}};
  for (unsigned i = 0; i < frontEnds.size(); ++i) {
    Strings pins = kGeneratorPins;
    if (i + 1 == frontEnds.size()) pins.resize(lastCount);
    modules.push_back({"G" + std::to_string(i + 1), "R2318A", frontEnds[i], pins});
  }
  return modules;
}

std::vector<ModuleSpec> DemuxModules(unsigned lastCount) {
  std::vector<ModuleSpec> modules = {{"CLK", "R2350B", "", {}},
                                     {"DM", "R2317A", "", {"ANALYZER1 IN", "ANALYZER1 ~IN"}}};
  for (unsigned i = 0; i < 4; ++i) {
    Strings pins = kAnalyzerPins;
    if (i == 3) pins.resize(lastCount);
    modules.push_back({"A" + std::to_string(i + 1), "R2318A", "R2319A, R2319A", pins});
  }
  return modules;
}

// "01MM00K" of module index m (from 0) and connector k (from 1).
std::string SetupPin(unsigned m, unsigned k) {
  char text[8];
  std::snprintf(text, sizeof text, "01%02u%03u", m + 1, k);
  return text;
}

class DefaultSetupTest : public StoreRecallFixture {
protected:
  // Starts on the modules, then gives the module (index 1) the use case.
  void StartWith(const std::vector<ModuleSpec>& modules, const char* useCaseProperty,
                 unsigned long useCase) {
    Describe(modules);
    ASSERT_EQ(Start(), 0) << testing::PrintToString(Tokens(startConditions));
    for (const char* pin : {"0102001", "0102002"}) Commit(useCaseProperty, pin, Parcel(useCase));
    scheme.log.clear();
    scheme.ports[0] = scheme.ports[1] = 0;
  }

  ExState Mux() { return kess->SetUpDefaultMuxPort("_T", conditions); }
  ExState Demux() { return kess->SetUpDefaultDemuxPort("_T", conditions); }

  // The connections that the scheme recorded, in order.
  Strings Connected() {
    Strings pins;
    for (const std::string& entry : scheme.log)
      if (entry.rfind("connect ", 0) == 0) pins.push_back(entry.substr(entry.size() - 7));
    return pins;
  }

  ConditionList conditions;
};

struct Undetected {
  const char* what;
  unsigned long useCase;
  unsigned lastCount;
};

// Without the module's use case, or with too few front ends, no port and no values appear.
TEST_F(DefaultSetupTest, NothingIsCreatedWithoutUseCaseOrEnoughPins) {
  const Undetected cases[] = {{"use case FREE", 0, 4},
                              {"use case DMUX on the multiplexer", 2, 4},
                              {"only 15 front-end pins", 1, 3}};
  for (const Undetected& c : cases) {
    StartWith(MuxModules({"R2316A, R2316A", "R2316A, R2316A", "R2316A, R2316A",
                          "R2316A, R2316A"},
                         c.lastCount),
              prNameR2313A_USE_CASE, c.useCase);
    const double level = Value(prName_LOL, "0103001");
    EXPECT_EQ(Mux(), 0) << c.what;
    EXPECT_EQ(scheme.log, Strings{}) << c.what;
    EXPECT_EQ(Value(prName_LOL, "0103001"), level) << c.what;
    EXPECT_EQ(Value(prNameR2316A_USE_CASE, "0103001"), 0) << c.what;
    EXPECT_EQ(scheme.GetMuxMode(), 0) << c.what;
    ConditionList dropped;
    kess->ReleaseHandle(kClient, "_T", dropped);
    kess.reset();
  }
}

struct Choice {
  const char* what;
  Strings frontEnds;
  const char* chosen;   // the property whose pins take the terminals
  unsigned firstModule; // module index of the first connected pin
};

// The first front-end property to reach 16 pins in walking order takes the port; its pins get
// the terminals and the values.
TEST_F(DefaultSetupTest, TheFirstFrontEndKindToReachSixteenPinsWins) {
  const Choice cases[] = {
      {"A first", {"R2316A, R2316A", "R2316A, R2316A", "R2316B, R2316B", "R2316A, R2316A",
                   "R2316B, R2316B", "R2316B, R2316B", "R2316A, R2316A"},
       prNameR2316A_USE_CASE, 2},
      {"B first", {"R2316B, R2316B", "R2316A, R2316A", "R2316B, R2316B", "R2316B, R2316B",
                   "R2316B, R2316B", "R2316A, R2316A", "R2316A, R2316A"},
       prNameR2316B_USE_CASE, 2},
  };
  for (const Choice& c : cases) {
    StartWith(MuxModules(c.frontEnds), prNameR2313A_USE_CASE, 1);
    EXPECT_EQ(Mux(), 0) << c.what << testing::PrintToString(Tokens(conditions));
    const Strings connected = Connected();
    ASSERT_EQ(connected.size(), 16u) << c.what;
    EXPECT_EQ(connected[0], SetupPin(c.firstModule, 1)) << c.what;
    for (const std::string& pin : connected) {
      int has = 0;
      KessAdmTransActionHdlg::ExistProperty(c.chosen, pin.c_str(), has, conditions);
      EXPECT_EQ(has, 1) << c.what << " " << pin;
      EXPECT_FLOAT_EQ(Value(prName_LOL, pin.c_str()), -0.4f) << c.what << " " << pin;
      EXPECT_FLOAT_EQ(Value(prName_TERM_RESIST, pin.c_str()), 50.0f) << c.what << " " << pin;
      EXPECT_EQ(Value(prName_CSTATE, pin.c_str()), 1) << c.what << " " << pin;
    }
    EXPECT_EQ(scheme.log.front(), "append R2313_MUX INPUT_PORT 16") << c.what;
    EXPECT_EQ(scheme.log.back().substr(0, 11), "record 1.1 ") << c.what;
    EXPECT_EQ(scheme.GetMuxMode(), 1) << c.what;
    ConditionList dropped;
    kess->ReleaseHandle(kClient, "_T", dropped);
    kess.reset();
  }
}

// The use case goes to the first 16 front-end pins whatever kind each has, each getting the
// property it has; later pins keep theirs.
TEST_F(DefaultSetupTest, TheUseCaseGoesToTheFirstSixteenPins) {
  StartWith(MuxModules({"R2316A, R2316B", "R2316A, R2316A", "R2316A, R2316A", "R2316A, R2316A",
                        "R2316A, R2316A"}),
            prNameR2313A_USE_CASE, 0);
  EXPECT_EQ(kess->SetMuxUseCase(1, conditions), 0);
  EXPECT_EQ(Value(prNameR2316A_USE_CASE, SetupPin(2, 1).c_str()), 1);
  EXPECT_EQ(Value(prNameR2316B_USE_CASE, SetupPin(2, 3).c_str()), 1);
  EXPECT_EQ(Value(prNameR2316A_USE_CASE, SetupPin(5, 4).c_str()), 1);   // the 16th
  EXPECT_EQ(Value(prNameR2316A_USE_CASE, SetupPin(6, 1).c_str()), 0);   // the 17th
  EXPECT_EQ(scheme.GetMuxMode(), 1);
  EXPECT_EQ(kess->SetMuxUseCase(0, conditions), 0);
  EXPECT_EQ(Value(prNameR2316B_USE_CASE, SetupPin(2, 3).c_str()), 0);
  EXPECT_EQ(scheme.GetMuxMode(), 0);
}

// A port appended behind existing data ports gets the terminals: the appended port, not
// data port 1.
TEST_F(DefaultSetupTest, TheTerminalsAreThoseOfTheAppendedPort) {
  StartWith(MuxModules({"R2316A, R2316A", "R2316A, R2316A", "R2316A, R2316A", "R2316A, R2316A"}),
            prNameR2313A_USE_CASE, 1);
  scheme.ports[0] = 2;
  EXPECT_EQ(Mux(), 0);
  ASSERT_GE(scheme.log.size(), 3u);
  EXPECT_EQ(scheme.log[1], "connect 3.1 " + SetupPin(2, 1));
  EXPECT_EQ(scheme.log.back().substr(0, 11), "record 3.1 ");
}

// The demultiplexer's output port, values and default sequence come only with 16 pins.
TEST_F(DefaultSetupTest, TheDemultiplexerSequenceNeedsSixteenPins) {
  for (unsigned lastCount : {3u, 4u}) {
    sequences.sequence = Dstring();
    sequences.SetDemuxMode(false);
    StartWith(DemuxModules(lastCount), prNameR2317A_USE_CASE, 2);
    EXPECT_EQ(Demux(), 0) << lastCount << testing::PrintToString(Tokens(conditions));
    const bool full = lastCount == 4;
    EXPECT_EQ(sequences.sequence.length() != 0, full) << lastCount;
    EXPECT_EQ(sequences.InDemuxMode(), full) << lastCount;
    EXPECT_EQ(Connected().size(), full ? 16u : 0u) << lastCount;
    EXPECT_EQ(scheme.GetMuxMode(), full ? 2 : 0) << lastCount;
    if (full) {
      EXPECT_STREQ(sequences.sequence.c_str(),
                   "(3.0,\"Start\",(SEQ,(BLOCK,0,1024,0,\"00\",SYNC,PAUSE,0,0),\"\",(LOOP5,0,"
                   "INF,\"00\",(BLOCK,0,1024,0,\"00\",(),PAUSE,0,0))))");
      EXPECT_EQ(scheme.log.front(), "append R2317_DMUX OUTPUT_PORT 16");
      EXPECT_EQ(Value(prNameR2319A_USE_CASE, SetupPin(2, 1).c_str()), 1);
      EXPECT_FLOAT_EQ(Value(prNameR2394_KESS_INP_RANGE, SetupPin(2, 1).c_str()), 1.0f);
      EXPECT_EQ(Value(prName_TermConfig, SetupPin(2, 1).c_str()), 1);
      const unsigned words[] = {1, 0, 2, 1};
      for (int i = 0; i < 4; ++i) EXPECT_EQ(sequences.GetDemuxWord(i), words[i]) << i;
    }
    ConditionList dropped;
    kess->ReleaseHandle(kClient, "_T", dropped);
    kess.reset();
  }
}

// A load that falls back to untitled sets the default port up again, and a load keeps the
// front ends' use case that the port needs.
TEST_F(DefaultSetupTest, AFailedLoadSetsTheDefaultPortUpAgain) {
  StartWith(MuxModules({"R2316A, R2316A", "R2316A, R2316A", "R2316A, R2316A", "R2316A, R2316A"}),
            prNameR2313A_USE_CASE, 1);
  configuration.found.push_back({prNameR2313A_USE_CASE, "MUX:GENERATOR1 Q", Parcel(1ul)});
  ASSERT_EQ(Mux(), 0);
  ASSERT_EQ(Call(":_T:MMEM:SETT:SAVE \"A\""), 0);
  Commit(prNameR2316A_USE_CASE, SetupPin(2, 1).c_str(), Parcel(0ul));
  ASSERT_EQ(Call(":_T:MMEM:SETT:LOAD \"A\""), 0);
  EXPECT_EQ(Value(prNameR2316A_USE_CASE, SetupPin(2, 1).c_str()), 1);
  scheme.log.clear();
  sequences.recallAnswer = 2;
  EXPECT_EQ(Call(":_T:MMEM:SETT:LOAD \"A\""), 1);
  ASSERT_FALSE(scheme.log.empty());
  EXPECT_EQ(scheme.log.front(), "append R2313_MUX INPUT_PORT 16");
  EXPECT_EQ(Value(prNameR2316A_USE_CASE, SetupPin(2, 1).c_str()), 1);
}

}  // namespace
