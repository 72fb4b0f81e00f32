// configuration_test.cpp - configuration and connector-property commands on the demo system
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../commandtexts.h"
#include "../linkswapper.h"
#include "../modelfixture.h"
#include "../plantedlinks.h"
#include "basetypes/vyrenvironment.h"

namespace {

using Strings = std::vector<std::string>;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The offline demonstration system DEMO (clock module CLK1, generator GEN1 with two R2316A
// front ends, analyzer ANA1 with two R2319A) behind the handle _GEN.
class ConfigurationTest : public ModelFixture {
protected:
  void SetUp() override {
    DescribeDemo();
    ASSERT_EQ(Connect(), 0);
    ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"DEMO\""), 0);
  }

  // Runs the message and gives its answer; a failure shows the handle's errors.
  std::string Answer(const char* message) {
    const int status = Run(message);
    const std::string text = answer;
    EXPECT_EQ(status, 0) << message << ": " << testing::PrintToString(ErrorTokens("_GEN"));
    return text;
  }

  // Runs a message that must fail; the tokens of the handle's errors.
  Strings Refused(const char* message) {
    EXPECT_EQ(Run(message), 1) << message;
    EXPECT_EQ(answer, "") << message;
    return ErrorTokens("_GEN");
  }
};

TEST_F(ConfigurationTest, ListingsDescribeTheSystemAndItsModules) {
  const struct {
    const char* query;
    const char* answer;
  } cases[] = {
      {":_GEN:CONF:STYP?", "\"SCHEME_GENERAL\""},
      {":_GEN:CONF:CGR1?", "1"},
      {":_GEN:CONF:CGR7?", "1"},  // the suffix is not used
      {":_GEN:CONF:CGR1:MOD1?", "3"},
      {":_GEN:CONF:CGR1:MOD3:CONN1?", "2"},
      {":_GEN:CONF:CGR1:MOD1:CONN1?", "0"},
      {":_GEN:CONF:MNAM?", "\"CLK1\",\"GEN1\",\"ANA1\""},
      {":_GEN:CONF:MCON? \"GEN1\"",
       "\"GENERATOR1 Q\",\"GENERATOR1 ~Q\",\"GENERATOR2 Q\",\"GENERATOR2 ~Q\""},
      {":_GEN:CONF:MRES? \"ANA1\"", "\"ANALYZER1\",\"ANALYZER2\""},
      {":_GEN:MOD1:CNAM?", "\"\""},
      {":_GEN:CGR1:MOD3:CNAM?", "\"0103001\",\"0103002\""},
      {":_GEN:MOD2:TYPE?;:_GEN:MOD2:NAME?", "\"R2318A\";\"GEN1\""},
      {":_GEN:MOD3:SLOT?;:_GEN:MOD3:FRAM?", "0;1"},
      {":_GEN:MOD3:CONN2:NAME?", "\"0103002\""},
      {":_GEN:MOD2:CONN1:TNAM?", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Answer(c.query), c.answer) << c.query;
  EXPECT_EQ(Answer(":_GEN:CONF:MINF? \"GEN1\"").rfind("\"GEN1\",\"R2318A\",\"offline\"", 0), 0u);
  const std::string properties = Answer(":_GEN:MOD2:CONN1:PROP?");
  EXPECT_NE(properties.find("\"HIL\""), std::string::npos);
  EXPECT_NE(properties.find("\"CONNTYPE\""), std::string::npos);
}

// The value-change answer of a connector command is the text registered with the property
// that the last transaction changed: at start-up for the clock group's settings, by the USED
// query for the channel-used flag.
TEST_F(ConfigurationTest, RegisteredTextsAnswerTheValueChangeRequest) {
  EXPECT_EQ(Answer(":_GEN:CONF:CGR1:MOD2:CONN1:USED?"), "0");
  // Connecting the channel to a terminal makes it used.
  EXPECT_EQ(Answer(":_GEN:DIAG:PROP:STR \"TERMINAL\",\"0102001\",\"T1,0,1,1\";"
                   ":VC:_GEN:MOD2:CONN1:VOLT:HIGH"),
            "\":CONF:CGR1:MOD2:CONN1:USED?\"");
  EXPECT_EQ(Answer(":_GEN:CONF:CGR1:MOD2:CONN1:USED?"), "1");
  Answer(":_GEN:DIAG:PROP:STR \"TERMINAL\",\"0102001\",\"\"");
  // The period brings the frequency derived from it, and the group multiplexers that the
  // front ends' multiplexer check moves into their frequency range, with the delays that
  // follow them.
  EXPECT_EQ(SortedCommandTexts(Answer(":_GEN:DIAG:PROP:DOUB \"PERIOD\",\"0101999\",2E-8;"
                                      ":VC:_GEN:MOD2:CONN1:VOLT:HIGH")),
            (std::vector<std::string>{":CGR1:MOD2:CONN1:MUX", ":CGR1:MOD2:CONN1:PULS:DEL",
                                      ":CGR1:MOD2:CONN2:MUX", ":CGR1:MOD2:CONN2:PULS:DEL",
                                      ":CGR1:MOD3:CONN1:INP:DEL", ":CGR1:MOD3:CONN1:INP:DEL:ACT",
                                      ":CGR1:MOD3:CONN1:MUX", ":CGR1:MOD3:CONN2:INP:DEL",
                                      ":CGR1:MOD3:CONN2:INP:DEL:ACT", ":CGR1:MOD3:CONN2:MUX",
                                      ":SGEN:GLOB:FREQ", ":SGEN:GLOB:PER"}));
}

TEST_F(ConfigurationTest, InformationTextsInShortAndDetailedForm) {
  ASSERT_EQ(Answer(":_GEN:DIAG:PROP:STR \"PRODNO\",\"0102001\",\"R2316A\";"
                   ":_GEN:DIAG:PROP:STR \"FRONTEND_SPEED\",\"0102001\",\"3G\";"
                   ":_GEN:DIAG:PROP:STR \"PRODNO\",\"0102002\",\"\""),
            "");
  EXPECT_EQ(Answer(":_GEN:MOD2:CONN1:CINF? SHOR"), "(R2316A,3G,GENERATOR)");
  const std::string detailed = Answer(":_GEN:MOD2:CONN1:CINF? DET");
  EXPECT_EQ(detailed.rfind("(R2316A,3G,GENERATOR,\"", 0), 0u) << detailed;
  EXPECT_EQ(std::count(detailed.begin(), detailed.end(), ','), 5) << detailed;
  EXPECT_EQ(Answer(":_GEN:MOD2:CONN2:CINF?"), "()") << "no product number";
  EXPECT_EQ(Answer(":_GEN:MOD2:CINF? SHOR"), "(R2318A,,(R2316A,3G,GENERATOR),())");
  EXPECT_EQ(Answer(":_GEN:MOD1:CINF? SHOR"), "(R2350B,660)");
  EXPECT_EQ(Answer(":_GEN:CGR1:CINF? SHOR"),
            "((R2350B,660),(R2318A,,(R2316A,3G,GENERATOR),()),"
            "(R2318A,,(R2319A,,ANALYZER),(R2319A,,ANALYZER)))");
  EXPECT_EQ(Answer(":_GEN:SYST:CINF? SHOR"), Answer(":_GEN:CGR1:CINF? SHOR"));
  EXPECT_EQ(Answer(":_GEN:SYST:CINF?"), Answer(":_GEN:SYST:CINF? SHOR"));
  const std::string module = Answer(":_GEN:MOD1:CINF? DET");
  EXPECT_EQ(std::count(module.begin(), module.end(), ','), 3) << module;
}

TEST_F(ConfigurationTest, SuffixesOutsideTheModelAreRefused) {
  const struct {
    const char* message;
    const char* token;
  } cases[] = {
      {":_GEN:CGR2:CINF?", "KESS_INVALID_CLOCK_GROUP_SUFFIX"},
      {":_GEN:MOD4:CINF?", "KESS_CFG_INVALID_MODULE_SUFFIX"},
      {":_GEN:MOD2:CONN3:CINF?", "KESS_CFG_INVALID_PIN_SUFFIX"},
      {":_GEN:MOD1:CONN1:CINF?", "KESS_CFG_INVALID_PIN_SUFFIX"},
      {":_GEN:CGR2:MOD1:NAME?", "KESS_CFG_INVALID_CLOCK_GROUP_SUFFIX"},
      {":_GEN:MOD9:TYPE?", "KESS_CFG_INVALID_MODULE_SUFFIX"},
      {":_GEN:MOD2:CONN5:NAME?", "KESS_CFG_INVALID_PIN_SUFFIX"},
      {":_GEN:CGR2:MOD1:CONN1:TYPE?", "KESS_CFG_INVALID_CLOCK_GROUP_SUFFIX"},
      {":_GEN:CONF:CGR3:MOD1?", "KESS_INVALID_CLOCK_GROUP_SUFFIX"},
      {":_GEN:CONF:CGR1:MOD4:CONN1?", "KESS_CFG_INVALID_MODULE_SUFFIX"},
      {":_GEN:CONF:CGR1:MOD2:CONN3:TYPE?", "KESS_CFG_INVALID_PIN_SUFFIX"},
      {":_GEN:CGR2:SOUR:TRIG:DEL?", "KESS_INVALID_CLOCK_GROUP_SUFFIX"},
  };
  for (const auto& c : cases) EXPECT_EQ(Refused(c.message), Strings{c.token}) << c.message;
}

TEST_F(ConfigurationTest, DiagnosisPropertiesReachTheModuleProperties) {
  EXPECT_EQ(Answer(":_GEN:DIAG:PROP:FLO \"HIL\",\"0102001\",1.5;"
                   ":_GEN:DIAG:PROP:FLO? \"HIL\",\"0102001\""),
            "1.5E+0");
  EXPECT_EQ(Answer(":_GEN:MOD2:CONN1:VOLT:HIGH?"), "1.5E+0");
  EXPECT_EQ(Answer(":_GEN:DIAG:PROP:TABL? \"HIL\",\"0102001\""), "(1.5E+0f)");
  EXPECT_EQ(Answer(":_GEN:DIAG:PROP:STR \"TERMINAL\",\"0102001\",\"T1,0,1,1\";"
                   ":_GEN:DIAG:PROP:STR? \"TERMINAL\",\"0102001\""),
            "\"T1,0,1,1\"");
  EXPECT_EQ(Answer(":_GEN:MOD2:CONN1:TNAM?"), "T1");
  EXPECT_EQ(Refused(":_GEN:DIAG:PROP:STR? \"TERMINAL\""), Strings{"PROP_WRONG_NR_OF_ARGUMENTS"});
  EXPECT_EQ(Refused(":_GEN:DIAG:PROP:FLO \"HIL\",\"0102001\""),
            Strings{"PROP_WRONG_NR_OF_ARGUMENTS"});
  EXPECT_EQ(Refused(":_GEN:DIAG:PROP:TABL? \"NO_SUCH\",\"0102001\"").size(), 1u);
  // A property of several items is read as a table only.
  Answer(":_GEN:SGEN:GLOB:CONF:WAV (@0103001),0.5,1.5,1,2,3");
  EXPECT_EQ(Refused(":_GEN:DIAG:PROP:STR? \"KESS_REC_WAVE_PARS\",\"0103001\""),
            Strings{"PROP_FW_RESPONSE_INVALID"});
  EXPECT_EQ(Answer(":_GEN:DIAG:PROP:TABL? \"KESS_REC_WAVE_PARS\",\"0103001\""),
            "(\"(@0103001)\",5.0E-1f,1.5E+0f,1i,2i,3i,#H1u)");
  // A malformed table fails with the expression reader's condition and sets nothing.
  EXPECT_EQ(Run(":_GEN:DIAG:PROP:TABL \"HIL\",\"0102001\",(2.5"), 1);
  EXPECT_FALSE(ErrorTokens("_GEN").empty());
  EXPECT_EQ(Answer(":_GEN:DIAG:PROP:FLO? \"HIL\",\"0102001\""), "1.5E+0");
}

TEST_F(ConfigurationTest, SystemSwitchesAndTheRefusedOverProgrammingSet) {
  EXPECT_EQ(Answer(":_GEN:SYST:CHEC?"), "ON");
  EXPECT_EQ(Answer(":_GEN:SYST:CHEC OFF;:_GEN:SYST:CHEC?"), "OFF");
  EXPECT_EQ(Answer(":_GEN:SYST:CHEC ON;:_GEN:SYST:CHEC?"), "ON");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:OPR?"), "TRUE");
  // Queued, refused when executed: the whole message's transaction is aborted.
  EXPECT_EQ(Refused(":_GEN:DIAG:PROP:FLO \"HIL\",\"0102001\",1.5;:_GEN:SGEN:GLOB:OPR TRUE"),
            Strings{"KESS_CFG_INVALID_FUNCTION_SUBCODE"});
  EXPECT_EQ(Answer(":_GEN:DIAG:PROP:FLO? \"HIL\",\"0102001\""), "1.0E+0");
  EXPECT_EQ(Answer(":_GEN:*OPC?"), "1");
}

TEST_F(ConfigurationTest, ConnectorPropertiesAreSetAndReadThroughTheirRows) {
  EXPECT_EQ(Answer(":_GEN:MOD2:CONN1:VOLT:HIGH 1.25;:_GEN:CGR1:MOD2:CONN1:VOLT:HIGH?"),
            "1.25E+0");
  EXPECT_EQ(Answer(":VC:_GEN:CGR1:MOD2:CONN1:VOLT:HIGH"), "\":CGR1:MOD2:CONN1:VOLT:HIGH\"");
  EXPECT_EQ(Answer(":_GEN:MOD2:CONN1:OUTP ON;:_GEN:MOD2:CONN1:OUTP? NFOR"), "ON");
  // FORCe reads the state back from the module; an offline module answers the current value.
  EXPECT_EQ(Answer(":_GEN:MOD2:CONN1:OUTP? FORC"), "ON");
  EXPECT_NE(Answer(":_GEN:MOD2:CONN1:DCON:SENS? HMAX"), "");
  EXPECT_EQ(Answer(":_GEN:MOD2:CONN1:VOLT:HIGH:ATTR (1,2);:_GEN:MOD2:CONN1:VOLT:HIGH:ATTR?"),
            "(1,2)");
  // A property the connector does not have.
  EXPECT_EQ(Refused(":_GEN:MOD3:CONN1:VOLT:HIGH?"), Strings{"KESS_QUERY_COMMAND_NOT_AVAILABLE"});
  EXPECT_EQ(Refused(":_GEN:MOD3:CONN1:VOLT:HIGH 1"),
            Strings{"KESS_QUERY_COMMAND_NOT_AVAILABLE"});
}

TEST_F(ConfigurationTest, MultiplexerFactorOfADataPortConnectorStays) {
  const std::string before = Answer(":_GEN:MOD2:CONN1:MUX?");
  Answer(":_GEN:DIAG:PROP:STR \"TERMINAL\",\"0102001\",\"T1,0,1,1\"");
  EXPECT_EQ(Answer((":_GEN:MOD2:CONN1:MUX " + before).c_str()), "") << "the same value";
  EXPECT_EQ(Refused(":_GEN:MOD2:CONN1:MUX 4"),
            Strings{"KESS_FW_MUX_MULT_CHANGE_ON_CONNECTED_DATA_PORT"});
  EXPECT_EQ(Answer(":_GEN:MOD2:CONN1:MUX?"), before);
  Answer(":_GEN:DIAG:PROP:STR \"TERMINAL\",\"0102001\",\"T1,1,1,1\"");
  EXPECT_EQ(Answer(":_GEN:MOD2:CONN1:MUX 4;:_GEN:MOD2:CONN1:MUX?"), "4.0E+0") << "pulse port";
}

TEST_F(ConfigurationTest, SuffixRangesOfConnectorAndClockGroupCommands) {
  const struct {
    const char* message;
    const char* answer;
  } cases[] = {
      {":SR:_GEN:CGR@:MOD:CONN:OUTP", "01"},
      {":SR:_GEN:CGR1:MOD@:CONN:OUTP", "03"},
      {":SR:_GEN:CGR1:MOD3:CONN@:OUTP", "002"},
      {":SR:_GEN:CGR1:MOD1:CONN@:OUTP", "000"},
      {":SR:_GEN:CGR@:MCL:SOUR", "01"},
  };
  for (const auto& c : cases) EXPECT_EQ(Answer(c.message), c.answer) << c.message;
  EXPECT_EQ(Refused(":SR:_GEN:CGR2:MOD@:CONN:OUTP"),
            Strings{"KESS_CFG_INVALID_CLOCK_GROUP_SUFFIX"});
  EXPECT_EQ(Refused(":SR:_GEN:CGR1:MOD4:CONN@:OUTP"), Strings{"KESS_CFG_INVALID_MODULE_SUFFIX"});
}

// The information file goes to the log directory and nowhere else.
class InformationFileTest : public ConfigurationTest {
protected:
  void SetUp() override {
    logDirectory = directory + "/log";
    std::filesystem::create_directory(logDirectory);
    VYREnvironment::SetEnv(VYRKESSLOGDIR, logDirectory.c_str());
    ConfigurationTest::SetUp();
  }
  void TearDown() override { VYREnvironment::SetEnv(VYRKESSLOGDIR, ""); }

  std::string logDirectory;
};

TEST_F(InformationFileTest, WritesTheQueryAnswerInsideTheLogDirectory) {
  EXPECT_EQ(Answer(":_GEN:SYST:CINF SHOR,\"info.txt\""), "");
  EXPECT_EQ(ReadFile(logDirectory + "/info.txt"), Answer(":_GEN:SYST:CINF? SHOR"));
  EXPECT_EQ(Answer(":_GEN:SYST:CINF DET,\"info.txt\""), "");
  EXPECT_EQ(ReadFile(logDirectory + "/info.txt"), Answer(":_GEN:SYST:CINF? DET"));
}

// A name the file system cannot open for writing is a file error naming the file.
TEST_F(InformationFileTest, AFileThatCannotBeOpenedIsReported) {
  std::filesystem::create_directory(logDirectory + "/taken");
  EXPECT_EQ(Run(":_GEN:SYST:CINF SHOR,\"taken\""), 1);
  EXPECT_NE(NextError("_GEN").find("Can't open file:<taken>"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(logDirectory + "/taken"));
}

TEST_F(InformationFileTest, NamesLeadingOutOfTheDirectoryWriteNothing) {
  std::filesystem::create_directory_symlink(directory, logDirectory + "/up");
  for (const std::string& name : Strings{"../outside.txt", directory + "/outside.txt",
                                         "up/outside.txt"}) {
    const std::string message = ":_GEN:SYST:CINF SHOR,\"" + name + "\"";
    EXPECT_EQ(Refused(message.c_str()), Strings{"FW_FILE_OUTSIDE_DIRECTORY"}) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(directory + "/outside.txt"));
}

TEST_F(InformationFileTest, LinksPlantedInTheDirectoryLeadNoFileOut) {
  const PlantedLinks links(logDirectory);
  for (const std::string& name : links.Names()) {
    const std::string message = ":_GEN:SYST:CINF SHOR,\"" + name + "\"";
    EXPECT_EQ(Refused(message.c_str()), Strings{"FW_FILE_OUTSIDE_DIRECTORY"}) << name;
  }
  EXPECT_TRUE(links.OutsideUntouched());
}

// A second thread keeps swapping the name, and the folder it lies in, with links out of the log
// directory while the information files are written: each goes inside or is refused.
TEST_F(InformationFileTest, InformationFilesRacingLinksSwappedInWriteNothingOutside) {
  LinkSwapper swapper(logDirectory, "race.txt", "sub", "inside\n", "outside\n");
  for (int i = 0; i < 2000 && swapper.Running(); ++i) {
    Run((std::string(":_GEN:SYST:CINF SHOR,\"") + (i % 2 == 0 ? "race.txt" : "sub/race.txt") + "\"").c_str());
    ErrorTokens("_GEN");
  }
  swapper.Stop();
  EXPECT_TRUE(swapper.OutsideUntouched());
  EXPECT_EQ(Answer(":_GEN:SYST:CINF SHOR,\"sub/race.txt\""), "");
  std::ifstream written(logDirectory + "/sub/race.txt");
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(written), {}), "inside\n");
}

}  // namespace
