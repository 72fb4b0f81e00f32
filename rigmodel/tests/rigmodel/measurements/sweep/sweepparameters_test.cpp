// sweepparameters_test.cpp - the measurement kinds' parameters: defaults, range rules, run checks
#include <gtest/gtest.h>

#include <string>

#include "sweepdemofixture.h"

namespace {

struct Exchange {
  const char* message;  // after "MEAS:<KIND><n>"
  const char* answer;   // or "status N: tokens"
};

class SweepParametersTest : public SweepDemoFixture {
protected:
  // Runs each message on the kind's new measurement and compares its answer.
  void Expect(const char* kind, std::initializer_list<Exchange> exchanges) {
    const int number = Create(kind);
    ASSERT_GT(number, 0) << kind;
    const std::string prefix = std::string("MEAS:") + kind + std::to_string(number);
    for (const Exchange& e : exchanges) {
      const std::string message = prefix + e.message;
      EXPECT_EQ(Meas(message), e.answer) << kind << " " << e.message;
    }
  }
};

TEST_F(SweepParametersTest, ANewEyeAnswersItsDefaultsAroundThePresentThreshold) {
  Answer(":_GEN:SGEN:PDAT1:TERM1:INP:THR 0.2");
  Expect("EYE", {{":UPOR?", "ELEC"},
                 {":PAR:MCB?", "1.0E+6"},
                 {":PAR:MERR?", "1.0E+3"},
                 {":PAR:MERR:MODE?", "ENAB"},
                 {":PAR:TRES?", "1.0E-2"},
                 {":PAR:TRES:TYPE?", "UINT"},
                 {":PAR:TRES:STEP:FIX?", "0"},
                 // The threshold of 0.2 set, plus and minus half a volt.
                 {":PAR:THR:RANG:HIGH?", "7.0E-1"},
                 {":PAR:THR:RANG:LOW?", "-3.0E-1"},
                 {":PAR:THR:RES?", "1.0E-1"},
                 {":PAR:TABS?", "1"},
                 {":CAP?", "TRUE,TRUE,FALS"},
                 {":UPOR ALL", "status 1: MEAS_UPORTS_INVALID"},
                 {":PAR:THR:RANG:HIGH?", "7.0E-1"}});
}

TEST_F(SweepParametersTest, UportsReadsThePortsAgainForTheThresholdDefaults) {
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM1:REM");
  const int eye = Create("EYE");
  const std::string e = "MEAS:EYE" + std::to_string(eye);
  EXPECT_EQ(Meas(e + ":PAR:THR:RANG:HIGH?"), "5.0E-1") << "no connected terminal to ask";
  // Connected after the eye was created: only the ports read afresh know it.
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0103001)");
  Answer(":_GEN:SGEN:PDAT1:TERM1:INP:THR 0.2");
  MeasOk(e + ":UPOR ELEC");
  EXPECT_EQ(Meas(e + ":PAR:THR:RANG:HIGH?"), "7.0E-1");
  EXPECT_EQ(Meas(e + ":PAR:THR:RANG:LOW?"), "-3.0E-1");
  EXPECT_EQ(Meas(e + ":PAR:THR:RES?"), "1.0E-1");
}

TEST_F(SweepParametersTest, ANewMaskAnswersItsDefaultMask) {
  Expect("FEM", {{":PAR:MCB?", "1.0E+6"},
                 {":PAR:MERR?", "1.0E+6"},
                 {":PAR:MERR:MODE?", "DIS"},
                 {":PAR:TRES:TYPE?", "UINT"},
                 {":PAR:THR:TYPE?", "ABS"},
                 {":PAR:POIN:NUMB?", "6"},
                 {":PAR:POIN? 1", "-4.0E-1,0.0E+0"},
                 {":PAR:POIN? 3", "-1.6E-1,2.0E-1"},
                 {":PAR:POIN? 6", "1.6E-1,-2.0E-1"},
                 {":PAR:POIN? 7", "0.0E+0,0.0E+0"},
                 {":PAR:PFCR?", "1.0E-9"},
                 {":PAR:TABS?", "1"},
                 {":PAR:THR:TYPE PCT", ""},
                 {":PAR:POIN? 3", "-1.6E-1,9.0E+1"},
                 {":PAR:THR:TYPE OFFS", ""},
                 {":PAR:POIN? 5", "-1.6E-1,-2.0E-1"},
                 {":UPOR OPT", ""},
                 {":PAR:THR:TYPE ABS", ""},
                 {":PAR:POIN? 3", "-1.6E-1,1.0E-3"},
                 {":PAR:THR:TYPE OFFS", ""},
                 {":PAR:POIN? 3", "-1.6E-1,2.5E-4"}});
}

