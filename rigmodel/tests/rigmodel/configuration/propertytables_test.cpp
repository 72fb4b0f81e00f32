// propertytables_test.cpp - the property-name tables and their lookups
#include <gtest/gtest.h>

#include <string>

#include "basetypes/dstring.h"
#include "propertytables.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/kessfw.h"

namespace {

using Handler = KessAdmTransActionHdlg;

// The firmware texts the rows must name, row by row.
const char* const kConnectorTexts[] = {
    "DELay", "CYCLes", "TIME", "STOP_START_DEL_CHANGE", "GEN_DEL_SWEEP", "GEN_DEL_SWEEP_AVA",
    "WIDTh", "DCYCle", "PULSE_HOLD", "CROSsing", "TT_RISEA", "TT_FALLA", "TT_RISEB", "TT_FALLB",
    "HIL", "LOL", "AMPLITUDE", "AMPLITUDE_AVAILABLE", "OFFSET", "OFFSET_AVAIL", "OFFSET_ENABLE",
    "SINGLE_ENDED_AVAILABLE", "SINGLE_ENDED_MODE_ENABLE", "LOLB", "DelCtrl_STATe",
    "DelCtrl_SENSitivity", "DelCtrl_SOURce", "DelCtrl_DEViation", "STATE", "CSTATE", "TERM_RESIST",
    "DIFF_RESIST", "TERM_CONFIG", "DISCONNECT_MODE", "TERM_VOLT", "CAC_MODE", "POLARITY",
    "OPTIC_STATE", "POWER_UNIT", "AVERAGE_POWER", "MODULATION_AMPLITUDE", "HIGH_POWER",
    "LOW_POWER", "EXTINCTION_RATIO", "EXTINCTION_RATIO_UNIT", "OPTIC_LEVELS_METHOD",
    "OUTPUT_DELAY_SWEEP", "OUTPUT_DELAY_SWEEP_MODE", "OUTPUT_DELAY_SWEEP_PROM",
    "OUT_EXTERNAL_ATTENUATOR", "FORMat", "DATA_MODE", "SIGNAL_PERFORMANCE", "GAMUX",
    "DESKEW_CABLE", "DESKEW_0", "STATE", "KESS_TERM_VOLT", "R2317A_OFFSET_COMPENSATION",
    "R2317A_OFFSET_COMPENSATION_AVAILABLE", "KESS_THRESHOLD", "R2317A_THRESHOLD_AVAILABLE",
    "KESS_TERM_RESIST", "DIFF_RESIST", "TERM_CONFIG", "DISCONNECT_MODE", "KESS_SERIAL_RESIST",
    "REC_DEL_VALUE", "REC_DEL_CYCLES", "REC_DEL_TIME", "REC_STOP_START_DEL_CHANGE",
    "REC_DEL_SWEEP", "REC_DEL_ACT", "KESS_INP_TYPE", "KESS_INP_MODE", "POLARITY", "OPTIC_STATE",
    "POWER_UNIT", "AVERAGE_POWER_THRESHOLD", "WAVELENGTH", "MEASURE", "DARK_LEVEL_CALIBRATION",
    "SYNCHRONIZED", "SYNC_PHASE_OFFSET", "KESS_INP_RANGE", "REC_DEL_SWEEP_AVA", "EXT_CLOCK_INPUT",
    "SUBRATE_CLOCK_OUTPUT", "OFFSET_CORRECTION", "AMPLITUDE_CORRECTION", "OFFS_AMPL_CORR_HOLD",
    "S2349_AUX_OUT_MODE", "HIL", "LOL", "CSTATE", "STATE", "TERM_RESIST", "DIFF_RESIST",
    "TERM_CONFIG", "TERM_VOLT", "OFFSET_CORRECTION", "AMPLITUDE_CORRECTION", "OFFS_AMPL_CORR_HOLD",
    "GEN_DEL_SWEEP", "GEN_DEL_SWEEP_AVA",
};
const char* const kSystemTexts[] = {
    "PERIOD", "FREQUENCY", "SMUX", "DELAY_OFFSET", "CONNECT", "SEGMENT_RESOLUTION_MODE",
    "THE_MASTER", "STST_COND_SRC", "STST_COND_SENS", "THRESHOLD", "TERM_VOLT", "CLK_GEN",
    "CDR_CURRENT", "TERM_VOLT", "EXT_FREQ", "EXT_FREQ_", "EXT_FREQ_", "EXT_CLK_MULT", "EXT_FREQ",
    "LAST_EXT_FREQ", "DELAY", "TRIGMUX", "HIL", "LOL", "TERM_VOLT", "TERM_RESIST", "TRIG_SOURCE",
    "STATE", "THRESHOLD", "TERM_VOLT", "ENABLE", "PROBE_IN_STATE", "CAL_VOLTAGE", "EXT_IN_STATE",
    "EXT_CLK_DIV",
};

TEST(PropertyTables, EveryRowNamesItsFirmwareProperty) {
  static_assert(std::size(kConnectorTexts) == kConnectorRowCount);
  static_assert(std::size(kSystemTexts) == kSystemRowCount);
  EXPECT_EQ(kConnectorRowCount, 105);
  EXPECT_EQ(kSystemRowCount, 35);
  for (int row = 0; row < kConnectorRowCount; ++row)
    EXPECT_STREQ(kConnectorRows[row].property, kConnectorTexts[row]) << "connector row " << row;
  for (int row = 0; row < kSystemRowCount; ++row)
    EXPECT_STREQ(kSystemRows[row].property, kSystemTexts[row]) << "system row " << row;
}

TEST(PropertyTables, RowReadsGiveNameActionsKindAndLinkedProperties) {
  Dstring name;
  unsigned actions = 99;
  int kind = -5;
  EXPECT_STREQ(Handler::GetPropertyRow(name, 53, 0, actions, kind).c_str(), "GAMUX");
  EXPECT_EQ(actions, 0x07u);
  EXPECT_EQ(kind, 3);
  EXPECT_STREQ(Handler::GetPropertyRow(name, 29, 1, actions, kind).c_str(), "TERM_VOLT");
  EXPECT_EQ(actions, 0u);
  EXPECT_EQ(kind, 7);
  // Outside a table: no name, no actions, the kind untouched.
  for (auto [row, table] : {std::pair{105, 0}, {35, 1}, {-1, 0}, {0, 2}}) {
    kind = -5;
    EXPECT_STREQ(Handler::GetPropertyRow(name, row, table, actions, kind).c_str(), "");
    EXPECT_EQ(actions, 0u);
    EXPECT_EQ(kind, -5);
    EXPECT_EQ(Handler::GetPropertyActions(row, table), 0u);
  }
  EXPECT_EQ(Handler::GetPropertyActions(35, 0), 0x07u);
  EXPECT_EQ(Handler::GetPropertyActions(2, 1), 3u);
  EXPECT_STREQ(Handler::GetStopStartProperty(name, 0, 0).c_str(), "STOP_START_DEL_CHANGE");
  EXPECT_STREQ(Handler::GetHaltedProperty(name, 0, 0).c_str(), "DEL_CHANGE_WHILE_HALTED");
  EXPECT_STREQ(Handler::GetStopStartProperty(name, 68, 0).c_str(), "REC_STOP_START_DEL_CHANGE");
  EXPECT_STREQ(Handler::GetHaltedProperty(name, 71, 0).c_str(), "REC_DEL_CHANGE_WHILE_HALTED");
  EXPECT_STREQ(Handler::GetStopStartProperty(name, 4, 0).c_str(), "");
  EXPECT_STREQ(Handler::GetHaltedProperty(name, 103, 0).c_str(), "DEL_CHANGE_WHILE_HALTED");
  EXPECT_STREQ(Handler::GetHaltedProperty(name, 14, 0).c_str(), "");
  EXPECT_STREQ(Handler::GetHaltedProperty(name, 200, 0).c_str(), "");
}

TEST(PropertyTables, PinNamesGetTheSubSignalOfTheirRow) {
  const struct {
    int sub;
    const char* pin;
    unsigned actions;
    const char* adjusted;
    int result;
  } cases[] = {
      {92, "0102003", 0x40, "0102003.CLKOUT", 1},
      {92, "0102003", 0, "0102003", 0},
      {91, "0102003.CLKOUT", 0x40, "0102003.AUXOUT", 1},
      {196, "0102003", 0x40, "0102003.AUXOUT", 1},
      {14, "0102003.CLKOUT", 0, "0102003", 0},
      {14, "0102003", 0x40, "0102003", 0},  // no sub-signal is listed for the row
  };
  for (const auto& c : cases) {
    Dstring pin(c.pin);
    EXPECT_EQ(Handler::AdjustPinName(c.sub, pin, c.actions), c.result) << c.sub << " " << c.pin;
    EXPECT_STREQ(pin.c_str(), c.adjusted) << c.sub << " " << c.pin;
  }
}

TEST(PropertyTables, FindPropertyRowMatchesKindAndSubSignal) {
  const struct {
    const char* property;
    int table;
    int kind;
    const char* suffix;
    int row;
  } cases[] = {
      {"HIL", 0, 2, "", 14},
      {"HIL", 0, 2, ".CLKOUT", 92},
      {"HIL", 0, 1, "", -1},
      {"HIL", 0, 3, ".AUXOUT", -1},
      {"TERM_VOLT", 1, 7, "", 29},
      {"TERM_VOLT", 1, 6, "", 10},
      {"TERM_VOLT", 1, 1, "", -1},
      {"DIFF_RESIST", 0, 1, "", 63},
      {"DIFF_RESIST", 0, 2, "", 31},
      {"S2349_AUX_OUT_MODE", 0, 1, ".AUXOUT", 91},
      {"GAMUX", 0, 1, "", 53},
      {"EXT_FREQ", 1, 5, "", 14},
      {"hil", 0, 2, "", -1},
      {"NO_SUCH", 1, 0, "", -1},
      {"HIL", 3, 2, "", -1},
  };
  KessFw handler;  // a handler that looks rows up as the base does
  for (const auto& c : cases)
    EXPECT_EQ(handler.FindPropertyRow(c.property, c.table, c.kind, c.suffix), c.row)
        << c.property << " table " << c.table << " kind " << c.kind << " " << c.suffix;
}

}  // namespace
