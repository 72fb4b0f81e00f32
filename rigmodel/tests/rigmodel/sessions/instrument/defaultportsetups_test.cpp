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

// The module use case that module discovery finds on the switching module (index 1); none
// leaves it at its start-up value (MUX on a multiplexer, DMUX on a demultiplexer).
constexpr long kStartUpUseCase = -1;

class DefaultSetupTest : public StoreRecallFixture {
protected:
  // Starts on the modules, the switching module in the use case; the start-up runs the
  // default setups.
  void StartWith(const std::vector<ModuleSpec>& modules, const char* useCaseProperty,
                 long useCase = kStartUpUseCase) {
    Describe(modules);
    ClearScheme();
    configuration.found.clear();
    if (useCase != kStartUpUseCase) {
      const std::string pin = modules[1].name + ":" + modules[1].pins[0];
      configuration.found.push_back(
          {useCaseProperty, pin, Parcel(static_cast<unsigned long>(useCase))});
    }
    ASSERT_EQ(Start(), 0) << testing::PrintToString(Tokens(startConditions));
  }
  // Forgets what the start-up recorded in the scheme.
  void ClearScheme() {
    scheme.log.clear();
    scheme.ports[0] = scheme.ports[1] = 0;
  }

  ExState Mux() { return kess->SetUpDefaultMuxPort("_T", conditions); }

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
  long useCase;
  unsigned lastCount;
};

// Without the module's use case, or with too few front ends, neither the start-up nor a later
// setup creates a port or sets values.
TEST_F(DefaultSetupTest, NothingIsCreatedWithoutUseCaseOrEnoughPins) {
  const Undetected cases[] = {{"use case FREE", 0, 4},
                              {"use case DMUX on the multiplexer", 2, 4},
                              {"only 15 front-end pins", kStartUpUseCase, 3}};
  for (const Undetected& c : cases) {
    StartWith(MuxModules({"R2316A, R2316A", "R2316A, R2316A", "R2316A, R2316A",
                          "R2316A, R2316A"},
                         c.lastCount),
              prNameR2313A_USE_CASE, c.useCase);
    EXPECT_EQ(scheme.log, Strings{}) << c.what;
    const double level = Value(prName_LOL, "0103001");
    EXPECT_NE(level, -0.4f) << c.what;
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

// At start-up the multiplexer's use case MUX sets up its port: the first front-end property to
// reach 16 pins in walking order takes it; its pins get the terminals and the values.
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
    StartWith(MuxModules(c.frontEnds), prNameR2313A_USE_CASE);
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
      EXPECT_EQ(Value(c.chosen, pin.c_str()), 1) << c.what << " use case of " << pin;
    }
    EXPECT_EQ(scheme.log.front(), "append INPUT_PORT R2313_MUX 16") << c.what;
    EXPECT_EQ(scheme.log.back().substr(0, 11), "record 1.1 ") << c.what;
    EXPECT_EQ(scheme.GetMuxMode(), 1) << c.what;
    ConditionList dropped;
    kess->ReleaseHandle(kClient, "_T", dropped);
    kess.reset();
  }
}

struct UseCasePin {
  const char* property;
  unsigned module;
  unsigned connector;
  int useCase;
};

struct UseCaseSpread {
  const char* what;
  Strings frontEnds;
  std::vector<UseCasePin> expected;  // after SetMuxUseCase (1)
};