TEST_F(SweepParametersTest, ANewOutputTimingAnswersItsDefaults) {
  Expect("OTIM", {{":UPOR?", "ALL"},
                  {":PAR:MCB?", "1.0E+6"},
                  {":PAR:MERR?", "1.0E+3"},
                  {":PAR:MERR:MODE?", "ENAB"},
                  {":PAR:TRES?", "1.0E-2"},
                  {":PAR:TRES:TYPE?", "UINT"},
                  {":PAR:TRES:STEP:FIX?", "0"},
                  {":PAR:TABS?", "1"},
                  {":CAP?", "TRUE,TRUE,TRUE"},
                  {":PDAT1:CLOC 1,2", ""},
                  {":PDAT1:CLOC?", "0,0"},
                  {":PAR:MCB 0.5", "status 1: MEAS_MAX_COMPARED_BITS_VALUE"},
                  {":PAR:TRES 0.26", "status 1: MEAS_UPPER_LIMIT_TIM_RESOLUTION_VALUE"},
                  {":PAR:TRES:TYPE TIME", ""},
                  {":PAR:TRES 1e-13", ""},
                  {":PAR:TRES?", "1.0E-13"},
                  {":UPOR ELEC", ""},
                  {":UPOR ALL", ""},
                  {":UPOR?", "ALL"}});
}

TEST_F(SweepParametersTest, ANewOutputLevelAnswersItsDefaultsAroundThePresentThreshold) {
  Answer(":_GEN:SGEN:PDAT1:TERM1:INP:THR 0.2");
  Expect("OLEV", {{":UPOR?", "ELEC"},
                  {":PAR:MCB?", "1.0E+6"},
                  {":PAR:MERR?", "1.0E+3"},
                  {":PAR:MERR:MODE?", "ENAB"},
                  {":PAR:THR:STEP:FIX?", "0"},
                  {":PAR:THR:RANG:HIGH?", "7.0E-1"},
                  {":PAR:THR:RANG:LOW?", "-3.0E-1"},
                  // A hundred steps, not the eye's ten.
                  {":PAR:THR:RES?", "1.0E-2"},
                  {":CAP?", "TRUE,TRUE,FALS"},
                  {":UPOR ALL", "status 1: MEAS_UPORTS_INVALID"},
                  {":UPOR OPT", ""},
                  {":PAR:THR:RANG:LOW?", "0.0E+0"},
                  {":PAR:THR:RANG:HIGH?", "1.0E-3"},
                  {":PAR:THR:RES?", "1.0E-5"},
                  {":PAR:THR:RANG:HIGH 8", ""},
                  {":PAR:THR:RANG:HIGH 11", "status 1: MEAS_THRESHOLD_HIGH_OUT_OF_RANGE"},
                  {":PAR:THR:STEP:FIX 5", ""},
                  {":PAR:THR:STEP:FIX?", "5"}});
}

