// measurementports_test.cpp - a measurement's port lists read from the demo system's port scheme
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../measmodelfixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "measurements/ports/measport.h"
#include "measurements/ports/portlist.h"
#include "rigmodel/measurement.h"

namespace {

using Strings = std::vector<std::string>;

// The demo's analyzer pins 0103001 and 0103002 serve the data port "RX" (terminals 1 and 3 of
// three), an optical data port "AUX" has one unconnected terminal, and a pulse port "TX" two.
// The scripted measurement reads both lists when it is created.
class MeasurementPortsTest : public MeasModelTest {
protected:
  void SetUp() override {
    MeasModelTest::SetUp();
    Script().readsPorts = true;
    for (const char* pin : {"0103001", "0103002"})
      Instrument(std::string(":DIAG:PROP:STR \"PRODNO\",\"") + pin +
                 "\",\"R2319A\";:" + handle + ":DIAG:PROP:UNS \"CONNTYPE\",\"" + pin + "\",1");
    Instrument(":SGEN:PDAT:APP \"OUTPUT_PORT\",3,\"RX\";:" + handle +
               ":SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"AUX\",OPT;:" + handle +
               ":SGEN:PPUL:APP \"INPUT_PORT\",2,\"TX\"");
    Instrument(":SGEN:CONN:PDAT1:TERM1 (@0103001)");
    Instrument(":SGEN:CONN:PDAT1:TERM3 (@0103002)");
  }

  // A command on the client's instrument handle, which must succeed.
  void Instrument(const std::string& command) {
    const std::string message = ":" + handle + command;
    EXPECT_EQ(Run(message.c_str()), 0) << message << ": "
                                       << testing::PrintToString(ErrorTokens(handle.c_str()));
  }

