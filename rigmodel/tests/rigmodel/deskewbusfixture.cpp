// deskewbusfixture.cpp - test helper: the demo system with its data modules on the simulated
// module bus, for the deskew measurements and the waveform sweep
#include "deskewbusfixture.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "hwengine/drivers/simulatedinputs.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/kesscommandcontext.h"

namespace {

// The zero-deskew tables of the generator's and the analyzer's front ends, their float at
// byte 24 in big-endian.
constexpr unsigned long kReadTable = 402;
// Answered with the same bytes as kReadTable, so a reader gets the same deskew whichever of the
// two commands it sends.
constexpr unsigned long kReadTableRunning = 403;
constexpr unsigned long kWriteTable = 384;
constexpr unsigned long kZeroTables[] = {0x40010004, 0x40010013};
// The float takes bytes 24 to 27, so a written table needs at least 28 bytes to hold it.
constexpr std::size_t kDeskewByte = 24;

}  // namespace

// The order matters: the modules and their answers must be on the bus before Connect, and
// properties can be set only once the handle _GEN exists. A fatal failure here keeps the test body
// from running.
void DeskewBusFixture::SetUp() {
  // The variable belongs to the whole process, so TearDown removes it again.
  setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
  bus.Reset();
  // Addresses 2 and 3 must agree with VXI_LA in the description below and with the members
  // generator and analyzer.
  bus.AddModule({"VXI0", 2, 4095, 688, 0, 0});
  bus.AddModule({"VXI0", 3, 4095, 688, 0, 0});
  AnswerDataModuleReads(2);
  AnswerDataModuleReads(3);
  AnswerZeroDeskew(generator, 0.0f);
  AnswerZeroDeskew(analyzer, 0.0f);
  Describe("SYSTEM DEMO { COMPONENTS { CLK1 GEN1 ANA1 } }\n",
           "INSTRUMENT CLK1 = R2350B { CONNECT offline { } }\n"
           "INSTRUMENT GEN1 = R2318A { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 2 "
           "} }\n"
           "INSTRUMENT ANA1 = R2318A { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 3 "
           "} }\n");
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"DEMO\""), 0);
  SetProperty("UNS", "CONNTYPE", "0102001", "2");
  SetProperty("UNS", "CONNTYPE", "0103002", "1");
  SetProperty("STR", "PRODNO", "0103002", "\"R2319B\"");
  SetProperty("UNS", "MAX_MUX", "0103002", "1");
  SetProperty("FLO", "GAMUX", "0103002", "0.0625");
  SetProperty("UNS", "MUX1", "0103002", "1");
  SetProperty("UNS", "REC_COUNT", "0103002", "1");
  SetProperty("FLO", "KESS_TERM_RESIST", "0103002", "50");
}

void DeskewBusFixture::TearDown() {
  // The simulated edge is global and would otherwise still be there for the next test.
  simulatedinputs::ClearEdge();
  unsetenv("VYRKESSNOBIOSVERSIONCHECKS");
}

// Folds status, errors and answer into one string, so a test can compare the outcome at once: a
// command that succeeds gives an empty text, a failed one for example "status 1:
// DESKEW_SIGNAL_NOT_FOUND".
std::string DeskewBusFixture::Ask(const std::string& message) {
  const int status = Run(message.c_str());
  if (status == 0) return answer;
  std::string failed = "status " + std::to_string(status) + ":";
  for (const std::string& token : ErrorTokens("_GEN")) failed += " " + token;
  return failed;
}

std::string DeskewBusFixture::Property(const char* kind, const char* name, const char* signal) {
  return Ask(std::string(":_GEN:DIAG:PROP:") + kind + "? \"" + name + "\",\"" + signal + "\"");
}

// The signal gets its quotes here, the value does not: a text value brings its own, as
// "\"R2319B\"" does. The assertion leaves only this helper, so a caller's later lines still run
// after a failure.
void DeskewBusFixture::SetProperty(const char* kind, const char* name, const char* signal,
                                   const char* value) {
  ASSERT_EQ(Ask(std::string(":_GEN:DIAG:PROP:") + kind + " \"" + name + "\",\"" + signal +
                "\"," + value),
            "")
      << name;
}