TEST_F(SweepParametersTest, ANewBitErrorRatioMeasurementAnswersItsDefaultsAndRules) {
  const int ber = Create("BER");
  EXPECT_EQ(Meas("MEAS:GEN" + std::to_string(ber) + ":PROG?"), "-1.0E+0");
  Expect("BER", {{":MODE?", "SING"},
                 {":UPOR?", "ALL"},
                 {":PAR:SING:MCB?", "1.0E+6"},
                 {":PAR:SING:MCB:MODE?", "DIS"},
                 {":PAR:SING:MERR?", "1.0E+3"},
                 {":PAR:SING:MERR:MODE?", "DIS"},
                 {":PAR:SING:MTIM?", "6.0E+1"},
                 {":PAR:SING:MTIM:MODE?", "DIS"},
                 {":PAR:REP:MTIM?", "5.0E+0"},
                 {":PAR:REP:RESY?", "1.0E-6"},
                 {":PAR:REP:RESY:MODE?", "DIS"},
                 {":CAP?", "TRUE,TRUE,TRUE"},
                 {":PAR:SING:MCB 0", "status 1: MEAS_BER_NEGATIVE_PARAMETER_VALUE"},
                 {":PAR:SING:MCB 2e18", "status 1: MEAS_BER_NEGATIVE_PARAMETER_VALUE"},
                 {":PAR:SING:MCB 1e18", ""},
                 {":PAR:SING:MERR -1", "status 1: MEAS_BER_NEGATIVE_PARAMETER_VALUE"},
                 {":PAR:SING:MTIM 0", "status 1: MEAS_BER_NEGATIVE_PARAMETER_VALUE"},
                 {":PAR:SING:MTIM 1e30", ""},
                 {":PAR:REP:MTIM 0", "status 1: MEAS_BER_NEGATIVE_PARAMETER_VALUE"},
                 {":PAR:REP:RESY 0", ""},
                 {":PAR:REP:RESY 1", ""},
                 {":PAR:REP:RESY 1.5", "status 1: MEAS_BER_INVALID_RESYNC_THRESHOLD"},
                 {":PAR:REP:RESY?", "1.0E+0"},
                 {":MODE REP", ""},
                 {":MODE?", "REP"},
                 {":UPOR OPT", ""},
                 {":UPOR?", "OPT"}});
  ASSERT_EQ(Run("MEAS:BER2:PAR:REP:MTIM -2"), 1);
  EXPECT_NE(NextMeasError().find("measurement interval"), std::string::npos);
}

TEST_F(SweepParametersTest, ANewSpectralJitterMeasurementAnswersItsDefaultsAndRules) {
  Expect("SJIT", {{":PAR:DOFF?", "-5.0E-1"},
                  {":PAR:ADEP?", "131072"},
                  {":PAR:FFTW?", "Uniform"},
                  {":PAR:AMOD?", "ENAB"},
                  {":UPOR?", "ALL"},
                  {":PAR:WLIS?", "Uniform,Hanning,Hamming,Blackman"},
                  {":CAP?", "TRUE,TRUE,TRUE"},
                  {":PAR:ADEP 16383", "status 1: MEAS_SJITTER_VALUE_OUT_OF_RANGE"},
                  {":PAR:ADEP 33554433", "status 1: MEAS_SJITTER_VALUE_OUT_OF_RANGE"},
                  {":PAR:ADEP 16384", ""},
                  {":PAR:ADEP?", "16384"},
                  {":PAR:ADEP 33554432", ""},
                  {":PAR:ADEP?", "33554432"},
                  {":PAR:ADEP 20000", ""},
                  {":PAR:ADEP?", "16384"},
                  {":PAR:ADEP 100000", ""},
                  {":PAR:ADEP?", "65536"},
                  {":PAR:FFTW \"hanning\"", "status 1: MEAS_SJITTER_ILLEGAL_FFT_WINDOW"},
                  {":PAR:FFTW \"Hanning\"", ""},
                  {":PAR:FFTW?", "Hanning"},
                  {":PAR:DOFF 0.75", ""},
                  {":PAR:DOFF -0.75", ""},
                  {":PAR:DOFF 0.8", "status 1: MEAS_SJITTER_VALUE_OUT_OF_RANGE"},
                  {":PAR:DOFF?", "-7.5E-1"},
                  {":PAR:AMOD DIS", ""},
                  {":PAR:AMOD?", "DIS"}});
  const std::string j = "MEAS:SJIT" + std::to_string(Create("SJIT"));
  ASSERT_EQ(Run((j + ":PAR:FFTW \"Welch\"").c_str()), 1);
  const std::string error = NextMeasError();
  EXPECT_NE(error.find("Welch"), std::string::npos) << error;
}

