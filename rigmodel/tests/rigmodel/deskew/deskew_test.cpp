// deskew_test.cpp - the deskew handler's calibration settings and measurement refusals on the demo
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../demomodelfixture.h"
#include "../testhandlers.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/deskew.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessschemegeneral.h"

namespace {

using Strings = std::vector<std::string>;

// The demo system's clock-module signal that carries the global calibration settings.
const char* const kSystemSignal = "\"CLK1:MCLK\"";

// Settings are sent as messages and then checked twice, by their own query and by the module
// property underneath, so a setting kept only in the handler would not pass.
class DeskewTest : public DemoModelFixture {
protected:
  // The signal goes into the message as it is, so callers pass it with its quotes, as
  // kSystemSignal has them. The kind (UNS, FLO or STR) picks the typed query and so the form of
  // the answer: STR answers come back quoted, numbers do not.
  std::string Property(const char* kind, const char* name, const char* signal) {
    return Answer(std::string(":_GEN:DIAG:PROP:") + kind + "? \"" + name + "\"," + signal);
  }
  // The application's own deskew handler, in the context its last command left current.
  Deskew& Handler() { return *KessAdmTransActionHdlg::Current()->deskew; }
};

// Each setting reaches the clock module's property in the firmware's own form and reads back
// through its query.
TEST_F(DeskewTest, CalibrationSettingsReachTheClockModuleAndReadBack) {
  const struct {
    const char* set;
    const char* query;
    const char* answer;
    const char* kind;
    const char* property;
    const char* stored;
  } cases[] = {
      {"RCD 1.5E-9", "RCD?", "1.5E-9", "FLO", "RCDelay", "1.5E-9"},
      {"RCH TRIG", "RCH?", "TRIG", "STR", "RCHannel", "\"TRIG\""},
      {"RCH (@0102001)", "RCH?", "(@0102001)", "STR", "RCHannel", "\"(@0102001)\""},
      {"PUS ON", "PUS?", "ON", "UNS", "PUSe", "1"},
      {"PUS PASS", "PUS?", "PASS", "UNS", "PUSe", "2"},
      {"PATT 10", "PATT:VAL?", "1.0E+1", "FLO", "PATTenuation", "1.0E+1"},
      {"PDEL:VAL 2E-10", "PDEL?", "2.0E-10", "FLO", "PDELay", "2.0E-10"},
  };
  // The rows run in order on one system, so the second RCH row also shows that a pin list replaces
  // the earlier TRIG.
  for (const auto& c : cases) {
    const std::string prefix = ":_GEN:SGEN:GLOB:CAL:";
    Answer(prefix + c.set);
    // PATT is set without VAL and read with it, PDEL the other way round, so both spellings must
    // reach the same value.
    EXPECT_EQ(Answer(prefix + c.query), c.answer) << c.set;
    EXPECT_EQ(Property(c.kind, c.property, kSystemSignal), c.stored) << c.set;
  }
  for (const char* attribute : {"RCD", "PATT", "PDEL"}) {
    const std::string path = std::string(":_GEN:SGEN:GLOB:CAL:") + attribute + ":ATTR";
    // Setting and query travel in one message. The setting adds nothing to the answer, so the text
    // is the query's alone.
    EXPECT_EQ(Answer(path + " (1,2);" + path + "?"), "(1,2)") << attribute;
  }
}

TEST_F(DeskewTest, SelfCalibrationStartsOnConnectorOneOfEveryModule) {
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:CAL:SELF:AVA?"), "TRUE");
  // ALL has to reach both data modules: pin 0102001 is connector 1 of module 2, 0103001 connector
  // 1 of module 3.
  Answer(":_GEN:SGEN:GLOB:CAL:SELF ALL");
  for (const char* pin : {"\"0102001\"", "\"0103001\""})
    EXPECT_EQ(Property("UNS", "START_SELF_CAL_FE", pin), "1") << pin;
  // DEL takes the request back. The property read 1 just before, so the 0 can only come from this
  // command.
  Answer(":_GEN:SGEN:GLOB:CAL:SELF DEL");
  EXPECT_EQ(Property("UNS", "START_SELF_CAL_FE", "\"0103001\""), "0");
}

// The refusals come before anything runs: a wrong connector, a second command in the message
// (which then changes nothing either), the use case's adjustment lock.
TEST_F(DeskewTest, MeasurementsAreRefusedBeforeTheyRun) {
  // The first three rows each have one wrong suffix and are otherwise well formed. The last two
  // put a setting after and before the measurement, because the order must not matter.
  const struct {
    const char* message;
    const char* token;
  } cases[] = {
      {":_GEN:CGR2:MOD2:CONN1:CAL:ZDEL:MEAS", "KESS_INVALID_CLOCK_GROUP_SUFFIX"},
      {":_GEN:MOD4:CONN1:CAL:CDEL:MEAS", "KESS_CFG_INVALID_MODULE_SUFFIX"},
      {":_GEN:MOD2:CONN3:CAL:ZDEL:MEAS", "KESS_CFG_INVALID_PIN_SUFFIX"},
      {":_GEN:MOD3:CONN1:CAL:CDEL:MEAS;:_GEN:SGEN:GLOB:CAL:RCD 1E-9",
       "KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED"},
      {":_GEN:SGEN:GLOB:CAL:RCD 1E-9;:_GEN:MOD2:CONN1:CAL:ZDEL:MEAS",
       "KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED"},
  };
  // The whole token list is compared, so a second error reported along with the expected one fails
  // the row too.
  for (const auto& c : cases) EXPECT_EQ(Refused(c.message), Strings{c.token}) << c.message;
  // Both mixed messages carried RCD 1E-9. The delay still reads 0, so even the setting that stood
  // ahead of the measurement was not carried out.
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:CAL:RCD?"), "0.0E+0");

  // The multiplexer use case: the front end has it and the port architecture is frozen.
  Answer(":_GEN:DIAG:PROP:UNS \"R2316A_USE_CASE\",\"0102001\",1");
  // The use case property alone is not the whole condition. The scheme handler is switched
  // directly here, without a message.
  KessAdmTransActionHdlg::GetSchemeHandler()->SetMuxMode(1);
  for (const char* message : {":_GEN:MOD2:CONN1:CAL:ZDEL:MEAS", ":_GEN:MOD2:CONN1:CAL:CDEL:MEAS"}) {
    EXPECT_EQ(Run(message), 1) << message;
    const std::string error = NextError("_GEN");
    // The two measurements are refused with different wording, so the expected phrase is chosen
    // from the message: one with ZDEL must speak of zero adjustments, the other of cable
    // adjustments.
    EXPECT_NE(error.find(std::string(message).find("ZDEL") != std::string::npos
                             ? "zero adjustments"
                             : "cable adjustments"),
              std::string::npos)
        << error;
  }
}

// The demo's modules are offline: a measurement of their connectors is accepted and measures
// nothing.
TEST_F(DeskewTest, ConnectorsOfOfflineModulesAreNotMeasured) {
  // A cable deskew of 1 ns is stored first, so that a result written by mistake, even a 0, would
  // be noticed.
  Answer(":_GEN:DIAG:PROP:FLO \"DESKEW_CABLE\",\"0102001\",1E-9");
  const std::string sequence = Answer(":_GEN:SGEN:GLOB:SEQ?");
  for (const char* message : {":_GEN:MOD2:CONN1:CAL:ZDEL:MEAS", ":_GEN:MOD3:CONN1:CAL:CDEL:MEAS",
                              ":_GEN:MOD2:CONN1:CAL:CDEL:MEAS"})
    EXPECT_EQ(Answer(message), "") << message;
  EXPECT_EQ(Property("FLO", "DESKEW_CABLE", "\"0102001\""), "1.0E-9");
  // The sequence is compared as text with the one read before the three measurements, so a
  // sequence left behind by a run would show.
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:SEQ?"), sequence);
}

TEST_F(DeskewTest, RequestsAnswerSuffixCountsAndCommandTexts) {
  // In an SR request the @ marks the suffix whose count is wanted: one clock group, three modules,
  // two connectors. VC and RC answer the command's text in quotes, without the handle and, for
  // measurements, without the closing MEAS.
  const struct {
    const char* message;
    const char* answer;
  } cases[] = {
      {":SR:_GEN:CGR@:MOD:CONN:CAL:ZDEL:MEAS", "1"},
      {":SR:_GEN:CGR1:MOD@:CONN:CAL:CDEL:MEAS", "3"},
      {":SR:_GEN:CGR1:MOD2:CONN@:CAL:ZDEL:MEAS", "2"},
      {":VC:_GEN:SGEN:GLOB:CAL:RCD", "\":SGEN:GLOB:CAL:RCD\""},
      {":VC:_GEN:CGR1:MOD2:CONN1:CAL:ZDEL:MEAS", "\":CGR1:MOD2:CONN1:CAL:ZDEL\""},
      {":RC:_GEN:CGR1:MOD3:CONN2:CAL:CDEL:MEAS", "\":CGR1:MOD3:CONN2:CAL:CDEL\""},
  };
  for (const auto& c : cases) EXPECT_EQ(Answer(c.message), c.answer) << c.message;
  // The suffixes ahead of the @ are checked before anything is counted: group 2 exceeds the one
  // group, and below, module 4 exceeds the three modules.
  EXPECT_EQ(Refused(":SR:_GEN:CGR2:MOD@:CONN:CAL:ZDEL:MEAS"),
            Strings{"KESS_INVALID_CLOCK_GROUP_SUFFIX"});
  EXPECT_EQ(Refused(":SR:_GEN:CGR1:MOD4:CONN@:CAL:ZDEL:MEAS"),
            Strings{"KESS_CFG_INVALID_MODULE_SUFFIX"});
}

// Every saved property is written back, first saved first, even past a write that fails;
// the list is empty afterwards.
TEST_F(DeskewTest, RestoreWritesEverySavedPropertyPastAFailure) {
  // These are the values the restore must bring back: a delay of 1 ns and PUSe at 1.
  Answer(":_GEN:SGEN:GLOB:CAL:RCD 1E-9;:_GEN:SGEN:GLOB:CAL:PUS ON");
  Deskew& deskew = Handler();
  ConditionList conditions;
  DataParcel delay;
  delay.append(DataItem(3e-9f));
  DataParcel probe;
  probe.append(DataItem(0ul));
  DataParcel attenuation;
  attenuation.append(DataItem(2.0f));
  DataParcel wrongKind;
  wrongKind.append(DataItem(Dstring("not a number")));
  ASSERT_EQ(KessAdmTransActionHdlg::BeginTransaction(conditions), 0);
  EXPECT_EQ(deskew.SaveAndSetProperty(1, "RCDelay", "CLK1:MCLK", delay, conditions), 0);
  // The given value is what gets saved, in place of the current one. The attenuation becomes 2,
  // while the text parcel is kept for the restore, where a FLO property cannot take it.
  EXPECT_EQ(deskew.SaveGivenAndSetProperty(1, "PATTenuation", "CLK1:MCLK", attenuation, wrongKind,
                                           conditions),
            0);
  EXPECT_EQ(deskew.SaveAndSetProperty(0, "PUSe", "CLK1:MCLK", probe, conditions), 0);
  // With 0 as first argument a property that does not exist still returns 0, so the transaction
  // can go on.
  EXPECT_EQ(deskew.SaveAndSetProperty(0, "NO_SUCH_PROPERTY", "CLK1:MCLK", probe, conditions), 0);
  ASSERT_EQ(KessAdmTransActionHdlg::EndTransaction(VcRcKeepRecord, conditions), 0)
      << testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(deskew.SavedPropertyCount(), 3u) << "a missing property is not saved";
  // The probe value 0 has arrived, so the ON read after the restore is really written back and not
  // left over.
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:CAL:PUS?"), "OFF");

  // The failed write shows in the returned state, but it must not stop the loop. PUSe was saved
  // after the attenuation, so its return to ON proves that the restore went on past the failure.
  EXPECT_GE(deskew.RestoreSavedProperties(conditions), 2);
  EXPECT_EQ(deskew.SavedPropertyCount(), 0u);
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:CAL:RCD?"), "1.0E-9");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:CAL:PUS?"), "ON");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:CAL:PATT?"), "2.0E+0") << "the failed write changed nothing";
}