// A failed query yields a text starting with "status", which strtod turns into 0.
double DeskewBusFixture::Number(const char* kind, const char* name, const char* signal) {
  return std::strtod(Property(kind, name, signal).c_str(), nullptr);
}

void DeskewBusFixture::AnswerZeroDeskew(modulebus::SimModule& module, float deskew) {
  std::vector<std::uint8_t> table(40, 0);
  std::uint32_t word = 0;
  std::memcpy(&word, &deskew, sizeof word);
  // Shifting the bits out from the top gives big-endian bytes on any host: 1.0f is 0x3F800000 and
  // is stored as 3F 80 00 00.
  for (int k = 0; k < 4; ++k)
    table[kDeskewByte + k] = static_cast<std::uint8_t>(word >> (24 - 8 * k));
  for (unsigned long command : {kReadTable, kReadTableRunning})
    for (unsigned long code : kZeroTables) module.OnCommand(command, code, {{}, {}, {table}, {}});
}

// Goes through the recorded calls to the end, so the last matching write wins. Without one the
// result stays -1, a whole second and far from any deskew the tests expect.
float DeskewBusFixture::WrittenZeroDeskew(modulebus::SimModule& module) const {
  float deskew = -1.0f;
  for (const modulebus::Call& call : module.Calls()) {
    if (call.op != modulebus::Op::WriteComplex || call.reg != kWriteTable ||
        (call.value != kZeroTables[0] && call.value != kZeroTables[1]) ||
        call.data.size() < kDeskewByte + 4)
      continue;
    std::uint32_t word = 0;
    // The reverse of the packing in AnswerZeroDeskew: the first byte ends up highest.
    for (int k = 0; k < 4; ++k) word = (word << 8) | call.data[kDeskewByte + k];
    std::memcpy(&deskew, &word, sizeof deskew);
  }
  return deskew;
}

// Tests address entries by position, so new ones belong at the end. The two sequence texts come
// first, which puts the third property, the generator's cable deskew, at index 4 and the
// analyzer's DELAY2 at 17. The zero deskew is missing here because it is read from the writes on
// the bus.
std::vector<std::string> DeskewBusFixture::Snapshot() {
  std::vector<std::string> values = {Ask(":_GEN:SGEN:GLOB:SEQ?"),
                                     Ask(":_GEN:SGEN:GLOB:SEQ:EVEN?")};
  const struct {
    const char* kind;
    const char* name;
    const char* signal;
  } properties[] = {
      {"UNS", "STATE", "0102001"},           {"UNS", "STATE", "0103001"},
      {"FLO", "DESKEW_CABLE", "0102001"},    {"FLO", "DESKEW_CABLE", "0103002"},
      {"FLO", "LOL", "0102001"},             {"FLO", "HIL", "0102001"},
      {"FLO", "TERM_VOLT", "0102001"},       {"FLO", "GAMUX", "0102001"},
      {"FLO", "GAMUX", "0103002"},           {"UNS", "SMUX", "0102001"},
      {"UNS", "SPECIES_STATE", "0102001"},   {"UNS", "CONNECT", "0102001"},
      {"FLO", "KESS_THRESHOLD", "0103002"},  {"STR", "KESS_REC_MODE", "0103002"},
      {"FLO", "DELAY1", "0103002"},          {"FLO", "DELAY2", "0103002"},
      {"UNS", "ENABLE", "CLK1:CAL IN"},      {"FLO", "THRESHOLD", "CLK1:CAL IN"},
      {"FLO", "TERM_VOLT", "CLK1:CAL IN"},
  };
  // A query that fails adds its status text as the value, so the positions do not shift.
  for (const auto& p : properties) values.push_back(Property(p.kind, p.name, p.signal));
  return values;
}

// Needs a current context, which the messages run in SetUp have left behind.
Deskew& DeskewBusFixture::Handler() { return *KessAdmTransActionHdlg::Current()->deskew; }
