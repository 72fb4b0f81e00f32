// systemtiming_test.cpp - system period, trigger, arm, clock and probe settings on the demo
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../demomodelfixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/transactionitem.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

using Strings = std::vector<std::string>;
using Handler = KessAdmTransActionHdlg;

class SystemTimingTest : public DemoModelFixture {
protected:
  // Whether the sequence parser's recheck after a period change marked the sequence changed:
  // it does when the multiplexer factor it knows differs from the system's.
  void ExpectRecheck() {
    Handler::GetSequenceParser()->SetMuxFactor(999);
    Handler::Current()->sequenceChanged = 0;
  }
  int Rechecked() { return Handler::Current()->sequenceChanged; }
};

struct MessageCase {
  const char* message;
  const char* answer;
};

TEST_F(SystemTimingTest, ValuesLimitsAndAttributesReachTheClockModule) {
  const MessageCase cases[] = {
      {":_GEN:SGEN:GLOB:PER 4E-9;:_GEN:SGEN:GLOB:PER?", "4.0E-9"},
      {":_GEN:SGEN:GLOB:PER:VAL?", "4.0E-9"},
      {":_GEN:SGEN:GLOB:MUX 32;:_GEN:SGEN:GLOB:MUX?", "32"},
      {":_GEN:SGEN:GLOB:MUX? HMAX", "64"},
      {":_GEN:SGEN:GLOB:FREQ 2.5E8;:_GEN:SGEN:GLOB:FREQ?;:_GEN:SGEN:GLOB:PER?", "2.5E+8;4.0E-9"},
      {":_GEN:SGEN:GLOB:PER:ATTR (\"ps\");:_GEN:SGEN:GLOB:PER:ATTR?", "(\"ps\")"},
      {":_GEN:SGEN:GLOB:TRIG:CLOC:DIV:ATTR (1,2);:_GEN:SGEN:GLOB:TRIG:CLOC:DIV:ATTR?", "(1,2)"},
      {":_GEN:SGEN:GLOB:TRIG INT10;:_GEN:SGEN:GLOB:TRIG?", "INT10"},
      {":_GEN:DIAG:CGR1:PROB:THR 0.1;:_GEN:DIAG:CGR1:PROB:THR?", "1.0E-1"},
      {":_GEN:SOUR:TRIG:OUTP? FORC;:_GEN:SOUR:TRIG:OUTP? NFOR", "ON;ON"},
      {":_GEN:SGEN:GLOB:FREQ:CHEC ON;:_GEN:SGEN:GLOB:FREQ:CHEC?", "ON"},
      {":_GEN:SGEN:GLOB:FREQ:CHEC OFF;:_GEN:SGEN:GLOB:FREQ:CHEC?", "OFF"},
      {":_GEN:SGEN:GLOB:SYST:STAT?;:_GEN:SGEN:GLOB:INIT:CONT?", "PROG;OFF"},
  };
  for (const MessageCase& c : cases) EXPECT_EQ(Answer(c.message), c.answer) << c.message;
  EXPECT_EQ(Refused(":_GEN:CGR2:SOUR:TRIG:DEL 1E-9"), Strings{"KESS_INVALID_CLOCK_GROUP_SUFFIX"});
  EXPECT_EQ(Refused(":_GEN:CGR2:SOUR:TRIG:DEL?"), Strings{"KESS_INVALID_CLOCK_GROUP_SUFFIX"});
}

TEST_F(SystemTimingTest, CapabilityListsFollowTheSystemQueries) {
  const std::string all =
      "(\"2^5-1\",\"2^6-1\",\"2^7-1\",\"2^8-1\",\"2^9-1\",\"2^10-1\",\"2^11-1\",\"2^12-1\","
      "\"2^13-1\",\"2^14-1\",\"2^15-1\",\"2^23-1\",\"2^31-1\")";
  const std::string eleven = all.substr(0, all.find(",\"2^23-1\"")) + ")";
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SYST:CAP:PRBS:RANG? HPRB"), all);
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SYST:CAP:PRBS:RANG? MPRB"), eleven);
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:ARM:LIST?"), "IMM,STAR");
}

