// clockenumerations.cpp - the value names of the clock module's enumerated properties
#include "drivers/clock/clockenumerations.h"

#include "hwengine/objectmodel/enumtables.h"

const EnumValueRow kClockGenerators[] = {
    {"CLK_GEN_INTERN", 0},        {"CLK_GEN_VXI", 1},          {"CLK_GEN_EXT_REF_1", 2},
    {"CLK_GEN_EXT_REF_2", 3},     {"CLK_GEN_EXT_REF_5", 4},    {"CLK_GEN_EXT_REF_10", 5},
    {"CLK_GEN_EXTERN", 6},        {"CLK_GEN_MCLK_EXTERN", 7},  {"CLK_GEN_INT_HIRES", 8},
    {"CLK_GEN_VXI_HIRES", 9},     {"CLK_GEN_EXT_HIRES_1", 10}, {"CLK_GEN_EXT_HIRES_2", 11},
    {"CLK_GEN_EXT_HIRES_5", 12},  {"CLK_GEN_EXT_HIRES_10", 13}, {nullptr, 0}};

const EnumValueRow kR2357ClockGenerators[] = {
    {"CLK_GEN_INTERN", 0},    {"CLK_GEN_VXI", 1},        {"CLK_GEN_EXT_REF_1", 2},
    {"CLK_GEN_EXT_REF_2", 3}, {"CLK_GEN_EXT_REF_5", 4},  {"CLK_GEN_EXT_REF_10", 5},
    {"CLK_GEN_EXTERN", 6},    {"CLK_GEN_EXTERN_NO_PLL", 14}, {"CLK_GEN_EXTERN_CDR", 15},
    {nullptr, 0}};

const EnumValueRow kMasterSlaveModes[] = {
    {"MASL_STANDALONE", 0}, {"MASL_MASTER", 1}, {"MASL_SLAVE", 2}, {nullptr, 0}};

const EnumValueRow kStartStopConditions[] = {
    {"CND_SINGLE_STEP", 0},       {"CND_UP_RUN", 2},            {"CND_EXT_GATE", 3},
    {"CND_EXT_GATE_ENV", 4},      {"CND_EXT_EDGE_ARMED_LH", 5}, {"CND_EXT_EDGE_ARMED_HL", 6},
    {"CND_EXT_EDGE_RUN_LH", 7},   {"CND_EXT_EDGE_RUN_HL", 8},   {nullptr, 0}};

const EnumValueRow kTriggerLineEnables[] = {
    {"SEQ_TRIG_LINE_ENABLE", 0}, {"SEQ_TRIG_LINE_DISABLE", 1}, {nullptr, 0}};

const EnumValueRow kCalibrationInputEnables[] = {
    {"CAL_IN_TERM_DISABLE", 0}, {"CAL_IN_TERM_ENABLE", 1}, {nullptr, 0}};

const EnumValueRow kSequencerEventLevels[] = {{"LOW", 0}, {"HIGH", 1}, {nullptr, 0}};

const EnumValueRow kTriggerOutputStates[] = {{"ON", 1}, {"OFF", 0}, {nullptr, 0}};

const EnumValueRow kTriggerOutputSources[] = {
    {"TRIGOUT_SEQUENCER", 0}, {"TRIGOUT_REPETITIVE", 1}, {"TRIGOUT_DISABLE", 2}, {nullptr, 0}};

const EnumValueRow kUserCommands[] = {
    {"RST", 5},
    {"DELETE_DATA", 0x10082},
    {"STS_ALL", 0x10000},
    {"STS_PWR_UP", 0x10001},
    {"PRBS_SYNC", 0x10083},
    {"RESET_ERROR_COUNT", 0x10085},
    {"SYNC_STOP_MODE", 0x10013},
    {"ASYNC_STOP_MODE", 0x10014},
    {"INSERT_ERROR_ONCE", 0x10123},
    {"CALIBRATION_TIMING", 0x10120},
    {"COPY_DATA_IN_HISTORY_TO_MSG_LOG", 0x10124},
    {"CMD", 0x1FFFE},
    {nullptr, 0}};
