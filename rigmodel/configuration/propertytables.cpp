// propertytables.cpp - the connector, system and pin-suffix tables and their six lookups
#include "propertytables.h"

#include <cstring>

#include "basetypes/dstring.h"
#include "hwengine/exportednames.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "sessions/instrument/connectorname.h"

// Each row: property, action bits, kind, stop/start property, while-halted property. The
// comment names the command below the connector, port or terminal node.
const PropertyRow kConnectorRows[kConnectorRowCount] = {
    // 0 [:SOURce]:PULSe:DELay[:VALue]
    {prName_DELay, 0x30, 2, prName_StopStartOnDelChange, prName_DelChangeWhileHalted},
    // 1 [:SOURce]:PULSe:DELay:CYCLes[:VALue]
    {prName_DEL_CYCLES, 0x30, 2, prName_StopStartOnDelChange, prName_DelChangeWhileHalted},
    // 2 [:SOURce]:PULSe:DELay:TIME[:VALue]
    {prName_DEL_TIME, 0x30, 2, prName_StopStartOnDelChange, prName_DelChangeWhileHalted},
    // 3 [:SOURce]:PULSe:DELay:SSRequired
    {prName_StopStartOnDelChange, 0x00, 2, nullptr, nullptr},
    // 4 [:SOURce]:PULSe:DELay:SWEep[:VALue]
    {prName_GenSweepDel, 0x20, 2, nullptr, prName_DelChangeWhileHalted},
    // 5 [:SOURce]:PULSe:DELay:SWEep:AVAilable
    {prName_GenSweepDelAva, 0x00, 2, nullptr, nullptr},
    // 6 [:SOURce]:PULSe:WIDTh[:VALue]
    {prName_WIDTh, 0x30, 2, prName_StopStartOnDelChange, prName_DelChangeWhileHalted},
    // 7 [:SOURce]:PULSe:DCYCle[:VALue]
    {prName_DCYCle, 0x30, 2, prName_StopStartOnDelChange, prName_DelChangeWhileHalted},
    // 8 [:SOURce]:PULSe:HOLD[:VALue]
    {prName_PULSE_HOLD, 0x01, 2, nullptr, nullptr},
    // 9 [:SOURce]:PULSe:CROSsing[:VALue]
    {prName_CROSSING, 0x00, 2, nullptr, nullptr},
    // 10 [:SOURce]:PULSe:TRANsition[:LEADing][:VALue]
    {prName_TT_RISEA, 0x00, 2, nullptr, nullptr},
    // 11 [:SOURce]:PULSe:TRANsition:TRAiling[:VALue]
    {prName_TT_FALLA, 0x00, 2, nullptr, nullptr},
    // 12 [:SOURce]:PULSe:TRANsition:CAConfigurat[:LEADing][:VALue]
    {prName_TT_RISEB, 0x00, 2, nullptr, nullptr},
    // 13 [:SOURce]:PULSe:TRANsition:CAConfigurat:TRAiling[:VALue]
    {prName_TT_FALLB, 0x00, 2, nullptr, nullptr},
    // 14 [:SOURce]:VOLTage[:LEVel][:IMMediate]:HIGH[:VALue]
    {prName_HIL, 0x00, 2, nullptr, nullptr},
    // 15 [:SOURce]:VOLTage[:LEVel][:IMMediate]:LOW[:VALue]
    {prName_LOL, 0x00, 2, nullptr, nullptr},
    // 16 [:SOURce]:VOLTage[:LEVel][:IMMediate]:AMPLitude[:VALue]
    {prNameR2313A_AMPLITUDE, 0x00, 2, nullptr, nullptr},
    // 17 [:SOURce]:VOLTage[:LEVel][:IMMediate]:AMPLitude:AVAilable
    {prNameR2313A_AMPL_AVAIL, 0x00, 2, nullptr, nullptr},
    // 18 [:SOURce]:VOLTage[:LEVel][:IMMediate]:OFFSet[:VALue]
    {prNameR2313A_OFFSET, 0x00, 2, nullptr, nullptr},
    // 19 [:SOURce]:VOLTage[:LEVel][:IMMediate]:OFFSet:AVAilable
    {prNameR2313A_OFFS_AVAIL, 0x00, 2, nullptr, nullptr},
    // 20 [:SOURce]:VOLTage[:LEVel][:IMMediate]:OFFSet:ENABle
    {prNameR2313A_OFFS_ENABLE, 0x00, 2, nullptr, nullptr},
    // 21 [:SOURce]:VOLTage[:LEVel][:IMMediate]:SEMode:AVAilable
    {prNameS2313A_SINGLE_ENDED_AVAIL, 0x00, 2, nullptr, nullptr},
    // 22 [:SOURce]:VOLTage[:LEVel][:IMMediate]:SEMode[:ENABle]
    {prNameS2313A_SINGLE_ENDED_ENABLE, 0x00, 2, nullptr, nullptr},
    // 23 [:SOURce]:VOLTage[:LEVel][:IMMediate]:CAConfigurat:LOW[:VALue]
    {prName_LOL2, 0x00, 2, nullptr, nullptr},
    // 24 [:SOURce]:DCONtrol:STATe[:VALue]
    {prName_DelCtrl_STATE, 0x01, 2, nullptr, nullptr},
    // 25 [:SOURce]:DCONtrol:SENSitivity[:VALue]
    {prName_DelCtrl_SENSITIVITY, 0x00, 2, nullptr, nullptr},
    // 26 [:SOURce]:DCONtrol:SOURce
    {prName_DelCtrl_SOURCE, 0x00, 2, nullptr, nullptr},
    // 27 [:SOURce]:DCONtrol[:DEViation][:VALue]
    {prName_DelCtrl_DEVIATION, 0x00, 2, nullptr, nullptr},
    // 28 :OUTPut[:STATe][:VALue]
    {prName_STATE, 0x00, 2, nullptr, nullptr},
    // 29 :OUTPut:CSTate[:VALue]
    {prName_CSTATE, 0x00, 2, nullptr, nullptr},
    // 30 :OUTPut:IMPedance:EXTernal[:VALue]
    {prName_TERM_RESIST, 0x00, 2, nullptr, nullptr},
    // 31 :OUTPut:DIMPedance:EXTernal[:VALue]
    {prName_DiffResist, 0x00, 2, nullptr, nullptr},
    // 32 :OUTPut:TCONfig
    {prName_TermConfig, 0x00, 2, nullptr, nullptr},
    // 33 :OUTPut:DISConnect[:MODE][:VALue]
    {prName_DISCONNECT_MODE, 0x00, 2, nullptr, nullptr},
    // 34 :OUTPut:TVOLtage[:VALue]
    {prName_TERM_VOLT, 0x00, 2, nullptr, nullptr},
    // 35 :OUTPut:CAConfigurat[:MODE][:VALue]
    {prName_CAC_MODE, 0x07, 2, nullptr, nullptr},
    // 36 :OUTPut:POLarity[:VALue]
    {prName_Polarity, 0x00, 2, nullptr, nullptr},
    // 37 :OUTPut:OPTic[:STATe][:VALue]
    {prName_OPT_STATE, 0x00, 2, nullptr, nullptr},
    // 38 :OUTPut:OPTic:POWer:UNIT[:VALue]
    {prName_PowerUnit, 0x00, 2, nullptr, nullptr},
    // 39 :OUTPut:OPTic:POWer:AVERage[:VALue]
    {prName_AveragePower, 0x00, 2, nullptr, nullptr},
    // 40 :OUTPut:OPTic:POWer:MAMPlitude[:VALue]
    {prName_ModulationAmplitude, 0x00, 2, nullptr, nullptr},
    // 41 :OUTPut:OPTic:POWer:HIGH[:VALue]
    {prName_HighPower, 0x00, 2, nullptr, nullptr},
    // 42 :OUTPut:OPTic:POWer:LOW[:VALue]
    {prName_LowPower, 0x00, 2, nullptr, nullptr},
    // 43 :OUTPut:OPTic:ERATio[:VALue]
    {prName_ExtinctionRatio, 0x00, 2, nullptr, nullptr},
    // 44 :OUTPut:OPTic:ERATio:UNIT[:VALue]
    {prName_ExtinctionRatioUnit, 0x00, 2, nullptr, nullptr},
    // 45 :OUTPut:OPTic:METHod[:VALue]
    {prName_Method, 0x00, 2, nullptr, nullptr},
    // 46 :OUTPut:DELay:SWEep[:VALue]
    {prNameR2313A_OUT_DEL_SWEEP, 0x01, 2, nullptr, nullptr},
    // 47 :OUTPut:DELay:SWEep:MODe
    {prNameR2313A_OUT_DEL_SWEEP_MODE, 0x01, 2, nullptr, nullptr},
    // 48 :OUTPut:DELay:SWEep:PROM
    {prNameR2313A_OUT_DEL_SWEEP_PROM, 0x01, 2, nullptr, nullptr},
    // 49 :OUTPut:EATTenuator[:VALue]
    {prNameR2313A_EXT_ATTENUATOR, 0x00, 2, nullptr, nullptr},
    // 50 :DIGital[:STIMulus]:SIGNal:FORMat[:VALue]
    {prName_FORMat, 0x03, 2, nullptr, nullptr},
    // 51 :DIGital[:STIMulus]:SIGNal:SOURce[:VALue]
    {prNameR2329_DATA_MODE, 0x01, 2, nullptr, nullptr},
    // 52 :DIGital[:STIMulus]:SIGNal:MODE[:VALue]
    {prName_SIGNAL_PERFORMANCE, 0x01, 2, nullptr, nullptr},
    // 53 :MUX[:VALue]
    {prNameR23XX_GA_MUX_MULT, 0x07, 3, nullptr, nullptr},
    // 54 :CALibration:CDELay[:VALue]
    {prName_DeskewCable, 0x01, 3, nullptr, nullptr},
    // 55 :CALibration:ZDELay[:VALue]
    {prName_Deskew0, 0x01, 3, nullptr, nullptr},
    // 56 :INPut[:STATe][:VALue]
    {prName_STATE, 0x00, 1, nullptr, nullptr},
    // 57 :INPut:TVOLtage[:VALue]
    {prNameR2322_KESS_TERM_VOLT, 0x00, 1, nullptr, nullptr},
    // 58 :INPut:OCOMpensatio[:VALue]
    {prNameR2317A_OFFSET_COMP, 0x00, 1, nullptr, nullptr},
    // 59 :INPut:OCOMpensatio:AVAilable
    {prNameR2317A_OFFSET_COMP_AVA, 0x00, 1, nullptr, nullptr},
    // 60 :INPut:THReshold[:VALue]
    {prNameR2322_KESS_THRESHOLD, 0x00, 1, nullptr, nullptr},
    // 61 :INPut:THReshold:AVAilable
    {prNameR2317A_THRESHOLD_AVA, 0x00, 1, nullptr, nullptr},
    // 62 :INPut:IMPedance[:INTernal][:VALue]
    {prNameR2322_KESS_TERM_RESIST, 0x00, 1, nullptr, nullptr},
    // 63 :INPut:DIMPedance[:INTernal][:VALue]
    {prName_DiffResist, 0x00, 1, nullptr, nullptr},
    // 64 :INPut:TCONfig
    {prName_TermConfig, 0x00, 1, nullptr, nullptr},
    // 65 :INPut:DISConnect[:MODE][:VALue]
    {prName_DISCONNECT_MODE, 0x00, 1, nullptr, nullptr},
    // 66 :INPut:SERial[:VALue]
    {prNameR2322_KESS_SERIAL_RES, 0x00, 1, nullptr, nullptr},
    // 67 :INPut:DELay[:VALue]
    {prNameR2322_REC_DEL_VALUE, 0x30, 1, prName_REC_StopStartOnDelChange,
     prName_REC_DelChangeWhileHalted},
    // 68 :INPut:DELay:CYCLes[:VALue]
    {prNameR2322_REC_DEL_CYCLES, 0x30, 1, prName_REC_StopStartOnDelChange,
     prName_REC_DelChangeWhileHalted},
    // 69 :INPut:DELay:TIME[:VALue]
    {prNameR2322_REC_DEL_TIME, 0x30, 1, prName_REC_StopStartOnDelChange,
     prName_REC_DelChangeWhileHalted},
    // 70 :INPut:DELay:SSRequired
    {prName_REC_StopStartOnDelChange, 0x00, 1, nullptr, nullptr},
    // 71 :INPut:DELay:SWEep[:VALue]
    {prNameR2322_REC_DEL_SWEEP, 0x20, 1, nullptr, prName_REC_DelChangeWhileHalted},
    // 72 :INPut:DELay:ACTual[:VALue]
    {prNameR2322_REC_DEL_ACT, 0x00, 1, nullptr, nullptr},
    // 73 :INPut:TYPE
    {prNameR2394_KESS_INP_TYPE, 0x00, 1, nullptr, nullptr},
    // 74 :INPut:MODE
    {prNameR2394_KESS_INP_MODE, 0x00, 1, nullptr, nullptr},
    // 75 :INPut:POLarity
    {prName_Polarity, 0x00, 1, nullptr, nullptr},
    // 76 :INPut:OPTic[:STATe][:VALue]
    {prName_OPT_STATE, 0x00, 1, nullptr, nullptr},
    // 77 :INPut:OPTic:POWer:UNIT[:VALue]
    {prName_PowerUnit, 0x00, 1, nullptr, nullptr},
    // 78 :INPut:OPTic:POWer:THReshold[:VALue]
    {prName_AvPThreshold, 0x00, 1, nullptr, nullptr},
    // 79 :INPut:OPTic:WAVelength[:VALue]
    {prName_Wavelength, 0x00, 1, nullptr, nullptr},
    // 80 :INPut:OPTic:MEASure[:VALue]
    {prName_Measure, 0x00, 1, nullptr, nullptr},
    // 81 :INPut:OPTic:DLCalibratio[:VALue]
    {prName_DL_Calibration, 0x00, 1, nullptr, nullptr},
    // 82 :INPut:SYNChronized[:VALue]
    {prName_Synchronized, 0x00, 1, nullptr, nullptr},
    // 83 :INPut:SYNChronized:POFFset
    {prName_SyncPhaseOffset, 0x00, 1, nullptr, nullptr},
    // 84 :SENSe:VOLTage:RANGe[:UPPer]
    {prNameR2394_KESS_INP_RANGE, 0x00, 1, nullptr, nullptr},
    // 85 :INPut:DELay:SWEep:AVAilable
    {prName_REC_DEL_SWEEP_AVA, 0x00, 1, nullptr, nullptr},
    // 86 :TRIGger[:SEQuence][:LAYer][:SOURce]
    {prNameR2313A_17A_EXTCLKINPUT, 0x04, 1, nullptr, nullptr},
    // 87 :TRIGger:MODE
    {prNameR2313A_CLKOUTPUT, 0x00, 2, nullptr, nullptr},
    // 88 :CALibration[:VOLTage]:OCFactor[:VALue]
    {prName_OffsCorrFactor, 0x00, 3, nullptr, nullptr},
    // 89 :CALibration[:VOLTage]:ACFactor[:VALue]
    {prName_AmplCorrFactor, 0x00, 2, nullptr, nullptr},
    // 90 :CALibration[:VOLTage]:HOLD[:VALue]
    {prName_OffsAmplCorrFactHold, 0x00, 2, nullptr, nullptr},
    // 91 :AOUT[:MONitor][:VALue]
    {prNameS2349_AUX_OUT_MODE, 0x40, 3, nullptr, nullptr},
    // 92 :CLOCk[:SOURce]:VOLTage[:LEVel][:IMMediate]:HIGH[:VALue]
    {prName_HIL, 0x40, 2, nullptr, nullptr},
    // 93 :CLOCk[:SOURce]:VOLTage[:LEVel][:IMMediate]:LOW[:VALue]
    {prName_LOL, 0x40, 2, nullptr, nullptr},
    // 94 :CLOCk:OUTPut:CSTate[:VALue]
    {prName_CSTATE, 0x40, 2, nullptr, nullptr},
    // 95 :CLOCk:OUTPut[:STATe][:VALue]
    {prName_STATE, 0x40, 2, nullptr, nullptr},
    // 96 :CLOCk:OUTPut:IMPedance:EXTernal[:VALue]
    {prName_TERM_RESIST, 0x40, 2, nullptr, nullptr},
    // 97 :CLOCk:OUTPut:DIMPedance:EXTernal[:VALue]
    {prName_DiffResist, 0x40, 2, nullptr, nullptr},
    // 98 :CLOCk:OUTPut:TCONfig
    {prName_TermConfig, 0x40, 2, nullptr, nullptr},
    // 99 :CLOCk:OUTPut:TVOLtage[:VALue]
    {prName_TERM_VOLT, 0x40, 2, nullptr, nullptr},
    // 100 :CLOCk:CALibration[:VOLTage]:OCFactor[:VALue]
    {prName_OffsCorrFactor, 0x40, 3, nullptr, nullptr},
    // 101 :CLOCk:CALibration[:VOLTage]:ACFactor[:VALue]
    {prName_AmplCorrFactor, 0x40, 2, nullptr, nullptr},
    // 102 :CLOCk:CALibration[:VOLTage]:HOLD[:VALue]
    {prName_OffsAmplCorrFactHold, 0x40, 2, nullptr, nullptr},
    // 103 :CLOCk[:SOURce]:PULSe:DELay:SWEep[:VALue]
    {prName_GenSweepDel, 0x60, 2, nullptr, prName_DelChangeWhileHalted},
    // 104 :CLOCk[:SOURce]:PULSe:DELay:SWEep:AVAilable
    {prName_GenSweepDelAva, 0x40, 2, nullptr, nullptr},
};

