// status_test.cpp - the serial tester's status registers, happenings, *IDN? and *OPT?
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../../scriptedanswers.h"
#include "../fixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/osthread.h"
#include "hwengine/exportednames.h"
#include "portcable/usbdll.h"
#include "serialtester/frame/system.h"
#include "soundhost/csoundhost.h"
#include "zarvrt/zarvshr.h"

namespace {

using Strings = std::vector<std::string>;

// Starts the application before the test body and turns register queries into numbers. Clients kA
// and kB each have their own registers, so a test can read and clear one client's and still find
// the happenings in the other's.
class LumiStatusTest : public LumiFixture {
protected:
  // A fatal failure in SetUp makes GoogleTest skip the body, so no test runs against an
  // application that did not start.
  void SetUp() override { ASSERT_TRUE(Start()); }
  // The register query's answer as a number.
  unsigned Register(int client, const std::string& query) {
    EXPECT_EQ(Call(client, query), 0) << query;
    // std::stoul throws on an empty string, so an empty answer becomes 999999. That lies above the
    // register values expected here and fails a plain comparison, but a masked one can still
    // match: 999999 & 4 is 4.
    return static_cast<unsigned>(std::stoul(answer.empty() ? "999999" : answer));
  }
};

TEST_F(LumiStatusTest, EsrReadsAndClearsAndTheNextErrorSetsItsBitAgain) {
  EXPECT_EQ(Register(kA, ":_A:*ESR?"), 128u) << "power on";
  // 50 is just above the highest volume accepted, which makes this a cheap way to raise an
  // execution error, bit 4 or 16.
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:VOL 50"), 1);
  EXPECT_EQ(Register(kA, ":_A:*ESR?"), 16u) << "execution error";
  EXPECT_EQ(Register(kA, ":_A:*ESR?"), 0u) << "read and cleared";
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:VOL 60"), 1);
  EXPECT_EQ(Register(kA, ":_A:*ESR?"), 16u) << "the first query cleared the condition too";
  EXPECT_EQ(Call(kA, ":_A:SOUR4:PATT:EADD:RATE 1"), 1);
  EXPECT_EQ(Register(kA, ":_A:*ESR?"), 8u) << "device-dependent error";
  EXPECT_EQ(Call(kA, ":_A:NOSUCH:HEADER"), 1);
  EXPECT_EQ(Register(kA, ":_A:*ESR?"), 32u) << "command error";
  // B has not read its register until now, so the bits have piled up: 128 + 32 + 16 + 8 = 184. A's
  // queries cleared A's register alone.
  EXPECT_EQ(Register(kB, ":_B:*ESR?"), 128u + 32u + 16u + 8u) << "B heard every happening";
}

TEST_F(LumiStatusTest, TheErrorQueueBitFollowsTheClientsList) {
  // With both enables at 0 no other summary is let through, and the mask 4 then looks at bit 2 by
  // itself.
  EXPECT_EQ(Call(kA, ":_A:*ESE 0;:_A:*SRE 0"), 0);
  EXPECT_EQ(Register(kA, ":_A:*STB?") & 4u, 0u);
  EXPECT_EQ(Call(kA, ":_A:SYST:BEEP:VOL 50"), 1);
  EXPECT_EQ(Register(kA, ":_A:*STB?") & 4u, 4u) << "error queue not empty";
  // One SYST:ERR? is enough to drop the bit, since the query empties the whole list and does not
  // just remove the entry it returns.
  EXPECT_EQ(Call(kA, ":_A:SYST:ERR?"), 0);
  EXPECT_EQ(Register(kA, ":_A:*STB?") & 4u, 0u) << "SYSTem:ERRor? emptied the list";
}

TEST_F(LumiStatusTest, HappeningsSetTheirRegisterBitsAndSummariesReachTheStatusByte) {
  // The application's own cycles stay out of the way of the happenings reported here: the
  // simulated analyzer runs unsynchronised from start-up and would raise its sync bit.
  ASSERT_EQ(Call(kA, ":_A:FETC:MEAS:STOP"), 0);
  // An even code sets a condition bit and the odd code after it clears the same bit: 102 raises
  // QUEStionable bit 3 and 103 lowers it.
  struct Case {
    int code;
    const char* eventQuery;
    unsigned bit;
  };
  const Case cases[] = {
      {100, ":_A:STAT:QUES?", 1u << 0},   {102, ":_A:STAT:QUES?", 1u << 3},
      {104, ":_A:STAT:QUES?", 1u << 8},   {114, ":_A:STAT:QUES?", 1u << 4},
      {130, ":_A:STAT:OPER?", 1u << 3},   {148, ":_A:STAT:OPER?", 1u << 14},
      {120, ":_A:STAT:CLOS?", 1u << 0},   {122, ":_A:STAT:CLOS?", 1u << 1},
      {36, ":_A:STAT:FAIL:EVEN?", 1u << 2}, {48, ":_A:STAT:FAIL:EVEN?", 1u << 10},
      {50, ":_A:STAT:FAIL:ROM:EVEN?", 1u << 0}, {68, ":_A:STAT:FAIL:RAM:EVEN?", 1u << 2},
      {56, ":_A:STAT:FAIL:TEMP:EVEN?", 1u << 1}, {72, ":_A:STAT:FAIL:CAL:EVEN?", 1u << 1},
      {62, ":_A:STAT:FAIL:SOFT:EVEN?", 1u << 2},
  };
  for (const Case& c : cases) {
    // The first query must return exactly this bit, and the second 0 although the condition still
    // stands, because the event register latches the change and not the state. Lowering the
    // condition afterwards lets the next case on the same register start from zero: after 100 and
    // 101, code 102 must give 8 and not 9.
    lumi->Report(c.code);
    EXPECT_EQ(Register(kA, c.eventQuery), c.bit) << c.code;
    EXPECT_EQ(Register(kA, c.eventQuery), 0u) << c.code << ": EVENt? clears";
    lumi->Report(c.code + 1);
  }
  lumi->Report(41);  // clear FAILure bit 5
  // The condition register follows the state itself: 140 raises bit 9 (512) and 141 takes it away,
  // without a query having to clear it.
  lumi->Report(140);
  EXPECT_EQ(Register(kA, ":_A:STAT:OPER:COND?"), 1u << 9);
  lumi->Report(141);
  EXPECT_EQ(Register(kA, ":_A:STAT:OPER:COND?"), 0u);
  lumi->Report(999);  // names no register: nothing changes
  EXPECT_EQ(Register(kA, ":_A:STAT:QUES:COND?"), 0u);

  // The summary bits: a sub-register's event shows in its parent and up to the status byte.
  EXPECT_EQ(Call(kA, ":_A:STAT:OPER:ENAB 8"), 0);
  // Code 130 sets OPERation bit 3, whose value 8 is what the enable above lets through, so the
  // summary reaches status byte bit 7 (128).
  lumi->Report(130);
  EXPECT_EQ(Register(kA, ":_A:*STB?") & 128u, 128u);
  // Code 131 is not reported, so the condition is still set here. The summary falls because it is
  // built from events, which *CLS clears.
  EXPECT_EQ(Call(kA, ":_A:*CLS"), 0);
  EXPECT_EQ(Register(kA, ":_A:*STB?") & 128u, 0u) << "*CLS clears every event";
  // #H20 is 32, bit 5, the place where the CLOSe register's summary enters QUEStionable.
  EXPECT_EQ(Call(kA, ":_A:STAT:QUES:ENAB #H20"), 0) << "non-decimal numbers too";
  EXPECT_EQ(Register(kA, ":_A:STAT:QUES:ENAB?"), 32u);
  lumi->Report(120);  // CLOSe bit 0 -> QUEStionable bit 5 -> status byte bit 3
  EXPECT_EQ(Register(kA, ":_A:STAT:QUES?"), 32u);
}

TEST_F(LumiStatusTest, PresetOpensCloseBothWaysAndClosesTheOtherEnables) {
  // The measurement cycle reports the clock's state (120, 121) itself: stopped, it cannot take
  // the edges reported here between a report and the query.
  ASSERT_EQ(Call(kA, ":_A:FETC:MEAS:STOP"), 0);
  // These values all differ from the preset ones checked below, so a STAT:PRES that did nothing
  // would be noticed.
  EXPECT_EQ(Call(kA, ":_A:STAT:OPER:ENAB 7;:_A:STAT:QUES:ENAB 9;:_A:STAT:CLOS:NTR 0"), 0);
  EXPECT_EQ(Call(kA, ":_A:STAT:PRES"), 0);
  const std::pair<const char*, unsigned> expected[] = {
      {":_A:STAT:OPER:ENAB?", 0},   {":_A:STAT:QUES:ENAB?", 0},   {":_A:STAT:CLOS:ENAB?", 255},
      {":_A:STAT:OPER:PTR?", 255},  {":_A:STAT:OPER:NTR?", 0},    {":_A:STAT:QUES:PTR?", 255},
      {":_A:STAT:QUES:NTR?", 0},    {":_A:STAT:CLOS:PTR?", 255},  {":_A:STAT:CLOS:NTR?", 255},
  };
  for (const auto& [query, value] : expected) EXPECT_EQ(Register(kA, query), value) << query;
  // Rising and falling together still give one event bit, so this pair cannot tell which edge was
  // latched. The two edges are therefore reported again below with a query after each, and the
  // lone 121 yields 1 only because the negative transition filter is open.
  lumi->Report(120);
  lumi->Report(121);
  EXPECT_EQ(Register(kA, ":_A:STAT:CLOS?"), 1u) << "the rising edge";
  lumi->Report(120);
  EXPECT_EQ(Register(kA, ":_A:STAT:CLOS?"), 1u);
  lumi->Report(121);
  EXPECT_EQ(Register(kA, ":_A:STAT:CLOS?"), 1u) << "and the falling edge";
  // 32767 is bits 0 to 14 all set. A's preset would have left 255 here had it reached B.
  EXPECT_EQ(Register(kB, ":_B:STAT:CLOS:ENAB?"), 32767u) << "B's registers are its own";
}

TEST_F(LumiStatusTest, CommonCommandsAnswerAndTheOperationCompletes) {
  EXPECT_EQ(Register(kA, ":_A:*PSC?"), 1u);
  EXPECT_EQ(Call(kA, ":_A:*PSC"), 0);
  EXPECT_EQ(Register(kA, ":_A:*OPC?"), 1u);
  // This read empties the event register, power-on bit included, before *OPC is given.
  EXPECT_EQ(Call(kA, ":_A:*ESR?"), 0);
  EXPECT_EQ(Call(kA, ":_A:*OPC"), 0);
  // The fetch thread reports completion in its next cycle, the modules being idle.
  unsigned long esr = 0;
  // Reading *ESR? clears it, so the results are gathered with |= and a bit seen once is kept. The
  // loop ends as soon as bit 0 appears and gives up after 50 rounds of 50 ms, about 2.5 seconds.
  for (int round = 0; round < 50 && (esr & 1u) == 0; ++round) {
    PortableSleepMS(50);
    esr |= Register(kA, ":_A:*ESR?");
  }
  EXPECT_EQ(esr & 1u, 1u) << "no module is busy: complete in the next cycle";
  EXPECT_EQ(Call(kA, ":_A:*WAI"), 0);
  // 48 is 32 + 16 and 60 is 32 + 16 + 8 + 4. Each enable must return its own value, which shows
  // that the two are stored apart.
  EXPECT_EQ(Call(kA, ":_A:*SRE 48;:_A:*ESE 60"), 0);
  EXPECT_EQ(Register(kA, ":_A:*SRE?"), 48u);
  EXPECT_EQ(Register(kA, ":_A:*ESE?"), 60u);
}

// *WAI returns after the next fetch cycle while a manual gate runs on, and at once while the
// fetch loop is stopped (the wait used to last for ever in both).
TEST_F(LumiStatusTest, WaitReturnsWhileAManualGateRunsAndWhileTheLoopIsStopped) {
  // A manual gate has no end of its own, so a *WAI that waited for the gate would hang the test at
  // the next line.
  ASSERT_EQ(Call(kA, ":_A:SENS:GATE:MODE MAN;:_A:SENS:GATE ON"), 0);
  EXPECT_EQ(Call(kA, ":_A:*WAI"), 0);
  EXPECT_EQ(Register(kA, ":_A:*OPC?"), 1u);
  ASSERT_EQ(Call(kA, ":_A:FETC:MEAS:STOP"), 0);
  EXPECT_EQ(Call(kA, ":_A:*WAI"), 0);
  EXPECT_EQ(Register(kA, ":_A:*OPC?"), 1u);
  EXPECT_EQ(Call(kA, ":_A:SENS:GATE?"), 0);
  EXPECT_EQ(answer, "1") << "the gate runs on";
}

TEST_F(LumiStatusTest, TheOfflineSystemNamesTheModelOfItsTablesProducts) {
  EXPECT_EQ(Call(kA, ":_A:*IDN?"), 0);
  EXPECT_EQ(answer, "Velmora Technologies,S2758A,0,NoVersion");
  // The third field changes from 0 to this number while the application keeps running, so the
  // answer is put together at the query and not once at the start.
  ASSERT_EQ(UsbDLL().iWriteSnum("DE43100042"), 0);
  EXPECT_EQ(Call(kA, ":_A:IDN?"), 0) << "the asterisk may be left out";
  UsbDLL().iWriteSnum("");
  EXPECT_EQ(answer, "Velmora Technologies,S2758A,DE43100042,NoVersion");
}

// The front ends' product numbers and revision states are read from the modules: here they
// answer what the test scripts.
class LumiIdentityTest : public LumiStatusTest {
protected:
  void TearDown() override { ClearScriptedAnswers(); }
  // Wraps the value in a parcel of one item and makes it the answer for that property on that
  // port. Scripting the same pair again replaces the earlier answer, which the last step of the
  // identity test relies on.
  static void Script(const char* property, const char* port, const DataItem& value) {
    DataParcel parcel;
    parcel.append(value);
    ScriptAnswer(property, port, parcel);
  }
  // As members, both factories exist before SetUp starts the application and last until after
  // TearDown.
  ScriptedFactory products{"RdPropLumiProdNo"};
  ScriptedFactory revisions{"RdProp13GRevisionState"};
};

TEST_F(LumiIdentityTest, IdentificationNamesModelAndRevision) {
  Script(prName_ProdNo, "PG Data Out", DataItem(Dstring("FE_S2346A_LUMI")));
  Script(prName_ProdNo, "ED Data In", DataItem(Dstring("FE_S2349A_LUMI")));
  EXPECT_EQ(Call(kA, ":_A:*IDN?"), 0);
  EXPECT_EQ(answer, "Velmora Technologies,S2758A,0,NoVersion");

  // With the generator alone reporting 66 the name keeps its A. The letter turns to B only when
  // the analyzer reports 66 as well.
  Script(prNameS234xRevState, "PG Data Out", DataItem(66ul));
  EXPECT_EQ(Call(kA, ":_A:*IDN?"), 0);
  EXPECT_EQ(answer, "Velmora Technologies,S2758A,0,NoVersion") << "the analyzer is of revision A";
  Script(prNameS234xRevState, "ED Data In", DataItem(66ul));
  EXPECT_EQ(Call(kA, ":_A:*IDN?"), 0);
  EXPECT_EQ(answer, "Velmora Technologies,S2758B,0,NoVersion") << "both modules of revision B";
  // Only the generator's product changes. The model goes from S2758 to S2756 while the letter B
  // stays, so product and revision enter the name independently.
  Script(prName_ProdNo, "PG Data Out", DataItem(Dstring("FE_S2346A")));
  EXPECT_EQ(Call(kA, ":_A:*IDN?"), 0);
  EXPECT_EQ(answer, "Velmora Technologies,S2756B,0,NoVersion") << "another generator product";
}

// The status byte and service request enable of a client's stream in the host program.
struct HostStream {
  // Must stay the first member: StreamOf casts a pointer to the holder straight to a HostStream,
  // which is right only while both share one address. A field placed before it would make the
  // callbacks write to the wrong bytes.
  ZarvStatusHolder holder{};
  uint8_t statusByte = 0;
  uint8_t enable = 0;
};
// Kept at file scope because StreamHost is a plain function and has no other way to reach it. The
// test resets it before use.
HostStream hostStream;

HostStream* StreamOf(ZarvStatusHolder* self) { return reinterpret_cast<HostStream*>(self); }
// The entries are matched by position: set bits, clear bits, read the status byte, write the
// enable, read the enable. The lambdas capture nothing, so they convert to plain function pointers
// and find their data through self.
const ZarvStatusHolderOps kHostStreamOps = {
    {},
    [](ZarvStatusHolder* self, uint8_t mask) { StreamOf(self)->statusByte |= mask; },
    [](ZarvStatusHolder* self, uint8_t mask) { StreamOf(self)->statusByte &= ~mask; },
    [](ZarvStatusHolder* self) { return StreamOf(self)->statusByte; },
    [](ZarvStatusHolder* self, uint8_t mask) { StreamOf(self)->enable = mask; },
    [](ZarvStatusHolder* self) { return StreamOf(self)->enable; }};

ExState StreamHost(unsigned long request, DataParcel& data, ConditionList&) {
  // Request 18 asks for the client's stream, and the holder's address goes back as a number in the
  // first item. Other requests leave the parcel as it is and also return 0.
  if (request == 18)
    data[0] = DataItem(static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(&hostStream.holder)));
  return 0;
}