TEST_F(SweepParametersTest, TheSharedRangeRulesRefuseAndKeepTheValue) {
  Expect("EYE", {{":PAR:MCB 0.5", "status 1: MEAS_MAX_COMPARED_BITS_VALUE"},
                 {":PAR:MCB 1", ""},
                 {":PAR:MCB 1e18", ""},
                 {":PAR:MCB?", "1.0E+18"},
                 {":PAR:MERR 2e18", "status 1: MEAS_MAX_ERROR_BITS_VALUE"},
                 {":PAR:TRES 0.25", ""},
                 {":PAR:TRES 0.26", "status 1: MEAS_UPPER_LIMIT_TIM_RESOLUTION_VALUE"},
                 {":PAR:TRES 0", "status 1: MEAS_NEGATIVE_TIM_RESOLUTION_VALUE"},
                 {":PAR:TRES:TYPE TIME", ""},
                 {":PAR:TRES?", "2.5E-1"},
                 {":PAR:TRES 1e-13", ""},
                 {":PAR:TRES 4.8e-8", ""},
                 {":PAR:TRES 5e-8", "status 1: MEAS_LIMIT_TIM_RESOLUTION_VALUE"},
                 {":PAR:TRES -1", "status 1: MEAS_NEGATIVE_TIM_RESOLUTION_VALUE"},
                 {":PAR:TRES?", "4.8E-8"},
                 {":PAR:THR:RANG:HIGH -5.5", "status 1: MEAS_THRESHOLD_HIGH_OUT_OF_RANGE"},
                 {":PAR:THR:RANG:LOW 5.5", "status 1: MEAS_THRESHOLD_LOW_OUT_OF_RANGE"},
                 {":PAR:THR:RES 0.00001", "status 1: MEAS_THRESHOLD_RESOLUTION_VALUE"},
                 {":PAR:THR:RANG:HIGH 0.5", ""},
                 {":UPOR OPT", ""},
                 {":PAR:THR:RANG:HIGH -1", "status 1: MEAS_THRESHOLD_HIGH_OUT_OF_RANGE"},
                 {":PAR:THR:RANG:HIGH 0.5", ""},
                 {":PAR:THR:RES 1e-7", ""}});
}

TEST_F(SweepParametersTest, ThresholdRefusalsNameVoltsOrWatts) {
  const int eye = Create("EYE");
  const std::string e = "MEAS:EYE" + std::to_string(eye);
  ASSERT_EQ(Run((e + ":PAR:THR:RANG:HIGH -5.5").c_str()), 1);
  EXPECT_NE(NextMeasError().find("-5.5V lies outside -5V to 5V"), std::string::npos);
  MeasOk(e + ":UPOR OPT");
  ASSERT_EQ(Run((e + ":PAR:THR:RANG:HIGH -1").c_str()), 1);
  EXPECT_NE(NextMeasError().find("-1W lies outside 0W to 10W/40dBm"), std::string::npos);
  ASSERT_EQ(Run((e + ":PAR:THR:RES 2").c_str()), 1);
  EXPECT_NE(NextMeasError().find("2W/33.0103dBm lies outside 1e-07W/-40dBm to 1W/30dBm"),
            std::string::npos);
}

TEST_F(SweepParametersTest, MaskParametersHaveTheirOwnRules) {
  Expect("FEM", {{":PAR:MCB 0", "status 1: MEAS_FEMASK_NEGATIVE_PARAMETER_VALUE"},
                 {":PAR:MCB 0.5", ""},
                 {":PAR:MERR 0", "status 1: MEAS_FEMASK_NEGATIVE_PARAMETER_VALUE"},
                 {":PAR:POIN:NUMB 0", "status 1: MEAS_FEMASK_NEGATIVE_PARAMETER_VALUE"},
                 {":PAR:POIN:NUMB 33", "status 1: MEAS_FEMASK_NEGATIVE_PARAMETER_VALUE"},
                 {":PAR:POIN 33,0.1,0.5", "status 1: MEAS_FEMASK_INVALID_PARAMETER_VALUE"},
                 {":PAR:POIN? 0", "status 1: MEAS_FEMASK_INVALID_PARAMETER_VALUE"},
                 {":PAR:POIN 32,0.1,0.5", ""},
                 {":PAR:POIN? 32", "1.0E-1,5.0E-1"},
                 {":PAR:POIN:NUMB?", "6"},
                 {":PAR:PFCR 0", "status 1: MEAS_FEMASK_NEGATIVE_PARAMETER_VALUE"},
                 {":PAR:PFCR 1e-12", ""},
                 {":PAR:PFCR?", "1.0E-12"},
                 {":UPOR ALL", "status 1: MEAS_UPORTS_INVALID"}});
  ASSERT_EQ(Run("MEAS:FEM2:PAR:POIN:NUMB 40"), 1);
  EXPECT_NE(NextMeasError().find("number of points"), std::string::npos);
}

