// diagtables.cpp - the firmware properties behind the diagnosis commands of modules and connectors
#include "diagtables.h"

#include "hwengine/exportednames.h"

const char* const kDiagModuleProperties[kDiagModuleRowCount] = {
    prNameR23x8_IBUS_TERM, nullptr, nullptr, prName_DirectAccessDac};

const DiagConnectorEntry kDiagConnectorEntries[kDiagConnectorRowCount] = {
    {prNameR2329_ANA_DELAY1, 1},       {prNameR2329_ANA_DELAY2, 2},
    {nullptr, 0},                      {prNameR2329_CTD_DELAY1, 1},
    {prNameR2329_CTD_DELAY2, 2},       {prNameR2329_DELAY1, 1},
    {prNameR2329_DELAY2, 2},           {prNameR2329_DELAY_MODE, 0},
    {prNameR23XX_MAIN_DELAY, 0},       {prNameR2322_KESS_HIGH_THRES, 0},
    {prNameR2322_NR_THRES, 0},         {prNameR2322_THRES_MEAS_PAR, 0},
    {nullptr, 0},                      {prNameR2316A_MUX_DESKEW_PROD, 0}};

const char* const kDiagReadOnlyProperties[kDiagReadOnlyCount] = {
    prNameR2329_ANA_DELAY1_HW, prNameR2329_ANA_DELAY2_HW, prNameR2329_CTD_DELAY1_HW,
    prNameR2329_CTD_DELAY2_HW, prNameR2322_ADC_HI_THRES,  prNameR2322_ADC_LO_THRES,
    prNameR2329_ADC_FRONT,     prNameR2329_ADC_STIM_HIL,  prNameR2329_ADC_STIM_LOL,
    prNameR231x_PARAM_CURVE};

int DiagReadOnlyRow(int subCode, unsigned long delay) {
  int row = subCode - kFirstDiagReadOnly;
  if (delay > 0) row += static_cast<int>(delay) - 1;
  return row >= 0 && row < kDiagReadOnlyCount ? row : -1;
}

const char* OwnCalibrationTable(unsigned long identifier) {
  switch (identifier) {
    case 1073808406: return prNameR2313A_MUX_DESKEW_TABLE_INT_CLK;
    case 1073808426: return prNameR2313A_MUX_DESKEW_TABLE_INT_CLK_FREQ_DOUBLER_ON;
    case 1073808407: return prNameR2313A_MUX_DESKEW_TABLE_EXT_CLK;
    case 1073808427: return prNameR2313A_MUX_DESKEW_TABLE_EXT_CLK_FREQ_DOUBLER_ON;
    case 1073808408: return prNameR2313A_MUX_DESKEW_TABLE_INPUTS;
    default: return nullptr;
  }
}