// A front-end kind found on 16 pins is the one a default port takes: the use case goes to its
// first 16 pins, and pins of the other kind keep theirs. With neither kind on 16 pins it goes
// to the first 16 front-end pins, each getting the property it has. Later pins keep theirs.
TEST_F(DefaultSetupTest, TheUseCaseGoesToTheSixteenPinsOfThePortsKind) {
  const UseCaseSpread cases[] = {
      {"18 A pins",
       {"R2316A, R2316B", "R2316A, R2316A", "R2316A, R2316A", "R2316A, R2316A", "R2316A, R2316A"},
       {{prNameR2316A_USE_CASE, 2, 1, 1}, {prNameR2316B_USE_CASE, 2, 3, 0},
        {prNameR2316A_USE_CASE, 5, 4, 1}, {prNameR2316A_USE_CASE, 6, 2, 1},    // the 16th
        {prNameR2316A_USE_CASE, 6, 3, 0}}},                                    // the 17th
      {"10 pins of each",
       {"R2316A, R2316B", "R2316B, R2316B", "R2316A, R2316A", "R2316B, R2316B", "R2316A, R2316A"},
       {{prNameR2316A_USE_CASE, 2, 1, 1}, {prNameR2316B_USE_CASE, 2, 3, 1},
        {prNameR2316B_USE_CASE, 5, 4, 1},                                      // the 16th
        {prNameR2316A_USE_CASE, 6, 1, 0}}},                                    // the 17th
  };
  for (const UseCaseSpread& c : cases) {
    StartWith(MuxModules(c.frontEnds), prNameR2313A_USE_CASE, 0);
    EXPECT_EQ(kess->SetMuxUseCase(1, conditions), 0) << c.what;
    for (const UseCasePin& pin : c.expected)
      EXPECT_EQ(Value(pin.property, SetupPin(pin.module, pin.connector).c_str()), pin.useCase)
          << c.what << " " << pin.module << "." << pin.connector;
    EXPECT_EQ(scheme.GetMuxMode(), 1) << c.what;
    EXPECT_EQ(kess->SetMuxUseCase(0, conditions), 0) << c.what;
    EXPECT_EQ(Value(c.expected[0].property, SetupPin(2, 1).c_str()), 0) << c.what;
    EXPECT_EQ(scheme.GetMuxMode(), 0) << c.what;
    ConditionList dropped;
    kess->ReleaseHandle(kClient, "_T", dropped);
    kess.reset();
  }
}

// A port appended behind existing data ports gets the terminals: the appended port, not
// data port 1.
TEST_F(DefaultSetupTest, TheTerminalsAreThoseOfTheAppendedPort) {
  StartWith(MuxModules({"R2316A, R2316A", "R2316A, R2316A", "R2316A, R2316A", "R2316A, R2316A"}),
            prNameR2313A_USE_CASE);
  ClearScheme();
  scheme.ports[0] = 2;
  EXPECT_EQ(Mux(), 0);
  ASSERT_GE(scheme.log.size(), 3u);
  EXPECT_EQ(scheme.log[1], "connect 3.1 " + SetupPin(2, 1));
  EXPECT_EQ(scheme.log.back().substr(0, 11), "record 3.1 ");
}

// At start-up the demultiplexer's use case DMUX sets up its output port, values and default
// sequence, but only with 16 pins.
TEST_F(DefaultSetupTest, TheDemultiplexerSequenceNeedsSixteenPins) {
  for (unsigned lastCount : {3u, 4u}) {
    sequences.sequence = Dstring();
    sequences.SetDemuxMode(false);
    StartWith(DemuxModules(lastCount), prNameR2317A_USE_CASE);
    const bool full = lastCount == 4;
    EXPECT_EQ(sequences.sequence.length() != 0, full) << lastCount;
    EXPECT_EQ(sequences.InDemuxMode(), full) << lastCount;
    EXPECT_EQ(Connected().size(), full ? 16u : 0u) << lastCount;
    EXPECT_EQ(scheme.GetMuxMode(), full ? 2 : 0) << lastCount;
    if (full) {
      EXPECT_STREQ(sequences.sequence.c_str(),
                   "(3.0,\"Start\",(SEQ,(BLOCK,0,1024,0,\"00\",SYNC,PAUSE,0,0),\"\",(LOOP5,0,"
                   "INF,\"00\",(BLOCK,0,1024,0,\"00\",(),PAUSE,0,0))))");
      EXPECT_EQ(scheme.log.front(), "append OUTPUT_PORT R2317_DMUX 16");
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
            prNameR2313A_USE_CASE);
  ASSERT_EQ(Connected().size(), 16u);
  ASSERT_EQ(Call(":_T:MMEM:SETT:SAVE \"A\""), 0);
  Commit(prNameR2316A_USE_CASE, SetupPin(2, 1).c_str(), Parcel(0ul));
  ASSERT_EQ(Call(":_T:MMEM:SETT:LOAD \"A\""), 0);
  EXPECT_EQ(Value(prNameR2316A_USE_CASE, SetupPin(2, 1).c_str()), 1);
  scheme.log.clear();
  sequences.recallAnswer = 2;
  EXPECT_EQ(Call(":_T:MMEM:SETT:LOAD \"A\""), 1);
  ASSERT_FALSE(scheme.log.empty());
  EXPECT_EQ(scheme.log.front(), "append INPUT_PORT R2313_MUX 16");
  EXPECT_EQ(Value(prNameR2316A_USE_CASE, SetupPin(2, 1).c_str()), 1);
}

}  // namespace