// Parameters that the set commands take but GO refuses before the run starts.
struct GoRefusal {
  const char* kind;
  std::initializer_list<const char*> settings;
  const char* token;
};

TEST_F(SweepParametersTest, GoRefusesParametersTheRunCannotUse) {
  const GoRefusal cases[] = {
      {"EYE", {":PAR:THR:RANG:HIGH 3", ":PAR:THR:RANG:LOW -3"}, "MEAS_AMPL_BIG_THRESHOLD_VALUE"},
      {"EYE", {":PAR:THR:RANG:HIGH 0.5", ":PAR:THR:RANG:LOW 0.5"}, "MEAS_LOW_HIGH_THRESHOLD_VALUE"},
      {"EYE", {":PAR:TRES 1e-5"}, "MEAS_UINTV_SMALL_TIM_RESOLUTION_VALUE"},
      {"FEM", {":PAR:THR:TYPE PCT", ":PAR:POIN 2,0.1,100.5"},
       "MEAS_FEMASK_PERCENTAGE_VALUE_OUT_OF_RANGE"},
      {"FEM", {":PAR:POIN 4,-1.01,0"}, "MEAS_FEMASK_DELAY_VALUE_OUT_OF_RANGE"},
      {"FEM", {":PAR:TRES:TYPE TIME", ":PAR:POIN 1,3.75e-9,0"},
       "MEAS_FEMASK_DELAY_VALUE_OUT_OF_RANGE"},
      {"OLEV", {":PAR:THR:RANG:HIGH 4", ":PAR:THR:RANG:LOW -2"}, "MEAS_AMPL_BIG_THRESHOLD_VALUE"},
      {"OLEV", {":PAR:THR:RANG:LOW 0.5"}, "MEAS_LOW_HIGH_THRESHOLD_VALUE"},
      {"OTIM", {":PAR:TRES 1e-5"}, "MEAS_UINTV_SMALL_TIM_RESOLUTION_VALUE"},
  };
  for (const GoRefusal& c : cases) {
    const int number = Create(c.kind);
    const std::string g = "MEAS:GEN" + std::to_string(number);
    const std::string k = std::string("MEAS:") + c.kind + std::to_string(number);
    MeasOk(g + ":PDAT1:TERM1:INV 1");
    for (const char* setting : c.settings) MeasOk(k + setting);
    EXPECT_EQ(Meas(g + ":GO"), std::string("status 1: ") + c.token) << c.token;
    EXPECT_EQ(Meas(g + ":STAT?"), "PROG") << c.token;
    MeasOk(g + ":CLOS");
  }
}

TEST_F(SweepParametersTest, GoNeedsAnInvolvedConnectedTerminal) {
  const int eye = Create("EYE");
  const std::string g = "MEAS:GEN" + std::to_string(eye);
  EXPECT_EQ(Meas(g + ":GO"), "status 1: MEAS_NO_TERMINALS_INVOLVED");
  MeasOk(g + ":PDAT1:TERM1:INV 1");
  MeasOk(g + ":GO");
  EXPECT_EQ(Meas(g + ":OPC?"), "1");
}

// MTPossible? is bit 0 of the measurement type of the analyzer input behind the terminal,
// which MTYPe? answers as a quoted decimal text.
TEST_F(SweepParametersTest, ATerminalOfTheAnalyzerMayBeAskedWhetherItCanMeasure) {
  const int eye = Create("EYE");
  const std::string e = "MEAS:EYE" + std::to_string(eye);
  EXPECT_EQ(Meas(e + ":PDAT1:TERM2:MTP?"), "status 1: KESS_SCHEME_INVALID_TERM_SUFFIX");
  const struct {
    const char* measType;
    const char* answer;
    const char* possible;
  } cases[] = {{"1", "\"1\"", "1"}, {"2", "\"2\"", "0"}, {"7", "\"7\"", "1"}, {"0", "\"0\"", "0"}};
  for (const auto& c : cases) {
    Answer(std::string(":_GEN:DIAG:PROP:UNS \"MEAS_TYPE\",\"0103001\",") + c.measType);
    EXPECT_EQ(Answer(":_GEN:SGEN:PDAT1:TERM1:MTYP?"), c.answer) << c.measType;
    EXPECT_EQ(Meas(e + ":PDAT1:TERM1:MTP?"), c.possible) << c.measType;
  }
}

}  // namespace