// Each row: property, action bits, signal index of the clock group (0 system, 4 trigger
// output, 5 clock input, 6 arm input, 7 probe input). The comment names the set command.
const PropertyRow kSystemRows[kSystemRowCount] = {
    // 0 :SGENeral:GLOBal:PERiod[:VALue]
    {prNameR23XX_SYS_PERIOD, 0x01, 0, nullptr, nullptr},
    // 1 :SGENeral:GLOBal:FREQuency[:VALue]
    {prNameR23XX_SYS_FREQUENCY, 0x01, 0, nullptr, nullptr},
    // 2 :SGENeral:GLOBal:MUX[:VALue]
    {prNameR23XX_SYS_MUX, 0x03, 0, nullptr, nullptr},
    // 3 :SGENeral:GLOBal:DOFFset[:VALue]
    {prNameR23XX_SYS_DEL_OFFS, 0x01, 0, nullptr, nullptr},
    // 4 :SGENeral:GLOBal:CONNectors
    {prNameR23XX_CONNECT, 0x00, 0, nullptr, nullptr},
    // 5 :SGENeral:GLOBal:SRMode[:VALue]
    {prName_SegResMode, 0x00, 0, nullptr, nullptr},
    // 6 [:CGRoup<n>]:MCLock:SOURce[:VALue]
    {prNameTheMaster, 0x01, 0, nullptr, nullptr},
    // 7 :SGENeral:GLOBal:ARM[:SEQuence][:LAYer][:SOURce][:VALue]
    {prNameR2350_ST_ST_CD_SRC, 0x03, 6, nullptr, nullptr},
    // 8 :SGENeral:GLOBal:ARM[:SEQuence][:LAYer]:SENSe[:VALue]
    {prNameR2350_ST_ST_CD_SENS, 0x01, 6, nullptr, nullptr},
    // 9 :SGENeral:GLOBal:ARM[:SEQuence][:LAYer]:THReshold[:VALue]
    {prNameR2350_EXT_IN_THRE, 0x00, 6, nullptr, nullptr},
    // 10 :SGENeral:GLOBal:ARM[:SEQuence][:LAYer]:TVOLtage[:VALue]
    {prNameR2350_EXT_IN_TV, 0x00, 6, nullptr, nullptr},
    // 11 :SGENeral:GLOBal:TRIGger[:SEQuence][:LAYer][:SOURce][:VALue]
    {prNameR2350_CLK_GEN, 0x01, 5, nullptr, nullptr},
    // 12 :SGENeral:GLOBal:TRIGger[:SEQuence][:LAYer][:SOURce]:CDR[:VALue]
    {prNameCdrCurrent, 0x00, 5, nullptr, nullptr},
    // 13 :SGENeral:GLOBal:TRIGger[:SEQuence][:LAYer]:TVOLtage[:VALue]
    {prNameR2350_CLK_IN_TV, 0x00, 5, nullptr, nullptr},
    // 14 :SGENeral:GLOBal:TRIGger[:SEQuence][:LAYer]:RCLock:DETect
    {prNameR2350_CLK_IN_FRQ, 0x00, 5, nullptr, nullptr},
    // 15 :SGENeral:GLOBal:TRIGger[:SEQuence][:LAYer]:CLOCk:MEASurement[:VALue]
    {prNameR2350_CLK_IN_FRQ_, 0x00, 5, nullptr, nullptr},
    // 16 :SGENeral:GLOBal:TRIGger[:SEQuence][:LAYer]:CLOCk:MEASurement:DIRect
    {prNameR2350_CLK_IN_FRQ_, 0x00, 5, nullptr, nullptr},
    // 17 :SGENeral:GLOBal:TRIGger[:SEQuence][:LAYer]:CLOCk:MULTiplier[:VALue]
    {prNameR23XX_EXT_CLK_MULTIPLIER, 0x00, 5, nullptr, nullptr},
    // 18 30 (no set command)
    {prNameR2350_CLK_IN_FRQ, 0x01, 5, nullptr, nullptr},
    // 19 :SGENeral:GLOBal:TRIGger[:SEQuence][:LAYer]:CLOCk:LAST[:VALue]
    {prNameR2350_CLK_IN_LAST_FRQ, 0x00, 5, nullptr, nullptr},
    // 20 [:CGRoup<n>][:SOURce]:TRIGger:DELay[:VALue]
    {prNameR2350_TRIG_DEL, 0x01, 4, nullptr, nullptr},
    // 21 [:CGRoup<n>][:SOURce]:TRIGger:MUX[:VALue]
    {prNameR23XX_TRIG_MUX_MULT, 0x01, 4, nullptr, nullptr},
    // 22 [:CGRoup<n>][:SOURce]:TRIGger:VOLTage[:LEVel][:IMMediate][:HIGH][:VALue]
    {prName_HIL, 0x00, 4, nullptr, nullptr},
    // 23 [:CGRoup<n>][:SOURce]:TRIGger:VOLTage[:LEVel][:IMMediate]:LOW[:VALue]
    {prName_LOL, 0x00, 4, nullptr, nullptr},
    // 24 [:CGRoup<n>][:SOURce]:TRIGger:TVOLtage[:VALue]
    {prName_TERM_VOLT, 0x00, 4, nullptr, nullptr},
    // 25 [:CGRoup<n>][:SOURce]:TRIGger:IMPedance[:EXTernal][:VALue]
    {prName_TERM_RESIST, 0x00, 4, nullptr, nullptr},
    // 26 [:CGRoup<n>][:SOURce]:TRIGger:MODE[:VALue]
    {prNameR2350_TRIG_SRC1, 0x01, 4, nullptr, nullptr},
    // 27 [:CGRoup<n>][:SOURce]:TRIGger:OUTPut[:STATe][:VALue]
    {prName_STATE, 0x00, 4, nullptr, nullptr},
    // 28 :DIAGnosis:CGRoup<n>:PROBe:THReshold
    {prNameR2350_CAL_IN_THRES, 0x00, 7, nullptr, nullptr},
    // 29 :DIAGnosis:CGRoup<n>:PROBe:TVOLtage
    {prNameR2350_CAL_IN_TV, 0x00, 7, nullptr, nullptr},
    // 30 :DIAGnosis:CGRoup<n>:PROBe:STATe
    {prNameR2350_CAL_IN_EN, 0x00, 7, nullptr, nullptr},
    // 31 :DIAGnosis:CGRoup<n>:PROBe:COMParator
    {prNameR2350_PROBE_IN_STATE, 0x00, 7, nullptr, nullptr},
    // 32 :DIAGnosis:CGRoup<n>:PROBe:MEASure
    {prNameR2350_CAL_IN_CV, 0x00, 7, nullptr, nullptr},
    // 33 :DIAGnosis:CGRoup<n>:ARM:COMParator
    {prNameR2350_EXT_IN_STATE, 0x00, 6, nullptr, nullptr},
    // 34 :SGENeral:GLOBal:TRIGger[:SEQuence][:LAYer]:CLOCk:DIVider[:VALue]
    {prNameR23XX_EXT_CLK_DIVIDER, 0x00, 5, nullptr, nullptr},
};