TEST_F(LumiStatusTest, AClientWithAHostStreamKeepsItsStatusByteThere) {
  hostStream = HostStream{};
  // Set after the reset above, which blanks the holder together with its operations pointer.
  hostStream.holder.ops = &kHostStreamOps;
  // Registered before the handle is added, so that request 18 can be answered from the moment
  // client 23 joins.
  lumi->RegisterCallBackFct(StreamHost);
  constexpr int kC = 23;
  ConditionList conditions;
  ASSERT_LT(parser.RegisterAlterApplicationHandle(kC, "_S275XA", "_C", conditions), 2);
  lumi->AddHandle(kC, "_C");
  EXPECT_EQ(Call(kC, ":_C:*SRE 16"), 0);
  EXPECT_EQ(hostStream.enable, 16);
  // Opens only bit 7 (128) of the event status, then reads the power-on bit away. The summary can
  // therefore rise below only if code 94 sets bit 7 anew.
  EXPECT_EQ(Call(kC, ":_C:*ESE 128;:_C:*ESR?"), 0);
  EXPECT_EQ(answer, "128");
  lumi->Report(94);
  EXPECT_EQ(hostStream.statusByte & 32, 32) << "the summary of the event status";
  EXPECT_EQ(Register(kC, ":_C:*STB?") & 32u, 32u);
}