// Continuous running: the state follows, the clock detection and the multiplexer factor are
// refused meanwhile, a period change stops and restarts the run.
TEST_F(SystemTimingTest, ContinuousRunningAndWhatItRefuses) {
  Answer(":_GEN:SGEN:GLOB:INIT:CONT ON");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:INIT:CONT?;:_GEN:SGEN:GLOB:SYST:STAT?"), "ON;RUNN");
  EXPECT_EQ(Refused(":_GEN:SGEN:GLOB:TRIG:CLOC?"),
            Strings{"KESS_AUTO_DETECT_NOT_POSSIBLE_IN_RUN_STATE"});
  EXPECT_EQ(Refused(":_GEN:SGEN:GLOB:MUX 4"), Strings{"KESS_ADM_INVALID_COMMAND_IN_RUN_STATE"});
  Answer(":_GEN:SGEN:GLOB:PER 8E-9");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:PER?;:_GEN:SGEN:GLOB:SYST:STAT?"), "8.0E-9;RUNN");
  Answer(":_GEN:SGEN:GLOB:INIT:CONT OFF");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:INIT:CONT?"), "OFF");
  // Halted, the offline clock input measures nothing.
  EXPECT_EQ(Refused(":_GEN:SGEN:GLOB:TRIG:CLOC?"), Strings{"KESS_NO_SIGNAL_FOUND_AT_CLK_IN"});
}

TEST_F(SystemTimingTest, TheMultiplexerFactorMarksTheSequenceChanged) {
  Answer(":_GEN:SGEN:GLOB:INIT:CONT?");
  Handler::Current()->sequenceChanged = 0;
  Answer(":_GEN:SOUR:TRIG:DEL 1E-9");
  EXPECT_EQ(Handler::Current()->sequenceChanged, 0);
  Answer(":_GEN:SGEN:GLOB:MUX 32");
  EXPECT_EQ(Handler::Current()->sequenceChanged, 1);
}

// The sequence parser rechecks the analyzer settings once the firmware accepted a period.
TEST_F(SystemTimingTest, TheCheckedPeriodReachesTheSequenceParser) {
  Answer(":_GEN:SGEN:GLOB:INIT:CONT?");
  for (const char* message : {":_GEN:SGEN:GLOB:PER 4E-9", ":_GEN:SGEN:GLOB:FREQ 2.5E8"}) {
    ExpectRecheck();
    Answer(message);
    EXPECT_EQ(Rechecked(), 1) << message;
  }
  ExpectRecheck();
  Answer(":_GEN:SGEN:GLOB:PER:ATTR (\"ps\")");
  EXPECT_EQ(Rechecked(), 0);
}

// A frequency that is not positive gives the sequence parser no period, not an infinite one.
TEST_F(SystemTimingTest, AFrequencyThatIsNotPositiveGivesNoPeriod) {
  Answer(":_GEN:SGEN:GLOB:INIT:CONT?");
  KessConfiguration* configuration = Handler::GetConfiguration();
  DataParcel node;
  node.append(DataItem(Dstring("_GEN")));
  const struct {
    double frequency;
    int rechecked;
  } cases[] = {{0.0, 0}, {-5.0, 0}, {1E9, 1}};
  for (const auto& c : cases) {
    DataParcel value;
    value.append(DataItem(c.frequency));
    TransActionItem item(28, 13, node, value, configuration);
    ConditionList conditions;
    ExpectRecheck();
    EXPECT_EQ(configuration->CheckItem(&item, conditions), 0) << c.frequency;
    EXPECT_EQ(Rechecked(), c.rechecked) << c.frequency;
  }
}

// Measuring the clock through the external or the direct input switches the clock generator
// source in the same transaction and asks for the measurement at its end.
TEST_F(SystemTimingTest, ClockMeasurementSwitchesTheGeneratorSource) {
  struct {
    int subCode;
    double source;
  } cases[] = {{27, 6.0}, {28, 14.0}};
  for (const auto& c : cases) {
    Answer(":_GEN:SGEN:GLOB:INIT:CONT?");
    KessConfiguration* configuration = Handler::GetConfiguration();
    ConditionList conditions;
    DataParcel node;
    node.append(DataItem(Dstring("_GEN")));
    DataParcel once;
    once.append(DataItem(1ul));
    TransActionItem item(28, c.subCode, node, once, configuration);
    ASSERT_LT(Handler::BeginTransaction(conditions), 2);
    configuration->ExecuteItem(&item, conditions);
    DataParcel source;
    Handler::GetNewValueOfProperty(prNameR2350_CLK_GEN, configuration->RowSignal(0, 5), source,
                                   conditions);
    double value = 0.0;
    EXPECT_TRUE(FirstNumber(source, value)) << c.subCode;
    EXPECT_EQ(value, c.source) << c.subCode;
    EXPECT_EQ(Handler::Current()->clockFromInput, 1) << c.subCode;
    Handler::EndTransaction(VcRcNewRecord, conditions);
    Handler::Current()->clockFromInput = 0;
  }
}

}  // namespace
