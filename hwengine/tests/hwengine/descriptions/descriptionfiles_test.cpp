// descriptionfiles_test.cpp - reading vyrsys.txt and vyrits.txt: grammar, syntax messages, checks
#include "hwengine/descriptions/descriptionfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "../descriptiondirectory.h"
#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/drivers/simulateddut.h"
#include "hwengine/firmwareinterface/lumiprocess.h"

namespace {

using Strings = std::vector<std::string>;

// Description texts are written to a temporary directory and read with ReadDescriptionFiles, and
// then the pool and the collected conditions are compared. Read does the writing and reading in
// one step, while Messages, Tokens and Components turn the outcome into lists of strings.
// Conditions add up from call to call, so tests that loop set their length back to 0 before each
// Read; the pool needs no such step, because reading empties it. InstrumentsSyntax and
// SystemsSyntax build the full message expected for a line of either file.
class DescriptionFilesTest : public ::testing::Test {
protected:
  // Both files are replaced on each call, so nothing of an earlier case is left on disk.
  ExState Read(const std::string& systems, const std::string& instruments) {
    dir.Describe(systems, instruments);
    return ReadDescriptionFiles(pool, dir.Path("vyrsys.txt").c_str(),
                                dir.Path("vyrits.txt").c_str(), nullptr, conditions);
  }
  Strings Messages() const {
    Strings messages;
    for (unsigned long i = 0; i < conditions.length(); ++i)
      messages.push_back(conditions[i].message.c_str());
    return messages;
  }
  // The pool is asked for one index after the other until a name of length 0 comes back, which
  // marks the end of the components.
  Strings Components(const char* system) const {
    Strings names;
    for (unsigned long i = 0; pool.GetComponentName(system, i).length() != 0; ++i)
      names.push_back(pool.GetComponentName(system, i).c_str());
    return names;
  }
  Instrument* Find(const char* name) const { return pool.FindInstrument(name); }