namespace {

// The sub-signals of the sub codes whose rows have kSubSignal: the auxiliary output of row 91
// and the clock output of rows 92 to 104, with their attribute sub codes (row + 105).
struct PinSuffix {
  int subCode;
  const char* suffix;
};
constexpr const char* kAuxOut = ".AUXOUT";
constexpr const char* kClockOut = ".CLKOUT";
constexpr PinSuffix kPinSuffixes[] = {
    {91, kAuxOut},    {196, kAuxOut},   {92, kClockOut},  {93, kClockOut},  {96, kClockOut},
    {97, kClockOut},  {98, kClockOut},  {99, kClockOut},  {100, kClockOut}, {101, kClockOut},
    {102, kClockOut}, {103, kClockOut}, {104, kClockOut}, {95, kClockOut},  {94, kClockOut},
    {197, kClockOut}, {198, kClockOut}, {201, kClockOut}, {202, kClockOut}, {203, kClockOut},
    {204, kClockOut}, {205, kClockOut}, {206, kClockOut}, {207, kClockOut}, {208, kClockOut},
    {209, kClockOut},
};

// The row of the table, or null outside it.
const PropertyRow* RowOf(int row, int table) {
  if (table == kConnectorTable)
    return row >= 0 && row < kConnectorRowCount ? &kConnectorRows[row] : nullptr;
  if (table == kSystemTable) return row >= 0 && row < kSystemRowCount ? &kSystemRows[row] : nullptr;
  return nullptr;
}

bool HasSuffix(int row, const Dstring& suffix) {
  for (const PinSuffix& entry : kPinSuffixes)
    if (entry.subCode == row && suffix == entry.suffix) return true;
  return false;
}

}  // namespace