// The modules present decide *OPT?, SYSTem:INSTrument:TYPE? and whether there is a beeper.
struct ModuleCase {
  const char* components;
  const char* options;
  const char* type;
};

// Inherits the fixture and the parameter interface side by side. It has no SetUp of its own,
// because the test must pass the components to Start itself.
class LumiModulesTest : public LumiFixture, public ::testing::WithParamInterface<ModuleCase> {};

TEST_P(LumiModulesTest, OptionsTypeAndBeeperFollowTheModulesPresent) {
  const ModuleCase& c = GetParam();
  ASSERT_TRUE(Start(c.components));
  EXPECT_EQ(Call(kA, ":_A:*OPT?"), 0);
  EXPECT_EQ(answer, c.options);
  EXPECT_EQ(Call(kA, ":_A:SYST:INST?"), 0);
  EXPECT_EQ(answer, c.type);
  // BOTH and ANA count as having an analyzer. The beeper commands depend on that module, so GEN
  // alone gets status 1 and the error.
  const bool analyzer = std::string(c.type) != "GEN";
  for (const char* beeper : {":_A:SYST:BEEP:STAT ON", ":_A:SYST:BEEP:MODE?",
                             ":_A:SYST:BEEP:THR?", ":_A:SYST:BEEP:VOL?"}) {
    EXPECT_EQ(Call(kA, beeper), analyzer ? 0 : 1) << beeper;
    EXPECT_EQ(TakeErrors(kA), analyzer ? Strings{} : Strings{"LUMI_APP_AUDIO_SERVER_BEEPER_NOT_AVAILABLE"})
        << beeper;
  }
  // The diagnostic beep sounds on the PC's audio server whichever modules are present.
  EXPECT_EQ(Call(kA, ":_A:DIAG:CMOD DIAG;:_A:DIAG:BEEP 440,100,2"), 0)
      << ::testing::PrintToString(TakeErrors(kA));
  // Asserted and not just expected, since the next line indexes the first beep.
  ASSERT_EQ(lumi->System().AudioServer().Beeps().size(), 1u);
  EXPECT_EQ(lumi->System().AudioServer().Beeps()[0].first, 440);
}

// UHF stands for both modules, UHG for the generator alone and UHH for the analyzer alone, while
// UHJ appears in all three.
INSTANTIATE_TEST_SUITE_P(Modules, LumiModulesTest,
                         ::testing::Values(ModuleCase{"S2758A_GEN S2758A_ANA", "UHF,UHJ", "BOTH"},
                                           ModuleCase{"S2758A_GEN", "UHG,UHJ", "GEN"},
                                           ModuleCase{"S2758A_ANA", "UHH,UHJ", "ANA"}));

}  // namespace