  DescriptionDirectory dir;
  DescriptionPool pool;
  ConditionList conditions;
};

std::string InstrumentsSyntax(int line, const std::string& message) {
  return "Syntax error in the instrument description file vyrits.txt, line " +
         std::to_string(line) + ": " + message;
}

std::string SystemsSyntax(int line, const std::string& message) {
  return "Syntax error in the system description file vyrsys.txt, line " + std::to_string(line) +
         ": " + message;
}

const char kOneInstrument[] = "INSTRUMENT A = R2318A { CONNECT offline { } }\n";

TEST_F(DescriptionFilesTest, EmptyFilesDescribeNothing) {
  // Comments of both styles count as no text at all, so a file made up of them is valid.
  EXPECT_EQ(Read("", "// nothing yet\n/* still nothing */"), 0);
  EXPECT_EQ(pool.GetInstrumentCount(), 0u);
  EXPECT_EQ(pool.GetSystemName(0), "");
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(DescriptionFilesTest, ReadsTheExampleOfTheFormat) {
  ASSERT_EQ(Read("SYSTEM SYS1 { COMPONENTS { CLK1 GEN1 OPT1 } }",
                 "INSTRUMENT CLK1 = R2350B { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" "
                 "VXI_LA = 24 } }\n"
                 "INSTRUMENT GEN1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A, * } "
                 "} }\n"
                 "INSTRUMENT OPT1 = R2385A #001 { CONNECT offline { } }\n"),
            0)
      << Messages()[0];
  EXPECT_EQ(Components("SYS1"), (Strings{"CLK1", "GEN1", "OPT1"}));
  const Instrument& clock = *Find("CLK1");
  EXPECT_EQ(clock.GetType(), "R2350B");
  EXPECT_EQ(clock.GetIoPathToken(), IoPathVxiRbDirect);
  EXPECT_EQ(clock.GetInterface(), "VXI0");
  EXPECT_EQ(clock.GetLogicalAddress(), 24);
  const Instrument& generator = *Find("GEN1");
  EXPECT_EQ(generator.GetIoPathToken(), IoPathOffline);
  ASSERT_EQ(generator.GetFrontEndCount(), 2u);
  // R2316A is stored without its final A, and the * is stored as "0" and counts as a front end,
  // which gives the count of 2.
  EXPECT_EQ(generator.GetFrontEnd(0), "R2316");
  EXPECT_EQ(generator.GetFrontEnd(1), "0");
  // The option stands apart from the product in the file but is joined to it here without a blank.
  EXPECT_EQ(Find("OPT1")->GetProductWithOption(), "R2385A#001");
}

TEST_F(DescriptionFilesTest, StatementsSetTheirRecords) {
  // The result is 2, yet all three instruments are in the pool: the record checks report a bad
  // record but do not take it out.
  ASSERT_EQ(Read("",
                 "INSTRUMENT A = R2318A #010 #2 #010 { CONNECT offline {\n"
                 "  FRONTENDS_offline = { R2316B, r2319a, FE_R2311A, * } } }\n"
                 "INSTRUMENT B = R2318A { CONNECT qxib_mb_primary { INTERFACE = \"VXI1\" "
                 "VXI_LA = 7 FRAME = 2 QXIB = 3 QXIB_SADDR = 4 ACCESS32 } }\n"
                 "INSTRUMENT C = R2318A { CONNECT vxi_rb_direct { ACCESS32 ACCESS16 } }\n"),
            2);  // B's undefined path and C's missing interface fail the record checks
  const Instrument& a = *Find("A");
  // The option #010 is given twice and kept once, behind #2.
  EXPECT_EQ(a.GetOptions(), "#2#010");
  ASSERT_EQ(a.GetFrontEndCount(), 4u);
  EXPECT_EQ(a.GetFrontEnd(0), "R2316B");  // a sixth character other than A stays
  // A lower-case a in sixth place is dropped too, and the rest of the name keeps its case.
  EXPECT_EQ(a.GetFrontEnd(1), "r2319");
  // This name keeps its final A, because the A is its ninth character and not its sixth.
  EXPECT_EQ(a.GetFrontEnd(2), "FE_R2311A");
  EXPECT_EQ(a.GetFrontEnd(3), "0");
  const Instrument& b = *Find("B");
  // The grammar knows the word qxib_mb_primary, so this is no syntax error; the path is stored as
  // undefined and reported by the record check.
  EXPECT_EQ(b.GetIoPathToken(), IoPathUndefined);
  EXPECT_EQ(b.GetInterface(), "VXI1");
  EXPECT_EQ(b.GetLogicalAddress(), 7);
  EXPECT_EQ(b.GetFrame(), 2u);
  EXPECT_EQ(b.GetAccessMode(), 2);
  EXPECT_EQ(Find("C")->GetAccessMode(), 1);  // the later keyword wins
  // The conditions follow the order of the instruments: the first is B's path, the other two are
  // C's interface and address, each reported on its own.
  EXPECT_EQ(Tokens(conditions), (Strings{"FW_IO_PATH_NOT_SUPPORTED", "FW_NO_INTERFACE_SPECIFIED",
                                         "FW_NO_VXI_LA_SPECIFIED"}));
}

// Keywords are matched with their case, so "instrument" and "Offline" are refused. The line
// reported is the one the reader has reached: line breaks inside comments and quoted strings
// count, and when the text ends too early it is the line of the end.
TEST_F(DescriptionFilesTest, InstrumentsFileSyntaxErrorsNameMessageAndLine) {
  struct Case {
    std::string text;
    int line;
    std::string message;
  };
  const std::string head = "INSTRUMENT A = R2318A { CONNECT offline { ";
  // The same stray brace gives different messages: "Unexpected '}'" at the start of the file, but
  // "INSTRUMENT statement expected" after a complete instrument. A list of three front ends is
  // refused at its closing brace, one of five already after the fourth item. A number too large to
  // store gets the same message as a word that is no number.
  const Case cases[] = {
      {"}", 1, "Unexpected '}'"},
      {"\n{", 2, "Unexpected '{'"},
      {"instrument A = R2318A { CONNECT offline { } }", 1, "INSTRUMENT statement expected"},
      {std::string(kOneInstrument) + "}", 2, "INSTRUMENT statement expected"},
      {"INSTRUMENT 12 = R2318A", 1, "Bad instrument name"},
      {"INSTRUMENT CONNECT = R2318A", 1, "Bad instrument name"},
      {"INSTRUMENT }", 1, "Unexpected '}'"},
      {"INSTRUMENT", 1, "Bad instrument name"},
      {"INSTRUMENT A R2318A", 1, "'=' expected"},
      {"INSTRUMENT A = 2318", 1, "Bad product number"},
      {"INSTRUMENT A = {", 1, "Unexpected '{'"},
      {"INSTRUMENT A = R2318A #001 # {", 1, "Bad option"},
      {"INSTRUMENT A = R2318A CONNECT", 1, "'{' expected"},
      {"INSTRUMENT A = R2318A { offline", 1, "CONNECT statement expected"},
      {"INSTRUMENT A = R2318A { }", 1, "Unexpected '}'"},
      {"INSTRUMENT A = R2318A { CONNECT vxi { } }", 1, "Invalid I/O path"},
      {"INSTRUMENT A = R2318A { CONNECT Offline { } }", 1, "Invalid I/O path"},
      {"INSTRUMENT A = R2318A { CONNECT { } }", 1, "Unexpected '{'"},
      {"INSTRUMENT A = R2318A { CONNECT offline VXI_LA", 1, "'{' expected"},
      {head + "SPEED = 3 } }", 1, "Invalid I/O parameter"},
      {head + "{ } }", 1, "Unexpected '{'"},
      {head + "INTERFACE = VXI0 } }", 1, "Bad string"},
      {head + "INTERFACE \"VXI0\" } }", 1, "'=' expected"},
      {head + "VXI_LA = -24 } }", 1, "Number expected"},
      {head + "VXI_LA = 99999999999 } }", 1, "Number expected"},
      {head + "FRAME = } }", 1, "Number expected"},
      {head + "FRONTENDS_offline = R2316A } }", 1, "'{' expected"},
      {head + "FRONTENDS_offline = { } } }", 1, "Bad frontend"},
      {head + "FRONTENDS_offline = { { } } }", 1, "Unexpected '{'"},
      {head + "FRONTENDS_offline = { R2316A R2316A } } }", 1,
       "Items in the list must be comma-separated"},
      {head + "FRONTENDS_offline = { R2316A, *, R2319A } } }", 1,
       "Unexpected '}', only 1, 2 or 4 frontends allowed in the list"},
      {head + "FRONTENDS_offline = { A, B, C, D, E } } }", 1, "'}' expected"},
      {head + "}\n\n", 3, "'}' expected"},
      {"// a comment\n/* a comment\n over lines */ INSTRUMENT A = R2318A {\n CONNECT nowhere", 4,
       "Invalid I/O path"},
      {"INSTRUMENT A = R2318A { CONNECT offline { INTERFACE = \"VXI\n0\" VXI_LA = x } }", 2,
       "Number expected"},
      {"INSTRUMENT " + std::string(8192, 'N') + " = R2318A", 1, "Bad instrument name"},
  };
  for (const Case& c : cases) {
    conditions.length(0);
    EXPECT_EQ(Read("", c.text), 2) << c.text;
    // Comparing with a list of one message also shows that reading a file stops at its first
    // syntax error and that the empty systems file adds nothing.
    EXPECT_EQ(Messages(), Strings{InstrumentsSyntax(c.line, c.message)}) << c.text;
  }
}

// Components are separated by blanks alone, so the comma in "A, B" is a bad component name,
// whereas a front-end list demands commas. The file of the device under test must be quoted, and
// DEVICE_UNDER_TEST comes after the components.
TEST_F(DescriptionFilesTest, SystemsFileSyntaxErrorsNameMessageAndLine) {
  struct Case {
    std::string text;
    int line;
    std::string message;
  };
  const Case cases[] = {
      {"}", 1, "Unexpected '}'"},
      {"{", 1, "Unexpected '{'"},
      {"system S { COMPONENTS { } }", 1, "SYSTEM statement expected"},
      {"SYSTEM S { COMPONENTS { } }\n{", 2, "SYSTEM statement expected"},
      {"SYSTEM 5 { COMPONENTS { } }", 1, "Bad system name"},
      {"SYSTEM COMPONENTS", 1, "Bad system name"},
      {"SYSTEM { COMPONENTS { } }", 1, "Unexpected '{'"},
      {"SYSTEM S COMPONENTS", 1, "'{' expected"},
      {"SYSTEM S { A", 1, "COMPONENTS statement expected"},
      {"SYSTEM S { }", 1, "Unexpected '}'"},
      {"SYSTEM S { COMPONENTS A }", 1, "'{' expected"},
      {"SYSTEM S { COMPONENTS { A { } } }", 1, "Unexpected '{'"},
      {"SYSTEM S { COMPONENTS { A, B } }", 1, "Bad component name"},
      {"SYSTEM S { COMPONENTS { A \"B\" } }", 1, "Bad component name"},
      {"SYSTEM S {\n COMPONENTS {\n A }\n", 4, "'}' expected"},
      {"SYSTEM S { COMPONENTS { } DEVICE_UNDER_TEST dut }", 1, "File name expected"},
      {"SYSTEM S { COMPONENTS { } DEVICE_UNDER_TEST }", 1, "File name expected"},
      {"SYSTEM S { COMPONENTS { } \"dut.txt\" }", 1, "'}' expected"},
  };
  for (const Case& c : cases) {
    conditions.length(0);
    EXPECT_EQ(Read(c.text, ""), 2) << c.text;
    // The instruments file is empty here, so the one message expected can only come from the
    // systems file.
    EXPECT_EQ(Messages(), Strings{SystemsSyntax(c.line, c.message)}) << c.text;
  }
}

TEST_F(DescriptionFilesTest, BothFilesAreParsedAndKeepWhatPrecededTheError) {
  // Each text has a complete statement followed by a broken one. S and A are kept, while T and B,
  // whose statements break off, do not reach the pool.
  EXPECT_EQ(Read("SYSTEM S { COMPONENTS { A } }\nSYSTEM T { COMPONENTS A }",
                 std::string(kOneInstrument) + "INSTRUMENT B = R2318A { CONNECT offline"),
            2);
  // The error in the systems file does not keep the instruments file from being read, and the
  // systems file is reported first.
  EXPECT_EQ(Tokens(conditions), (Strings{"FW_CFG_SYS_SYNTAX", "FW_CFG_ITS_SYNTAX"}));
  EXPECT_EQ(pool.GetSystemName(0), "S");
  EXPECT_EQ(pool.GetSystemName(1), "");
  EXPECT_EQ(pool.GetInstrumentCount(), 1u);
}

TEST_F(DescriptionFilesTest, ChecksNamesRecordsAndSystems) {
  struct Case {
    const char* systems;
    const char* instruments;
    Strings tokens;
  };
  // Two instruments clash only if interface, address and frame all agree: FRAME = 1 on B is enough
  // to separate them, and offline instruments may share an address. In the case "A B A" only A is
  // described, yet just the repetition is expected; the missing B is not reported as well.
  const Case cases[] = {
      {"", "INSTRUMENT A = R2318A { CONNECT offline { } }\n"
           "INSTRUMENT A = R2318B { CONNECT offline { } }",
       {"FW_INSTRUMENT_TWICE_DEFINED"}},
      {"SYSTEM S { COMPONENTS { } } SYSTEM S { COMPONENTS { } }", "",
       {"FW_SYSTEM_TWICE_DEFINED"}},
      {"SYSTEM S { COMPONENTS { A B A } }", kOneInstrument, {"FW_COMPONENT_MORE_THAN_ONCE"}},
      {"SYSTEM S { COMPONENTS { A B } }", kOneInstrument, {"FW_COMPONENT_NOT_DEFINED"}},
      {"SYSTEM S { COMPONENTS { A B } }",
       "INSTRUMENT A = R2318A { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 24 } }\n"
       "INSTRUMENT B = R2318A { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 24 } }",
       {"FW_VXI_LA_TWICE_USED"}},
      {"SYSTEM S { COMPONENTS { A B } }",
       "INSTRUMENT A = R2318A { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 24 } }\n"
       "INSTRUMENT B = R2318A { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 24 "
       "FRAME = 1 } }",
       {}},
      {"SYSTEM S { COMPONENTS { A B } }",
       "INSTRUMENT A = R2318A { CONNECT offline { VXI_LA = 24 } }\n"
       "INSTRUMENT B = R2318A { CONNECT offline { VXI_LA = 24 } }",
       {}},
      {"", "INSTRUMENT A = R2318A { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 255 } }",
       {"FW_VXI_LA_NOT_VALID"}},
  };
  for (const Case& c : cases) {
    conditions.length(0);
    // An empty list of tokens stands for a valid description with the result 0; anything reported
    // makes the result 2.
    EXPECT_EQ(Read(c.systems, c.instruments), c.tokens.empty() ? 0 : 2) << c.systems;
    EXPECT_EQ(Tokens(conditions), c.tokens) << c.systems << " / " << c.instruments;
  }
}

TEST_F(DescriptionFilesTest, CheckSystemNamesBothComponentsAndTheAddress) {
  ASSERT_EQ(Read("SYSTEM S { COMPONENTS { A B } }",
                 "INSTRUMENT A = R2318A { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" "
                 "VXI_LA = 24 } }"),
            2);
  EXPECT_EQ(Messages(),
            Strings{"System S names the component B, which is no described instrument"});
  conditions.length(0);
  // A system name that is not in the pool is no error for this check: it returns 0 and reports
  // nothing.
  EXPECT_EQ(CheckSystem(pool, "NONE", conditions), 0);
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(DescriptionFilesTest, MissingFilesAreNamed) {
  // At first only the instruments file exists. The systems file is added before the second call,
  // which names an instruments file that does not exist, so each call lacks exactly one file.
  dir.Write("vyrits.txt", "");
  EXPECT_EQ(ReadDescriptionFiles(pool, dir.Path("vyrsys.txt").c_str(),
                                 dir.Path("vyrits.txt").c_str(), nullptr, conditions),
            2);
  dir.Write("vyrsys.txt", "");
  EXPECT_EQ(ReadDescriptionFiles(pool, dir.Path("vyrsys.txt").c_str(),
                                 dir.Path("missing.txt").c_str(), nullptr, conditions),
            2);
  // The conditions were not cleared between the two calls, so both reports are here in order. The
  // ASSERT protects the indexing of the two messages below.
  ASSERT_EQ(Tokens(conditions), (Strings{"FW_INIT_RESRC_POOL", "FW_INIT_RESRC_POOL"}));
  EXPECT_NE(Messages()[0].find(dir.Path("vyrsys.txt")), std::string::npos);
  EXPECT_NE(Messages()[1].find(dir.Path("missing.txt")), std::string::npos);
}

TEST_F(DescriptionFilesTest, ReadingEmptiesThePoolFirst) {
  // The first read must succeed and fill the pool, or the empty pool after the second one would
  // prove nothing.
  ASSERT_EQ(Read("SYSTEM S { COMPONENTS { A } }", kOneInstrument), 0);
  ASSERT_EQ(Read("", ""), 0);
  EXPECT_EQ(pool.GetInstrumentCount(), 0u);
  EXPECT_EQ(pool.GetSystemName(0), "");
}

TEST_F(DescriptionFilesTest, MalformedTextIsReportedOncePerFileAndNeverCrashes) {
  // The zero byte is built with a length, because a string made from the literal "\0" would stop
  // at the zero and be empty. The pieces mix keywords, half-open comments and quotes, and bytes
  // outside plain text.
  const std::string pieces[] = {
      "INSTRUMENT", "SYSTEM", "COMPONENTS", "CONNECT", "offline", "vxi_rb_direct", "{", "}",
      "=", ",", "*", "#", "#01", "\"", "\"VXI0\"", "FRONTENDS_offline", "VXI_LA", "INTERFACE",
      "R2316A", "12", "/*", "*/", "//", "\n", std::string(1, '\0'), "\xff", "A", "-"};
  // The fixed seed gives the same 400 texts in each run, so a failure can be repeated.
  std::mt19937 random(8);
  for (int round = 0; round < 400; ++round) {
    std::string text;
    // The length runs from 0 to 39 pieces, so an empty text can occur too.
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) text += pieces[random() % std::size(pieces)] + " ";
    conditions.length(0);
    // Both files get the same text, so each parser also sees the keywords of the other format.
    const ExState result = Read(text, text);
    // Whether a text is valid is not known beforehand, so only the two possible results are
    // demanded; the text is printed for a case that fails.
    EXPECT_TRUE(result == 0 || result == 2) << text;
    const Strings tokens = Tokens(conditions);
    // The limit of one applies to syntax errors only. A text that parses may still cause several
    // conditions in the checks that follow.
    EXPECT_LE(std::count(tokens.begin(), tokens.end(), "FW_CFG_ITS_SYNTAX"), 1) << text;
    EXPECT_LE(std::count(tokens.begin(), tokens.end(), "FW_CFG_SYS_SYNTAX"), 1) << text;
  }
}

TEST(ShippedDescriptionTest, DemonstrationFilesDescribeOneClockGroup) {
  DescriptionPool pool;
  ConditionList conditions;
  // The folder comes from a macro that the build must define, so the test reads the demonstration
  // files themselves and fails when an edit there changes what is checked here.
  const std::string demo = VYR_DEMO_DESCRIPTION_DIR;
  ASSERT_EQ(ReadDescriptionFiles(pool, (demo + "/vyrsys.txt").c_str(),
                                 (demo + "/vyrits.txt").c_str(), nullptr, conditions),
            0);
  EXPECT_EQ(pool.GetSystemName(0), "DEMO");
  EXPECT_EQ(pool.FindComponent("DEMO", 0)->GetType(), "R2350B");
  EXPECT_EQ(pool.FindComponent("DEMO", 1)->GetIoPathToken(), IoPathOffline);
  EXPECT_EQ(pool.GetDeviceUnderTest(0), "dut.txt");
  // The pool keeps the name as written in the file, while the simulated device gets it joined to
  // the folder of the systems file.
  EXPECT_EQ(simulateddut::NamedFile(), demo + "/dut.txt");
}

// A system may name the file of the simulated device under test after its components; the
// first system that names one gives the file, from the folder of the systems file unless the
// name is absolute; without one nothing is named.
TEST_F(DescriptionFilesTest, ASystemNamesTheDeviceUnderTestFile) {
  // The first case shows that a system without a file is passed over, and the second that the
  // first file named wins and that an absolute name is used as it is. The third names no file and
  // runs after one that did, so a name left over from an earlier read would fail it.
  const struct {
    const char* systems;
    const char* second;  // the second system's file
    std::string named;
  } cases[] = {
      {"SYSTEM S { COMPONENTS { A } }\nSYSTEM T { COMPONENTS { } DEVICE_UNDER_TEST \"t.txt\" }",
       "t.txt", dir.Path("t.txt")},
      {"SYSTEM S { COMPONENTS { A } DEVICE_UNDER_TEST \"/etc/s.txt\" }\n"
       "SYSTEM T { COMPONENTS { } DEVICE_UNDER_TEST \"t.txt\" }",
       "t.txt", "/etc/s.txt"},
      {"SYSTEM S { COMPONENTS { A } }\nSYSTEM T { COMPONENTS { } }", "", ""},
  };
  for (const auto& c : cases) {
    conditions.length(0);
    EXPECT_EQ(Read(c.systems, kOneInstrument), 0) << c.systems;
    // Index 1 is the system T. Its own entry is kept even in the second case, where the file of S
    // is the one used.
    EXPECT_EQ(pool.GetDeviceUnderTest(1), c.second);
    EXPECT_EQ(pool.GetDeviceUnderTest(2), "") << "beyond the end";
    EXPECT_EQ(simulateddut::NamedFile(), c.named) << c.systems;
  }
  // The named file is held outside the pool and outlives this test, so it is set back here before
  // other tests run in the same process.
  simulateddut::SetNamedFile("");
}

}  // namespace
