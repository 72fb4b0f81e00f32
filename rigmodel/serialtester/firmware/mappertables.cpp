// mappertables.cpp - the serial tester modules' sub-code and connector tables
#include "serialtester/firmware/mappertables.h"

#include <iterator>

#include "hwengine/exportednames.h"

namespace {

using PropertyRow = LumiFirmwareMapper::PropertyRow;
using ConnectorRow = LumiFirmwareMapper::ConnectorRow;

// Op codes: 1 SOURce, 2 OUTPut, 3 INPut, 4 SENSe.
constexpr ConnectorRow kGeneratorConnectors[] = {
    {1, 1, "PG Data Out"},  {1, 10, "PG Data Out Complement"},
    {1, 2, "PG Clock Out"}, {1, 11, "PG Clock Out Complement"},
    {1, 3, "PG Trigger Out"}, {1, 9, "PG Data Out"},
    {2, 1, "PG Data Out"},  {2, 10, "PG Data Out Complement"},
    {2, 2, "PG Clock Out"}, {2, 11, "PG Clock Out Complement"},
    {4, 6, "PG 10MHz Ref In"},
};

constexpr ConnectorRow kAnalyzerConnectors[] = {
    {4, 1, "ED Data In"},  {3, 1, "ED Data In"}, {3, 10, "ED Data In Complement"},
    {4, 2, "ED Clock In"}, {3, 2, "ED Clock In"}, {1, 7, "ED Trigger Out"},
};

constexpr PropertyRow kGeneratorProperties[] = {
    {37, prName_HIL},
    {38, prName_LOL},
    {36, prName_AMPLITUDE},
    {39, prName_OFFSET},
    {40, prNameS2346_LUMI_PREDEFINED_LEVEL},
    {35, prNameS2346_LUMI_PREDEFINED_LEVEL},
    {41, prNameS2346_LUMI_INVOUT_TRACK},
    {42, prNameS2346_LUMI_ATTENUATION},
    {34, prName_DelCtrl_STATE},
    {10, prNameLUMI_PATTERN_APCHANGE_MODE},
    {11, prNameLUMI_PATTERN_APCHANGE_SELECT},
    {12, prNameLUMI_PATTERN_APCHANGE_SOURCE},
    {9, prNameLUMI_PATTERN_APCHANGE_IBHALF},
    {13, prNameS2346_LUMI_ERROR_INSERTION_MODE},
    {14, prNameS2346_LUMI_ERROR_INSERTION_RATE},
    {15, prNameS2346_LUMI_ERROR_INSERTION_SOURCE},
    {61, prName_STATE},
    {66, prName_Polarity},
    {63, prName_TERM_VOLT},
    {65, prNameS2346_LUMI_DELAY},
    {64, prName_CROSSING},
    {60, prName_TermConfig},
    {62, prNameR2346_LUMI_CONNECT},
    {43, prNameR23XX_SYS_FREQUENCY},
    {44, prNameR23XX_SYS_FREQUENCY},
    {45, prNameR23XX_SYS_FREQUENCY},
    {46, prNameR234x_LUMI_SYS_FREQUENCY_LOW},
    {47, prNameS2346_LUMI_CLOCK_MODE},
    {122, prNameS2346_LUMI_CLOCK_MODE},
    {59, kLumiNotYetImplemented},
};

constexpr PropertyRow kAnalyzerProperties[] = {
    {65, prNameLUMI_REC_DEL_SWEEP},
    {66, prName_Polarity},
    {61, prName_STATE},
    {67, prNameR2394_KESS_INP_TYPE},
    {60, prName_TermConfig},
    {63, prNameR2322_KESS_TERM_VOLT},
    {116, prName_Polarity},
    {81, prNameLUMI_ERRORDETECT_ELOCATION},
    {83, prNameLUMI_ERRORDETECT_ELOCATION_BEADDRESS},
    {85, prNameLUMI_ERRORDETECT_BLOCK},
    {86, prNameLUMI_ERRORDETECT_BLOCK_START},
    {87, prNameLUMI_ERRORDETECT_BLOCK_BLENGTH},
    {68, prNameS2349_AUX_OUT_MODE_},
    {110, prNameR2394_KESS_INP_RANGE},
    {111, prNameLUMI_INP_RANGE_LOW},
    {114, prNameLUMI_DIFF_KESS_INP_RANGE},
    {115, prNameLUMI_DIFF_INP_RANGE_LOW},
    {117, prNameS2349_LUMI_CDR_MODE},
    {118, prNameS2349_LUMI_CDR_RANGE},
    {119, prNameS2349_LUMI_CDR_DC_TRACKING_STATE},
    {120, prNameS2349_LUMI_CDR_DC_TRACKING_THRESHOLD},
    {121, prNameS2349_LUMI_CDR_DC_TRACKING_MEASURE},
    {43, prNameR234x_LUMI_SYS_FREQUENCY_FOR_CDR},
    {44, prNameR234x_LUMI_SYS_FREQUENCY_FOR_CDR},
    {45, prNameR234x_LUMI_SYS_FREQUENCY_FOR_CDR},
    {46, prNameR234x_LUMI_SYS_FREQUENCY_LOW},
    {123, prName_OTIM_DATA_STREAM},
    {124, prName_EYE_DATA_STREAM},
    {125, prName_OLEV_DATA_STREAM},
    {126, kLumiNotYetImplemented},
    {132, prNameR2322_REC_CAPT_DATA},
    {127, prName_UniBackMeasParams},
    {128, prName_UniBackTriggerMeas},
    {129, prName_USR_CMD},
    {131, prNameR2322_REC_ERROR_MEM},
    {130, prNameLUMI_MEASUREMENTS_RUNNING},
    {133, kLumiNotYetImplemented},
};

}  // namespace

const LumiMapperTables& LumiGeneratorTables() {
  static const LumiMapperTables tables{kGeneratorProperties,
                                       static_cast<int>(std::size(kGeneratorProperties)),
                                       kGeneratorConnectors,
                                       static_cast<int>(std::size(kGeneratorConnectors))};
  return tables;
}

const LumiMapperTables& LumiAnalyzerTables() {
  static const LumiMapperTables tables{kAnalyzerProperties,
                                       static_cast<int>(std::size(kAnalyzerProperties)),
                                       kAnalyzerConnectors,
                                       static_cast<int>(std::size(kAnalyzerConnectors))};
  return tables;
}