// Without a clock module that has a calibration input there is no reference signal.
TEST(DeskewClockModuleTest, OnlyClockModulesWithACalibrationInputAreSupported) {
  // State 0 goes with a reference signal, state 2 with an empty one. R2318A is the product used
  // for the data modules, so it is refused even with its signal list left whole.
  const struct {
    const char* product;
    bool calibrationInput;
    ExState state;
    const char* reference;
  } cases[] = {
      {"R2350B", true, 0, "CLK1:CAL IN"},
      {"R2357A", true, 0, "CLK1:CAL IN"},
      {"R2318A", true, 2, ""},
      {"R2350B", false, 2, ""},  // seven signals only: item 7 does not exist
  };
  for (const auto& c : cases) {
    DemoConfiguration configuration;
    configuration.moduleTypes[0] = c.product;
    if (!c.calibrationInput) configuration.DropLastSignal();
    KessCommandContext context;
    // The handler is made with a null argument and CheckClockModule is given no configuration, so
    // the current context is where the module type comes from. It must be set up before the check.
    KessAdmTransActionHdlg::InitContext(&context, nullptr, &configuration, nullptr, nullptr, 0,
                                        "SYS", nullptr, nullptr, nullptr, nullptr);
    Deskew deskew(nullptr);
    ConditionList conditions;
    EXPECT_EQ(deskew.CheckClockModule(conditions), c.state) << c.product;
    EXPECT_EQ(deskew.ReferenceSignal(), Dstring(c.reference)) << c.product;
    // The product is known for refused modules as well, and the error message needs it to name the
    // module.
    EXPECT_EQ(deskew.ClockModuleProduct(), Dstring(c.product));
    if (c.state >= 2) {
      EXPECT_EQ(Tokens(conditions), Strings{"DESKEW_UNSUPPORTED_CLOCK_MODULE"}) << c.product;
      EXPECT_NE(std::string(conditions[0].message.c_str()).find(c.product), std::string::npos);
    }
    // The context lives only for this pass of the loop, so the current pointer is cleared before
    // it would dangle.
    KessAdmTransActionHdlg::SetCurrent(nullptr);
  }
}

}  // namespace