  // The status of a MEAS message and the conditions it queued.
  Strings Outcome(const std::string& message) {
    Strings outcome{std::to_string(Run(message.c_str()))};
    for (const std::string& token : MeasErrors()) outcome.push_back(token);
    return outcome;
  }
};

struct ListQuery {
  const char* query;
  const char* answer;
};

TEST_F(MeasurementPortsTest, TheListsAnswerWhatTheInstrumentReported) {
  ASSERT_EQ(CreateMeasurement(), 2);
  const ListQuery cases[] = {
      {":MEAS:GEN2:PDAT:LIST:LENG?", "2"},
      {":MEAS:GEN2:PDAT:LIST?", "\"RX\",\"AUX\""},
      {":MEAS:GEN2:PDAT1:TYPE?", "\"OUTPUT_PORT\""},
      {":MEAS:GEN2:PDAT1:SPEC?", "ELEC"},
      {":MEAS:GEN2:PDAT2:SPEC?", "OPT"},
      {":MEAS:GEN2:PDAT1:TERM:NUMB?", "3"},
      {":MEAS:GEN2:PDAT1:TERM:LIST?", "\"T1\",\"T2\",\"T3\""},
      {":MEAS:GEN2:PDAT1:INV?", "0"},
      {":MEAS:GEN2:PDAT1:TERM2:INV?", "0"},
      {":MEAS:GEN2:PPUL:LIST:LENG?", "1"},
      {":MEAS:GEN2:PPUL1:TYPE?", "\"INPUT_PORT\""},
      {":MEAS:GEN2:PPUL1:TERM:LIST?", "\"T1\",\"T2\""},
      {":MEAS:GEN2:PDAT:LIST:VAL?", "1"},
      {":MEAS:GEN2:PPUL:LIST:VAL?", "1"},
  };
  for (const ListQuery& c : cases) EXPECT_EQ(Ask(c.query), c.answer) << c.query;

  // Pins without the expression's marks, identifiers as the instrument gave them.
  const PortList& data = Script().last->DataPorts();
  const MeasPort& rx = *data.PortAt(1);
  EXPECT_EQ(rx.index, 1);
  EXPECT_EQ(rx.uid, 100u);
  const char* pins[] = {"0103001", "", "0103002"};
  for (unsigned long t = 1; t <= 3; ++t) {
    EXPECT_STREQ(rx.TermAt(t)->connectedTo.c_str(), pins[t - 1]) << t;
    EXPECT_EQ(rx.TermAt(t)->uid, 100u + t) << t;
    EXPECT_EQ(rx.TermAt(t)->index, static_cast<int>(t));
  }
  EXPECT_STREQ(data.PortAt(2)->kind.c_str(), "DATA");
  EXPECT_STREQ(Script().last->PulsePorts().PortAt(1)->kind.c_str(), "PULSE");

  const struct {
    const char* query;
    const char* token;
  } refusals[] = {
      {":MEAS:GEN2:PDAT0:TYPE?", "KESS_SCHEME_INVALID_PORT_SUFFIX"},
      {":MEAS:GEN2:PDAT3:TYPE?", "KESS_SCHEME_INVALID_PORT_SUFFIX"},
      {":MEAS:GEN2:PPUL2:TERM:NUMB?", "KESS_SCHEME_INVALID_PORT_SUFFIX"},
      {":MEAS:GEN2:PDAT1:TERM4:INV?", "KESS_INVALID_TERM_SUFFIX"},
      {":MEAS:GEN2:PDAT3:INV?", "KESS_SCHEME_INVALID_PORT_SUFFIX"},
  };
  for (const auto& r : refusals) EXPECT_EQ(Outcome(r.query), (Strings{"1", r.token})) << r.query;
  // The lists were read inside a block of the system that was lifted again.
  const std::string other = CreateHandle("D2", kOther);
  ASSERT_FALSE(other.empty());
  EXPECT_EQ(Run((":" + other + ":SGEN:PDAT:NUMB?").c_str(), kOther), 0);
  EXPECT_EQ(answer, "2");
}

// DATA:AVAilable? counts the whole points stored on a terminal of the data or pulse list.
TEST_F(MeasurementPortsTest, DataAvailableCountsTheStoredPoints) {
  ASSERT_EQ(CreateMeasurement(), 2);
  Measurement& measurement = *Script().last;
  DataParcel values;
  for (int i = 0; i < 13; ++i) values.append(DataItem(1.0 * i));
  ConditionList conditions;
  ASSERT_EQ(measurement.DataPorts().AppendData(1, 3, measurement.ResultLock(), values,
                                               conditions), 0);
  const ListQuery cases[] = {
      {":MEAS:GEN2:PDAT1:TERM3:DATA:AVA?", "2"},
      {":MEAS:GEN2:PDAT1:TERM1:DATA:AVA?", "0"},
      {":MEAS:GEN2:PPUL1:TERM2:DATA:AVA?", "0"},
  };
  for (const ListQuery& c : cases) EXPECT_EQ(Ask(c.query), c.answer) << c.query;
  EXPECT_EQ(Outcome(":MEAS:GEN2:PDAT1:TERM4:DATA:AVA?"),
            (Strings{"1", "KESS_INVALID_TERM_SUFFIX"}));
  EXPECT_EQ(Outcome(":MEAS:GEN2:PPUL2:TERM1:DATA:AVA?"),
            (Strings{"1", "KESS_SCHEME_INVALID_PORT_SUFFIX"}));
}

// MTPossible? asks the instrument for the measurement type of the pin behind a connected
// terminal and answers its bit 0.
TEST_F(MeasurementPortsTest, MeasurementPossibleOnAConnectedTerminal) {
  ASSERT_EQ(CreateMeasurement(), 2);
  Measurement& measurement = *Script().last;
  Instrument(":DIAG:PROP:UNS \"MEAS_TYPE\",\"0103001\",5;:" + handle +
             ":DIAG:PROP:UNS \"MEAS_TYPE\",\"0103002\",4");
  ASSERT_EQ(Ask(":" + handle + ":SGEN:PDAT1:TERM1:MTYP?"), "\"5\"");
  const struct {
    unsigned long port;
    unsigned long terminal;
    std::string answer;  // the answer or the refusal's token
  } cases[] = {
      {1, 1, "1"},
      {1, 3, "0"},
      {1, 2, "KESS_TERMINAL_NOT_CONNECTED"},
      {1, 4, "KESS_SCHEME_INVALID_TERM_SUFFIX"},
      {3, 1, "KESS_SCHEME_INVALID_PORT_SUFFIX"},
  };
  for (const auto& c : cases) {
    ConditionList conditions;
    DataParcel out;
    const ExState state = measurement.DataPorts().QueryMeasurementPossible(
        measurement, measurement.AnalyzerSystem(), c.port, c.terminal, out, conditions);
    const std::string answer =
        state < 2 ? std::to_string(out[0].u()) : Tokens(conditions).at(0);
    EXPECT_EQ(answer, c.answer) << c.port << " " << c.terminal;
  }
}

TEST_F(MeasurementPortsTest, InvolvementFollowsTheUsedPorts) {
  ASSERT_EQ(CreateMeasurement(), 2);
  EXPECT_EQ(Outcome(":MEAS:GEN2:PDAT1:TERM1:INV 1"), Strings{"0"});
  EXPECT_EQ(Ask(":MEAS:GEN2:PDAT1:INV?;:MEAS:GEN2:PDAT1:TERM1:INV?"), "9999;1");
  EXPECT_EQ(Outcome(":MEAS:GEN2:PDAT1:INV 1"), Strings{"0"});
  EXPECT_EQ(Ask(":MEAS:GEN2:PDAT1:INV?"), "1");
  EXPECT_EQ(Outcome(":MEAS:GEN2:PPUL1:TERM2:INV 1"), Strings{"0"});
  EXPECT_EQ(Ask(":MEAS:GEN2:PPUL1:INV?;:MEAS:GEN2:PPUL1:TERM2:INV?"), "9999;1");

  const struct {
    const char* message;
    Strings outcome;
  } refusals[] = {
      {":MEAS:GEN2:PDAT2:INV 1", {"1", "MEAS_INVALID_INVOLVE_CMD"}},  // optical
      {":MEAS:GEN2:PDAT2:TERM1:INV 1", {"1", "MEAS_INVALID_INVOLVE_CMD"}},
      {":MEAS:GEN2:PDAT1:TERM0:INV 1", {"1"}},
      {":MEAS:GEN2:PDAT1:TERM4:INV 1", {"1"}},
      {":MEAS:GEN2:PDAT3:INV 1", {"1", "KESS_SCHEME_INVALID_PORT_SUFFIX"}},
      {":MEAS:BER2:UPOR ALL", {"1", "MEAS_UPORTS_INVALID"}},
  };
  for (const auto& r : refusals) EXPECT_EQ(Outcome(r.message), r.outcome) << r.message;
  EXPECT_EQ(Ask(":MEAS:GEN2:PDAT1:INV?"), "1");

  // Optical ports only: every terminal of both lists is no longer involved.
  EXPECT_EQ(Outcome(":MEAS:BER2:UPOR OPT"), Strings{"0"});
  EXPECT_EQ(Ask(":MEAS:GEN2:PDAT1:INV?;:MEAS:GEN2:PPUL1:INV?"), "0;0");
  EXPECT_EQ(Outcome(":MEAS:GEN2:PDAT2:INV 1"), Strings{"0"});
  EXPECT_EQ(Outcome(":MEAS:GEN2:PDAT1:INV 1"), (Strings{"1", "MEAS_INVALID_INVOLVE_CMD"}));
  Script().bothPortKinds = true;
  EXPECT_EQ(Outcome(":MEAS:BER2:UPOR ALL"), Strings{"0"});
  EXPECT_EQ(Ask(":MEAS:GEN2:PDAT2:INV?"), "0");
  EXPECT_EQ(Outcome(":MEAS:GEN2:PDAT1:INV 1"), Strings{"0"});
}

TEST_F(MeasurementPortsTest, ARefreshTakesUpAChangedScheme) {
  ASSERT_EQ(CreateMeasurement(), 2);
  EXPECT_EQ(Outcome(":MEAS:GEN2:PDAT1:INV 1"), Strings{"0"});
  Instrument(":SGEN:PDAT2:REN \"SIDE\"");
  EXPECT_EQ(Ask(":MEAS:GEN2:PDAT:LIST:VAL?;:MEAS:GEN2:PPUL:LIST:VAL?"), "0;1");
  EXPECT_EQ(Ask(":MEAS:GEN2:PDAT:LIST?"), "\"RX\",\"AUX\"");
  EXPECT_EQ(Outcome(":MEAS:GEN2:PDAT:LIST:REFR"), Strings{"0"});
  EXPECT_EQ(Ask(":MEAS:GEN2:PDAT:LIST?;:MEAS:GEN2:PDAT:LIST:VAL?"), "\"RX\",\"SIDE\";1");
  EXPECT_EQ(Ask(":MEAS:GEN2:PDAT1:INV?"), "0");  // read afresh: nothing involved
  // A moved connection changes the list as well.
  Instrument(":SGEN:CONN:PDAT1:TERM2 (@0103001)");
  EXPECT_EQ(Ask(":MEAS:GEN2:PDAT:LIST:VAL?"), "0");
  Instrument(":SGEN:PPUL1:DEL");
  EXPECT_EQ(Outcome(":MEAS:GEN2:PPUL:LIST:REFR"), Strings{"0"});
  EXPECT_EQ(Ask(":MEAS:GEN2:PPUL:LIST:LENG?;:MEAS:GEN2:PPUL:LIST?"), "0;");
}

// The thresholds of the involved terminals of output ports are read as parallel lists and
// written back, one value for all or each its own.
TEST_F(MeasurementPortsTest, ThresholdsOfTheInvolvedTerminals) {
  ASSERT_EQ(CreateMeasurement(), 2);
  Instrument(":SGEN:PDAT1:TERM1:INP:THR 0.125");
  Instrument(":SGEN:PDAT1:TERM3:INP:THR 0.25");
  EXPECT_EQ(Outcome(":MEAS:GEN2:PDAT1:TERM1:INV 1"), Strings{"0"});
  EXPECT_EQ(Outcome(":MEAS:GEN2:PDAT1:TERM3:INV 1"), Strings{"0"});
  Measurement& measurement = *Script().last;
  DataParcel ports, terminals, values;
  ConditionList conditions;
  ASSERT_EQ(measurement.ReadInvolvedThresholds(measurement.AnalyzerSystem(),
                                               measurement.DataPorts(), ports, terminals, values,
                                               conditions),
            0)
      << testing::PrintToString(Tokens(conditions));
  ASSERT_EQ(values.length(), 2u);
  EXPECT_EQ(ports[0].u() * 10 + terminals[0].u(), 11u);
  EXPECT_EQ(ports[1].u() * 10 + terminals[1].u(), 13u);
  EXPECT_FLOAT_EQ(values[0].f(), 0.125f);
  EXPECT_FLOAT_EQ(values[1].f(), 0.25f);

  values[0] = DataItem(0.5f);
  values[1] = DataItem(0.75f);
  ASSERT_EQ(measurement.WriteThresholds(measurement.AnalyzerSystem(), ports, terminals, values,
                                        false, conditions),
            0);
  EXPECT_EQ(Ask(":" + handle + ":SGEN:PDAT1:TERM1:INP:THR?;:" + handle +
                ":SGEN:PDAT1:TERM3:INP:THR?"),
            "5.0E-1;7.5E-1");
  ASSERT_EQ(measurement.WriteThresholds(measurement.AnalyzerSystem(), ports, terminals, values,
                                        true, conditions),
            0);
  EXPECT_EQ(Ask(":" + handle + ":SGEN:PDAT1:TERM3:INP:THR?"), "5.0E-1");
  // An involved terminal without a pin cannot be read.
  EXPECT_EQ(Outcome(":MEAS:GEN2:PDAT1:TERM2:INV 1"), Strings{"0"});
  DataParcel morePorts, moreTerminals, moreValues;
  EXPECT_EQ(measurement.ReadInvolvedThresholds(measurement.AnalyzerSystem(),
                                               measurement.DataPorts(), morePorts, moreTerminals,
                                               moreValues, conditions),
            2);
  EXPECT_EQ(moreValues.length(), 1u);
}

}  // namespace