const char* PinSuffixOf(int subCode) {
  for (const PinSuffix& entry : kPinSuffixes)
    if (entry.subCode == subCode) return entry.suffix;
  return nullptr;
}

Dstring& KessAdmTransActionHdlg::GetPropertyRow(Dstring& name, int row, int table,
                                                unsigned& actions, int& kind) {
  const PropertyRow* entry = RowOf(row, table);
  if (entry == nullptr) {
    name = "";
    actions = 0;
    return name;
  }
  name = entry->property;
  actions = entry->actions;
  kind = entry->kind;
  return name;
}

unsigned KessAdmTransActionHdlg::GetPropertyActions(int row, int table) {
  const PropertyRow* entry = RowOf(row, table);
  return entry != nullptr ? entry->actions : 0;
}

Dstring& KessAdmTransActionHdlg::GetStopStartProperty(Dstring& name, int row, int table) {
  const PropertyRow* entry = RowOf(row, table);
  name = entry != nullptr && entry->stopStart != nullptr ? entry->stopStart : "";
  return name;
}

Dstring& KessAdmTransActionHdlg::GetHaltedProperty(Dstring& name, int row, int table) {
  const PropertyRow* entry = RowOf(row, table);
  name = entry != nullptr && entry->halted != nullptr ? entry->halted : "";
  return name;
}

int KessAdmTransActionHdlg::AdjustPinName(int subCode, Dstring& pin, unsigned actions) {
  if (pin.length() > kPinNameLength) pin = pin.Left(kPinNameLength);
  if ((actions & kSubSignal) == 0) return 0;
  const char* suffix = PinSuffixOf(subCode);
  if (suffix == nullptr) return 0;
  pin += suffix;
  return 1;
}

int KessAdmTransActionHdlg::FindPropertyRow(const Dstring& property, int table, int kind,
                                            const Dstring& suffix) const {
  const int count = table == kConnectorTable ? kConnectorRowCount
                    : table == kSystemTable  ? kSystemRowCount
                                             : 0;
  for (int row = 0; row < count; ++row) {
    const PropertyRow& entry = *RowOf(row, table);
    const bool kindFits =
        table == kConnectorTable ? (entry.kind & kind) != 0 : entry.kind == kind;
    if (!kindFits || std::strcmp(entry.property, property.c_str()) != 0) continue;
    if (suffix.length() == 0) return row;
    if ((entry.actions & kSubSignal) != 0 && HasSuffix(row, suffix)) return row;
  }
  return -1;
}
