# instrument.cmd - command language of the instrument application, below each instrument handle
#
# Each line binds a set or query (op code, sub code) to a header; the op code names the
# transaction handler, the sub code its operation. Keywords longer than 12 characters are
# written cut to 12, as the parser keeps them (CONFiguratio, SYNChronizat).

define FLOAT   = num:float
define DOUBLE  = num:double
define UINT    = num:uint
define INT     = num:int
define STRING  = str:string
define EXPR    = expr:expr
define TEXT    = unchanged
define OFFON   = char:uint(OFF ON)
define FT      = char:uint(FALSe TRUE)
define DS      = char:uint(DETailed SHORt)
define SPECIES = char:uint(ELECtrical OPTical)
define ERRRATE = char:uint(ZERosfailed ONESfailed FAILures)
define NR      = char:uint(NORMal RVS)
define VT      = char:uint(VECTor TRACe)
define STYPE   = char:uint(PRBS PRWS MEMory SFI5)
define CORNERS = $UINT, $UINT, $UINT, $UINT
# The optional selector of a numeric query: high limit, low limit, high maximum, low maximum.
define LIMITS  = char:uint(HLIMit LLIMit HMAX LMAX)|omit
# The optional selector of an on/off query; four fillers give NFORce and FORCe the indexes 4, 5.
define FORCING = char:uint(DY4Wfiller DY5Wfiller DY6Wfiller DY7Wfiller NFORce FORCe)|omit
# Mode and an optional clock group and module of the module tests.
define TESTARGS = $DS, $UINT|omit, $UINT|omit


# ---------------------------------------------------------------------------------------------
# The parameter set of connectors, ports and terminals. One parameter sits under up to five
# roots with one sub code; the op code tells the handler which object is addressed. The
# ATTRibute sibling of a value has the sub code of its row plus 105.

root C  25 [CGRoup<n>]:MODule<n>:CONNector<n>
root DP  1 SGENeral:PDATa<n>
root DT  3 SGENeral:PDATa<n>:TERMinal<n>
root PP  2 SGENeral:PPULse<n>
root PT  4 SGENeral:PPULse<n>:TERMinal<n>

{C DP DT PP PT}  [SOURce]:PULSe:DELay:[VALue]                               0  $FLOAT
{C DP DT PP PT}  [SOURce]:PULSe:DELay:[VALue]?                              0  -> nr3
{C DP DT PP PT}  [SOURce]:PULSe:DELay:CYCLes:[VALue]                        1  $FLOAT
{C DP DT PP PT}  [SOURce]:PULSe:DELay:CYCLes:[VALue]?                       1  -> nr3
{C DP DT PP PT}  [SOURce]:PULSe:DELay:TIME:[VALue]                          2  $FLOAT
{C DP DT PP PT}  [SOURce]:PULSe:DELay:TIME:[VALue]?                         2  -> nr3
{C DP DT PP PT}  [SOURce]:PULSe:DELay:SSRequired                            3  $FT
{C DP DT PP PT}  [SOURce]:PULSe:DELay:SSRequired?                           3  -> char(FALSe TRUE)
{C DP DT PP PT}  [SOURce]:PULSe:DELay:SWEep:[VALue]                         4  $FLOAT
{C DP DT PP PT}  [SOURce]:PULSe:DELay:SWEep:[VALue]?                        4  -> nr3
{C DP DT PP PT}  [SOURce]:PULSe:DELay:SWEep:AVAilable                       5  $FT
{C DP DT PP PT}  [SOURce]:PULSe:DELay:SWEep:AVAilable?                      5  -> char(FALSe TRUE)
{C DP DT PP PT}  [SOURce]:PULSe:WIDTh:[VALue]                               6  $FLOAT
{C DP DT PP PT}  [SOURce]:PULSe:WIDTh:[VALue]?                              6  -> nr3
{C DP DT PP PT}  [SOURce]:PULSe:DCYCle:[VALue]                              7  $FLOAT
{C DP DT PP PT}  [SOURce]:PULSe:DCYCle:[VALue]?                             7  -> nr3
{C DP DT PP PT}  [SOURce]:PULSe:HOLD:[VALue]                                8  char:uint(WIDTh DCYCle)
{C DP DT PP PT}  [SOURce]:PULSe:HOLD:[VALue]?                               8  -> char(WIDTh DCYCle)
{C DP DT PP PT}  [SOURce]:PULSe:CROSsing:[VALue]                            9  $FLOAT
{C DP DT PP PT}  [SOURce]:PULSe:CROSsing:[VALue]?                           9  -> nr3
{C DP DT PP PT}  [SOURce]:PULSe:TRANsition:[LEADing]:[VALue]               10  $FLOAT
{C DP DT PP PT}  [SOURce]:PULSe:TRANsition:[LEADing]:[VALue]?              10  -> nr3
{C DP DT PP PT}  [SOURce]:PULSe:TRANsition:TRAiling:[VALue]                11  $FLOAT
{C DP DT PP PT}  [SOURce]:PULSe:TRANsition:TRAiling:[VALue]?               11  -> nr3
{C DP DT PP PT}  [SOURce]:PULSe:TRANsition:CAConfigurat:[LEADing]:[VALue]  12  $FLOAT
{C DP DT PP PT}  [SOURce]:PULSe:TRANsition:CAConfigurat:[LEADing]:[VALue]? 12  -> nr3
{C DP DT PP PT}  [SOURce]:PULSe:TRANsition:CAConfigurat:TRAiling:[VALue]   13  $FLOAT
{C DP DT PP PT}  [SOURce]:PULSe:TRANsition:CAConfigurat:TRAiling:[VALue]?  13  -> nr3
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:HIGH:[VALue]         14  $FLOAT
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:HIGH:[VALue]?        14  -> nr3
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:LOW:[VALue]          15  $FLOAT
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:LOW:[VALue]?         15  -> nr3
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:AMPLitude:[VALue]    16  $FLOAT
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:AMPLitude:[VALue]?   16  -> nr3
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:AMPLitude:AVAilable  17  $FT
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:AMPLitude:AVAilable? 17  -> char(FALSe TRUE)
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:OFFSet:[VALue]       18  $FLOAT
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:OFFSet:[VALue]?      18  -> nr3
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:OFFSet:AVAilable     19  $FT
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:OFFSet:AVAilable?    19  -> char(FALSe TRUE)
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:OFFSet:ENABle        20  $FT
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:OFFSet:ENABle?       20  -> char(FALSe TRUE)
{C}              [SOURce]:VOLTage:[LEVel]:[IMMediate]:SEMode:AVAilable     21  $FT
{C}              [SOURce]:VOLTage:[LEVel]:[IMMediate]:SEMode:AVAilable?    21  -> char(FALSe TRUE)
{C}              [SOURce]:VOLTage:[LEVel]:[IMMediate]:SEMode:[ENABle]      22  $FT
{C}              [SOURce]:VOLTage:[LEVel]:[IMMediate]:SEMode:[ENABle]?     22  -> char(FALSe TRUE)
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:CAConfigurat:LOW:[VALue]  23  $FLOAT
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:CAConfigurat:LOW:[VALue]? 23  -> nr3
{C DP DT PP PT}  [SOURce]:DCONtrol:STATe:[VALue]                           24  $OFFON
{C DP DT PP PT}  [SOURce]:DCONtrol:STATe:[VALue]?                          24  $FORCING -> char(OFF ON)
{C DP DT PP PT}  [SOURce]:DCONtrol:SENSitivity:[VALue]                     25  $FLOAT
{C DP DT PP PT}  [SOURce]:DCONtrol:SENSitivity:[VALue]?                    25  $LIMITS -> nr3
{C DP DT PP PT}  [SOURce]:DCONtrol:SOURce                                  26  char:uint(NAVailable EXTernal)
{C DP DT PP PT}  [SOURce]:DCONtrol:SOURce?                                 26  -> char(NAVailable EXTernal)
{C DP DT PP PT}  [SOURce]:DCONtrol:[DEViation]:[VALue]                     27  $FLOAT
{C DP DT PP PT}  [SOURce]:DCONtrol:[DEViation]:[VALue]?                    27  $LIMITS -> nr3
{C DP DT PP PT}  OUTPut:[STATe]:[VALue]                                    28  $OFFON
{C DP DT PP PT}  OUTPut:[STATe]:[VALue]?                                   28  $FORCING -> char(OFF ON)
{C DP DT PP PT}  OUTPut:CSTate:[VALue]                                     29  $OFFON
{C DP DT PP PT}  OUTPut:CSTate:[VALue]?                                    29  $FORCING -> char(OFF ON)
{C DP DT PP PT}  OUTPut:IMPedance:EXTernal:[VALue]                         30  $FLOAT
{C DP DT PP PT}  OUTPut:IMPedance:EXTernal:[VALue]?                        30  -> nr3
{C DP DT PP PT}  OUTPut:DIMPedance:EXTernal:[VALue]                        31  $FLOAT
{C DP DT PP PT}  OUTPut:DIMPedance:EXTernal:[VALue]?                       31  -> nr3
{C DP DT PP PT}  OUTPut:TCONfig                                            32  char:uint(VOLTage DIFFerential)
{C DP DT PP PT}  OUTPut:TCONfig?                                           32  -> char(VOLTage DIFFerential)
{C DP DT PP PT}  OUTPut:DISConnect:[MODE]:[VALue]                          33  char:uint(RELay VOLTage)
{C DP DT PP PT}  OUTPut:DISConnect:[MODE]:[VALue]?                         33  -> char(RELay VOLTage)
{C DP DT PP PT}  OUTPut:TVOLtage:[VALue]                                   34  $FLOAT
{C DP DT PP PT}  OUTPut:TVOLtage:[VALue]?                                  34  -> nr3
{C DP DT PP PT}  OUTPut:CAConfigurat:[MODE]:[VALue]                        35  char:uint(OFF D2 A2 D4 _B)
{C DP DT PP PT}  OUTPut:CAConfigurat:[MODE]:[VALue]?                       35  -> char(OFF D2 A2 D4 _B)
{C DP DT PP PT}  OUTPut:POLarity:[VALue]                                   36  char:uint(NORMal INVerted)
{C DP DT PP PT}  OUTPut:POLarity:[VALue]?                                  36  -> char(NORMal INVerted)
{C DP DT PP PT}  OUTPut:OPTic:[STATe]:[VALue]                              37  $OFFON
{C DP DT PP PT}  OUTPut:OPTic:[STATe]:[VALue]?                             37  $FORCING -> char(OFF ON)
{C DP DT PP PT}  OUTPut:OPTic:POWer:UNIT:[VALue]                           38  char:uint(WATT DBM)
{C DP DT PP PT}  OUTPut:OPTic:POWer:UNIT:[VALue]?                          38  -> char(WATT DBM)
{C DP DT PP PT}  OUTPut:OPTic:POWer:AVERage:[VALue]                        39  $DOUBLE
{C DP DT PP PT}  OUTPut:OPTic:POWer:AVERage:[VALue]?                       39  -> nr3
{C DP DT PP PT}  OUTPut:OPTic:POWer:MAMPlitude:[VALue]                     40  $DOUBLE
{C DP DT PP PT}  OUTPut:OPTic:POWer:MAMPlitude:[VALue]?                    40  -> nr3
{C DP DT PP PT}  OUTPut:OPTic:POWer:HIGH:[VALue]                           41  $DOUBLE
{C DP DT PP PT}  OUTPut:OPTic:POWer:HIGH:[VALue]?                          41  -> nr3
{C DP DT PP PT}  OUTPut:OPTic:POWer:LOW:[VALue]                            42  $DOUBLE
{C DP DT PP PT}  OUTPut:OPTic:POWer:LOW:[VALue]?                           42  -> nr3
{C DP DT PP PT}  OUTPut:OPTic:ERATio:[VALue]                               43  $DOUBLE
{C DP DT PP PT}  OUTPut:OPTic:ERATio:[VALue]?                              43  -> nr3
{C DP DT PP PT}  OUTPut:OPTic:ERATio:UNIT:[VALue]                          44  char:uint(NONE DB)
{C DP DT PP PT}  OUTPut:OPTic:ERATio:UNIT:[VALue]?                         44  -> char(NONE DB)
{C DP DT PP PT}  OUTPut:OPTic:METHod:[VALue]                               45  char:uint(AVER_ERAT AVER_MAMP HIGH_LOW)
{C DP DT PP PT}  OUTPut:OPTic:METHod:[VALue]?                              45  -> char(AVER_ERAT AVER_MAMP HIGH_LOW)
{C DP DT PP PT}  OUTPut:DELay:SWEep:[VALue]                                46  $FLOAT
{C DP DT PP PT}  OUTPut:DELay:SWEep:[VALue]?                               46  -> nr3
{C DP DT PP PT}  OUTPut:DELay:SWEep:MODe                                   47  char:uint(TCOMpensatio DCALibration)
{C DP DT PP PT}  OUTPut:DELay:SWEep:MODe?                                  47  -> char(TCOMpensatio DCALibration)
{C DP DT PP PT}  OUTPut:DELay:SWEep:PROM                                   48  char:uint(STORe RECall)
{C DP DT PP PT}  OUTPut:EATTenuator:[VALue]                                49  $FLOAT
{C DP DT PP PT}  OUTPut:EATTenuator:[VALue]?                               49  -> nr3
{C DP DT PP PT}  DIGital:[STIMulus]:SIGNal:FORMat:[VALue]                  50  char:uint(NRZ RZ R1)
{C DP DT PP PT}  DIGital:[STIMulus]:SIGNal:FORMat:[VALue]?                 50  -> char(NRZ RZ R1)
{C DP DT PP PT}  DIGital:[STIMulus]:SIGNal:SOURce:[VALue]                  51  char:uint(DATA ONES CLOCk)
{C DP DT PP PT}  DIGital:[STIMulus]:SIGNal:SOURce:[VALue]?                 51  -> char(DATA ONES CLOCk)
{C DP DT PP PT}  DIGital:[STIMulus]:SIGNal:MODE:[VALue]                    52  char:uint(PULSe CLOCk)
{C DP DT PP PT}  DIGital:[STIMulus]:SIGNal:MODE:[VALue]?                   52  -> char(PULSe CLOCk)
{C DP PP PT}     MUX:[VALue]                                               53  $FLOAT
{C DP DT PP PT}  MUX:[VALue]?                                              53  $LIMITS -> nr3
{C DP DT PP PT}  CALibration:CDELay:[VALue]                                54  $FLOAT
{C DP DT PP PT}  CALibration:CDELay:[VALue]?                               54  -> nr3
{C}              CALibration:ZDELay:[VALue]                                55  $FLOAT
{C}              CALibration:ZDELay:[VALue]?                               55  -> nr3
{C DP DT}        INPut:[STATe]:[VALue]                                     56  $OFFON
{C DP DT}        INPut:[STATe]:[VALue]?                                    56  $FORCING -> char(OFF ON)
{C DP DT}        INPut:TVOLtage:[VALue]                                    57  $FLOAT
{C DP DT}        INPut:TVOLtage:[VALue]?                                   57  -> nr3
{C DP DT}        INPut:OCOMpensatio:[VALue]                                58  $FLOAT
{C DP DT}        INPut:OCOMpensatio:[VALue]?                               58  -> nr3
{C}              INPut:OCOMpensatio:AVAilable                              59  $FT
{C}              INPut:OCOMpensatio:AVAilable?                             59  -> char(FALSe TRUE)
{C DP DT}        INPut:THReshold:[VALue]                                   60  $FLOAT
{C DP DT}        INPut:THReshold:[VALue]?                                  60  -> nr3
{C DP DT}        INPut:THReshold:AVAilable                                 61  $FT
{C DP DT}        INPut:THReshold:AVAilable?                                61  -> char(FALSe TRUE)
{C DP DT}        INPut:IMPedance:[INTernal]:[VALue]                        62  $FLOAT
{C DP DT}        INPut:IMPedance:[INTernal]:[VALue]?                       62  -> nr3
{C DP DT}        INPut:DIMPedance:[INTernal]:[VALue]                       63  $FLOAT
{C DP DT}        INPut:DIMPedance:[INTernal]:[VALue]?                      63  -> nr3
{C DP DT}        INPut:TCONfig                                             64  char:uint(VOLTage DIFFerential)
{C DP DT}        INPut:TCONfig?                                            64  -> char(VOLTage DIFFerential)
{C DP DT}        INPut:DISConnect:[MODE]:[VALue]                           65  char:uint(RELay VOLTage)
{C DP DT}        INPut:DISConnect:[MODE]:[VALue]?                          65  -> char(RELay VOLTage)
{C DP DT}        INPut:SERial:[VALue]                                      66  $FLOAT
{C DP DT}        INPut:SERial:[VALue]?                                     66  -> nr3
{C DP DT}        INPut:DELay:[VALue]                                       67  $FLOAT
{C DP DT}        INPut:DELay:[VALue]?                                      67  -> nr3
{C DP DT}        INPut:DELay:CYCLes:[VALue]                                68  $FLOAT
{C DP DT}        INPut:DELay:CYCLes:[VALue]?                               68  -> nr3
{C DP DT}        INPut:DELay:TIME:[VALue]                                  69  $FLOAT
{C DP DT}        INPut:DELay:TIME:[VALue]?                                 69  -> nr3
{C DP DT}        INPut:DELay:SSRequired                                    70  $FT
{C DP DT}        INPut:DELay:SSRequired?                                   70  -> char(FALSe TRUE)
{C DP DT}        INPut:DELay:SWEep:[VALue]                                 71  $FLOAT
{C DP DT}        INPut:DELay:SWEep:[VALue]?                                71  -> nr3
{C DP DT}        INPut:DELay:ACTual:[VALue]                                72  $FLOAT
{C DP DT}        INPut:DELay:ACTual:[VALue]?                               72  -> nr3
{C DP DT}        INPut:TYPE                                                73  char:uint(BALanced NORMal INVerted)
{C DP DT}        INPut:TYPE?                                               73  -> char(BALanced NORMal INVerted)
{C DP DT}        INPut:MODE                                                74  char:uint(DIFFerential SNORmal SCOMplement)
{C DP DT}        INPut:MODE?                                               74  -> char(DIFFerential SNORmal SCOMplement)
{C DP DT}        INPut:POLarity                                            75  char:uint(NORMal INVerted)
{C DP DT}        INPut:POLarity?                                           75  -> char(NORMal INVerted)
{C DP DT}        INPut:OPTic:[STATe]:[VALue]                               76  $OFFON
{C DP DT}        INPut:OPTic:[STATe]:[VALue]?                              76  $FORCING -> char(OFF ON)
{C DP DT}        INPut:OPTic:POWer:UNIT:[VALue]                            77  char:uint(WATT DBM)
{C DP DT}        INPut:OPTic:POWer:UNIT:[VALue]?                           77  -> char(WATT DBM)
{C DP DT}        INPut:OPTic:POWer:THReshold:[VALue]                       78  $DOUBLE
{C DP DT}        INPut:OPTic:POWer:THReshold:[VALue]?                      78  -> nr3
{C DP DT}        INPut:OPTic:WAVelength:[VALue]                            79  $FLOAT
{C DP DT}        INPut:OPTic:WAVelength:[VALue]?                           79  -> nr3
{C DP DT}        INPut:OPTic:MEASure:[VALue]                               80
{C DP DT}        INPut:OPTic:DLCalibratio:[VALue]                          81
{C DP DT}        INPut:SYNChronized:[VALue]                                82  char:uint(NYSYnced SUCCes REQuested FAILed NAVailable)
{C DP DT}        INPut:SYNChronized:[VALue]?                               82  -> char(NYSYnced SUCCes REQuested FAILed NAVailable)
{C DP DT}        INPut:SYNChronized:POFFset                                83  $FLOAT
{C DP DT}        INPut:SYNChronized:POFFset?                               83  -> nr3
{C DP DT}        SENSe:VOLTage:RANGe:[UPPer]                               84  $FLOAT
{C DP DT}        SENSe:VOLTage:RANGe:[UPPer]?                              84  -> nr3
{C DP DT}        INPut:DELay:SWEep:AVAilable                               85  $FT
{C DP DT}        INPut:DELay:SWEep:AVAilable?                              85  -> char(FALSe TRUE)
{C DP DT PP PT}  TRIGger:[SEQuence]:[LAYer]:[SOURce]                       86  char:uint(INT EXT10G EXT20G)
{C DP DT PP PT}  TRIGger:[SEQuence]:[LAYer]:[SOURce]?                      86  -> char(INT EXT10G EXT20G)
{C DP DT PP PT}  TRIGger:MODE                                              87  char:uint(OUT600M OUT2P5G)
{C DP DT PP PT}  TRIGger:MODE?                                             87  -> char(OUT600M OUT2P5G)
{C DP DT PP PT}  CALibration:[VOLTage]:OCFactor:[VALue]                    88  $FLOAT
{C DP DT PP PT}  CALibration:[VOLTage]:OCFactor:[VALue]?                   88  -> nr3
{C DP DT PP PT}  CALibration:[VOLTage]:ACFactor:[VALue]                    89  $FLOAT
{C DP DT PP PT}  CALibration:[VOLTage]:ACFactor:[VALue]?                   89  -> nr3
{C DP DT PP PT}  CALibration:[VOLTage]:HOLD:[VALue]                        90  char:uint(INDependent LOCKed)
{C DP DT PP PT}  CALibration:[VOLTage]:HOLD:[VALue]?                       90  -> char(INDependent LOCKed)
{C DP DT}        AOUT:[MONitor]:[VALue]                                    91  char:uint(DMEasurement CLOCk)
{C DP DT}        AOUT:[MONitor]:[VALue]?                                   91  -> char(DMEasurement CLOCk)
{C DP DT}        CLOCk:[SOURce]:VOLTage:[LEVel]:[IMMediate]:HIGH:[VALue]   92  $FLOAT
{C DP DT}        CLOCk:[SOURce]:VOLTage:[LEVel]:[IMMediate]:HIGH:[VALue]?  92  -> nr3
{C DP DT}        CLOCk:[SOURce]:VOLTage:[LEVel]:[IMMediate]:LOW:[VALue]    93  $FLOAT
{C DP DT}        CLOCk:[SOURce]:VOLTage:[LEVel]:[IMMediate]:LOW:[VALue]?   93  -> nr3
{C DP DT}        CLOCk:OUTPut:CSTate:[VALue]                               94  $OFFON
{C DP DT}        CLOCk:OUTPut:CSTate:[VALue]?                              94  $FORCING -> char(OFF ON)
{C DP DT}        CLOCk:OUTPut:[STATe]:[VALue]                              95  $OFFON
{C DP DT}        CLOCk:OUTPut:[STATe]:[VALue]?                             95  $FORCING -> char(OFF ON)
{C DP DT}        CLOCk:OUTPut:IMPedance:EXTernal:[VALue]                   96  $FLOAT
{C DP DT}        CLOCk:OUTPut:IMPedance:EXTernal:[VALue]?                  96  -> nr3
{C DP DT}        CLOCk:OUTPut:DIMPedance:EXTernal:[VALue]                  97  $FLOAT
{C DP DT}        CLOCk:OUTPut:DIMPedance:EXTernal:[VALue]?                 97  -> nr3
{C DP DT}        CLOCk:OUTPut:TCONfig                                      98  char:uint(VOLTage DIFFerential)
{C DP DT}        CLOCk:OUTPut:TCONfig?                                     98  -> char(VOLTage DIFFerential)
{C DP DT}        CLOCk:OUTPut:TVOLtage:[VALue]                             99  $FLOAT
{C DP DT}        CLOCk:OUTPut:TVOLtage:[VALue]?                            99  -> nr3
{C DP DT}        CLOCk:CALibration:[VOLTage]:OCFactor:[VALue]             100  $FLOAT
{C DP DT}        CLOCk:CALibration:[VOLTage]:OCFactor:[VALue]?            100  -> nr3
{C DP DT}        CLOCk:CALibration:[VOLTage]:ACFactor:[VALue]             101  $FLOAT
{C DP DT}        CLOCk:CALibration:[VOLTage]:ACFactor:[VALue]?            101  -> nr3
{C DP DT}        CLOCk:CALibration:[VOLTage]:HOLD:[VALue]                 102  char:uint(INDependent LOCKed)
{C DP DT}        CLOCk:CALibration:[VOLTage]:HOLD:[VALue]?                102  -> char(INDependent LOCKed)
{C DP DT}        CLOCk:[SOURce]:PULSe:DELay:SWEep:[VALue]                 103  $FLOAT
{C DP DT}        CLOCk:[SOURce]:PULSe:DELay:SWEep:[VALue]?                103  -> nr3
{C DP DT}        CLOCk:[SOURce]:PULSe:DELay:SWEep:AVAilable               104  $FT
{C DP DT}        CLOCk:[SOURce]:PULSe:DELay:SWEep:AVAilable?              104  -> char(FALSe TRUE)

# Attributes: the set takes an expression, the query answers the attribute text.
{C DP DT PP PT}  [SOURce]:PULSe:DELay:ATTRibute                           105  $EXPR
{C DP DT PP PT}  [SOURce]:PULSe:DELay:ATTRibute?                          105  -> $TEXT
{C DP DT PP PT}  [SOURce]:PULSe:DELay:CYCLes:ATTRibute                    106  $EXPR
{C DP DT PP PT}  [SOURce]:PULSe:DELay:CYCLes:ATTRibute?                   106  -> $TEXT
{C DP DT PP PT}  [SOURce]:PULSe:DELay:TIME:ATTRibute                      107  $EXPR
{C DP DT PP PT}  [SOURce]:PULSe:DELay:TIME:ATTRibute?                     107  -> $TEXT
{C DP DT PP PT}  [SOURce]:PULSe:DELay:SWEep:ATTRibute                     109  $EXPR
{C DP DT PP PT}  [SOURce]:PULSe:DELay:SWEep:ATTRibute?                    109  -> $TEXT
{C DP DT PP PT}  [SOURce]:PULSe:WIDTh:ATTRibute                           111  $EXPR
{C DP DT PP PT}  [SOURce]:PULSe:WIDTh:ATTRibute?                          111  -> $TEXT
{C DP DT PP PT}  [SOURce]:PULSe:DCYCle:ATTRibute                          112  $EXPR
{C DP DT PP PT}  [SOURce]:PULSe:DCYCle:ATTRibute?                         112  -> $TEXT
{C DP DT PP PT}  [SOURce]:PULSe:HOLD:ATTRibute                            113  $EXPR
{C DP DT PP PT}  [SOURce]:PULSe:HOLD:ATTRibute?                           113  -> $TEXT
{C DP DT PP PT}  [SOURce]:PULSe:CROSsing:ATTRibute                        114  $EXPR
{C DP DT PP PT}  [SOURce]:PULSe:CROSsing:ATTRibute?                       114  -> $TEXT
{C DP DT PP PT}  [SOURce]:PULSe:TRANsition:[LEADing]:ATTRibute            115  $EXPR
{C DP DT PP PT}  [SOURce]:PULSe:TRANsition:[LEADing]:ATTRibute?           115  -> $TEXT
{C DP DT PP PT}  [SOURce]:PULSe:TRANsition:TRAiling:ATTRibute             116  $EXPR
{C DP DT PP PT}  [SOURce]:PULSe:TRANsition:TRAiling:ATTRibute?            116  -> $TEXT
{C DP DT PP PT}  [SOURce]:PULSe:TRANsition:CAConfigurat:[LEADing]:ATTRibute  117  $EXPR
{C DP DT PP PT}  [SOURce]:PULSe:TRANsition:CAConfigurat:[LEADing]:ATTRibute? 117  -> $TEXT
{C DP DT PP PT}  [SOURce]:PULSe:TRANsition:CAConfigurat:TRAiling:ATTRibute   118  $EXPR
{C DP DT PP PT}  [SOURce]:PULSe:TRANsition:CAConfigurat:TRAiling:ATTRibute?  118  -> $TEXT
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:HIGH:ATTRibute      119  $EXPR
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:HIGH:ATTRibute?     119  -> $TEXT
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:LOW:ATTRibute       120  $EXPR
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:LOW:ATTRibute?      120  -> $TEXT
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:AMPLitude:ATTRibute   121  $EXPR
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:AMPLitude:ATTRibute?  121  -> $TEXT
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:OFFSet:ATTRibute    123  $EXPR
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:OFFSet:ATTRibute?   123  -> $TEXT
{C}              [SOURce]:VOLTage:[LEVel]:[IMMediate]:SEMode:ATTRibute    127  $EXPR
{C}              [SOURce]:VOLTage:[LEVel]:[IMMediate]:SEMode:ATTRibute?   127  -> $TEXT
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:CAConfigurat:LOW:ATTRibute  128  $EXPR
{C DP DT PP PT}  [SOURce]:VOLTage:[LEVel]:[IMMediate]:CAConfigurat:LOW:ATTRibute? 128  -> $TEXT
{C DP DT PP PT}  [SOURce]:DCONtrol:STATe:ATTRibute                        129  $EXPR
{C DP DT PP PT}  [SOURce]:DCONtrol:STATe:ATTRibute?                       129  -> $TEXT
{C DP DT PP PT}  [SOURce]:DCONtrol:SENSitivity:ATTRibute                  130  $EXPR
{C DP DT PP PT}  [SOURce]:DCONtrol:SENSitivity:ATTRibute?                 130  -> $TEXT
{C DP DT PP PT}  [SOURce]:DCONtrol:[DEViation]:ATTRibute                  132  $EXPR
{C DP DT PP PT}  [SOURce]:DCONtrol:[DEViation]:ATTRibute?                 132  -> $TEXT
{C DP DT PP PT}  OUTPut:[STATe]:ATTRibute                                 133  $EXPR
{C DP DT PP PT}  OUTPut:[STATe]:ATTRibute?                                133  -> $TEXT
{C DP DT PP PT}  OUTPut:CSTate:ATTRibute                                  134  $EXPR
{C DP DT PP PT}  OUTPut:CSTate:ATTRibute?                                 134  -> $TEXT
{C DP DT PP PT}  OUTPut:IMPedance:EXTernal:ATTRibute                      135  $EXPR
{C DP DT PP PT}  OUTPut:IMPedance:EXTernal:ATTRibute?                     135  -> $TEXT
{C DP DT PP PT}  OUTPut:DIMPedance:EXTernal:ATTRibute                     136  $EXPR
{C DP DT PP PT}  OUTPut:DIMPedance:EXTernal:ATTRibute?                    136  -> $TEXT
{C DP DT PP PT}  OUTPut:TVOLtage:ATTRibute                                139  $EXPR
{C DP DT PP PT}  OUTPut:TVOLtage:ATTRibute?                               139  -> $TEXT
{C DP DT PP PT}  OUTPut:CAConfigurat:[MODE]:ATTRibute                     140  $EXPR
{C DP DT PP PT}  OUTPut:CAConfigurat:[MODE]:ATTRibute?                    140  -> $TEXT
{C DP DT PP PT}  OUTPut:POLarity:ATTRibute                                141  $EXPR
{C DP DT PP PT}  OUTPut:POLarity:ATTRibute?                               141  -> $TEXT
{C DP DT PP PT}  OUTPut:OPTic:[STATe]:ATTRibute                           142  $EXPR
{C DP DT PP PT}  OUTPut:OPTic:[STATe]:ATTRibute?                          142  -> $TEXT
{C DP DT PP PT}  OUTPut:OPTic:POWer:AVERage:ATTRibute                     144  $EXPR
{C DP DT PP PT}  OUTPut:OPTic:POWer:AVERage:ATTRibute?                    144  -> $TEXT
{C DP DT PP PT}  OUTPut:OPTic:POWer:MAMPlitude:ATTRibute                  145  $EXPR
{C DP DT PP PT}  OUTPut:OPTic:POWer:MAMPlitude:ATTRibute?                 145  -> $TEXT
{C DP DT PP PT}  OUTPut:OPTic:POWer:HIGH:ATTRibute                        146  $EXPR
{C DP DT PP PT}  OUTPut:OPTic:POWer:HIGH:ATTRibute?                       146  -> $TEXT
{C DP DT PP PT}  OUTPut:OPTic:POWer:LOW:ATTRibute                         147  $EXPR
{C DP DT PP PT}  OUTPut:OPTic:POWer:LOW:ATTRibute?                        147  -> $TEXT
{C DP DT PP PT}  OUTPut:OPTic:ERATio:ATTRibute                            148  $EXPR
{C DP DT PP PT}  OUTPut:OPTic:ERATio:ATTRibute?                           148  -> $TEXT
{C DP DT PP PT}  OUTPut:DELay:SWEep:ATTRibute                             151  $EXPR
{C DP DT PP PT}  OUTPut:DELay:SWEep:ATTRibute?                            151  -> $TEXT
{C DP DT PP PT}  OUTPut:EATTenuator:ATTRibute                             154  $EXPR
{C DP DT PP PT}  OUTPut:EATTenuator:ATTRibute?                            154  -> $TEXT
{C DP DT PP PT}  DIGital:[STIMulus]:SIGNal:FORMat:ATTRibute               155  $EXPR
{C DP DT PP PT}  DIGital:[STIMulus]:SIGNal:FORMat:ATTRibute?              155  -> $TEXT
{C DP DT PP PT}  DIGital:[STIMulus]:SIGNal:SOURce:ATTRibute               156  $EXPR
{C DP DT PP PT}  DIGital:[STIMulus]:SIGNal:SOURce:ATTRibute?              156  -> $TEXT
{C DP DT PP PT}  DIGital:[STIMulus]:SIGNal:MODE:ATTRibute                 157  $EXPR
{C DP DT PP PT}  DIGital:[STIMulus]:SIGNal:MODE:ATTRibute?                157  -> $TEXT
{C DP PP PT}     MUX:ATTRibute                                            158  $EXPR
{C DP PP PT}     MUX:ATTRibute?                                           158  -> $TEXT
{C DP DT PP PT}  CALibration:CDELay:ATTRibute                             159  $EXPR
{C DP DT PP PT}  CALibration:CDELay:ATTRibute?                            159  -> $TEXT
{C}              CALibration:ZDELay:ATTRibute                             160  $EXPR
{C}              CALibration:ZDELay:ATTRibute?                            160  -> $TEXT
{C DP DT}        INPut:[STATe]:ATTRibute                                  161  $EXPR
{C DP DT}        INPut:[STATe]:ATTRibute?                                 161  -> $TEXT
{C DP DT}        INPut:TVOLtage:ATTRibute                                 162  $EXPR
{C DP DT}        INPut:TVOLtage:ATTRibute?                                162  -> $TEXT
{C DP DT}        INPut:OCOMpensatio:ATTRibute                             163  $EXPR
{C DP DT}        INPut:OCOMpensatio:ATTRibute?                            163  -> $TEXT
{C DP DT}        INPut:THReshold:ATTRibute                                165  $EXPR
{C DP DT}        INPut:THReshold:ATTRibute?                               165  -> $TEXT
{C DP DT}        INPut:IMPedance:[INTernal]:ATTRibute                     167  $EXPR
{C DP DT}        INPut:IMPedance:[INTernal]:ATTRibute?                    167  -> $TEXT
{C DP DT}        INPut:DIMPedance:[INTernal]:ATTRibute                    168  $EXPR
{C DP DT}        INPut:DIMPedance:[INTernal]:ATTRibute?                   168  -> $TEXT
{C DP DT}        INPut:SERial:ATTRibute                                   171  $EXPR
{C DP DT}        INPut:SERial:ATTRibute?                                  171  -> $TEXT
{C DP DT}        INPut:DELay:ATTRibute                                    172  $EXPR
{C DP DT}        INPut:DELay:ATTRibute?                                   172  -> $TEXT
{C DP DT}        INPut:DELay:CYCLes:ATTRibute                             173  $EXPR
{C DP DT}        INPut:DELay:CYCLes:ATTRibute?                            173  -> $TEXT
{C DP DT}        INPut:DELay:TIME:ATTRibute                               174  $EXPR
{C DP DT}        INPut:DELay:TIME:ATTRibute?                              174  -> $TEXT
{C DP DT}        INPut:DELay:SWEep:ATTRibute                              176  $EXPR
{C DP DT}        INPut:DELay:SWEep:ATTRibute?                             176  -> $TEXT
{C DP DT}        INPut:DELay:ACTual:ATTRibute                             177  $EXPR
{C DP DT}        INPut:DELay:ACTual:ATTRibute?                            177  -> $TEXT
{C DP DT}        INPut:OPTic:[STATe]:ATTRibute                            181  $EXPR
{C DP DT}        INPut:OPTic:[STATe]:ATTRibute?                           181  -> $TEXT
{C DP DT}        INPut:OPTic:POWer:THReshold:ATTRibute                    183  $EXPR
{C DP DT}        INPut:OPTic:POWer:THReshold:ATTRibute?                   183  -> $TEXT
{C DP DT}        INPut:OPTic:WAVelength:ATTRibute                         184  $EXPR
{C DP DT}        INPut:OPTic:WAVelength:ATTRibute?                        184  -> $TEXT
{C DP DT}        SENSe:VOLTage:RANGe:ATTRibute                            189  $EXPR
{C DP DT}        SENSe:VOLTage:RANGe:ATTRibute?                           189  -> $TEXT
{C DP DT PP PT}  CALibration:[VOLTage]:OCFactor:ATTRibute                 193  $EXPR
{C DP DT PP PT}  CALibration:[VOLTage]:OCFactor:ATTRibute?                193  -> $TEXT
{C DP DT PP PT}  CALibration:[VOLTage]:ACFactor:ATTRibute                 194  $EXPR
{C DP DT PP PT}  CALibration:[VOLTage]:ACFactor:ATTRibute?                194  -> $TEXT
{C DP DT PP PT}  CALibration:[VOLTage]:HOLD:ATTRibute                     195  $EXPR
{C DP DT PP PT}  CALibration:[VOLTage]:HOLD:ATTRibute?                    195  -> $TEXT
{C DP DT}        CLOCk:[SOURce]:VOLTage:[LEVel]:[IMMediate]:HIGH:ATTRibute 197  $EXPR
{C DP DT}        CLOCk:[SOURce]:VOLTage:[LEVel]:[IMMediate]:HIGH:ATTRibute? 197 -> $TEXT
{C DP DT}        CLOCk:[SOURce]:VOLTage:[LEVel]:[IMMediate]:LOW:ATTRibute  198  $EXPR
{C DP DT}        CLOCk:[SOURce]:VOLTage:[LEVel]:[IMMediate]:LOW:ATTRibute? 198  -> $TEXT
{C DP DT}        CLOCk:OUTPut:IMPedance:EXTernal:ATTRibute                201  $EXPR
{C DP DT}        CLOCk:OUTPut:IMPedance:EXTernal:ATTRibute?               201  -> $TEXT
{C DP DT}        CLOCk:OUTPut:DIMPedance:EXTernal:ATTRibute               202  $EXPR
{C DP DT}        CLOCk:OUTPut:DIMPedance:EXTernal:ATTRibute?              202  -> $TEXT
{C DP DT}        CLOCk:OUTPut:TVOLtage:ATTRibute                          204  $EXPR
{C DP DT}        CLOCk:OUTPut:TVOLtage:ATTRibute?                         204  -> $TEXT
{C DP DT}        CLOCk:CALibration:[VOLTage]:OCFactor:ATTRibute           205  $EXPR
{C DP DT}        CLOCk:CALibration:[VOLTage]:OCFactor:ATTRibute?          205  -> $TEXT
{C DP DT}        CLOCk:CALibration:[VOLTage]:ACFactor:ATTRibute           206  $EXPR
{C DP DT}        CLOCk:CALibration:[VOLTage]:ACFactor:ATTRibute?          206  -> $TEXT
{C DP DT}        CLOCk:CALibration:[VOLTage]:HOLD:ATTRibute               207  $EXPR
{C DP DT}        CLOCk:CALibration:[VOLTage]:HOLD:ATTRibute?              207  -> $TEXT
{C DP DT}        CLOCk:[SOURce]:PULSe:DELay:SWEep:ATTRibute               208  $EXPR
{C DP DT}        CLOCk:[SOURce]:PULSe:DELay:SWEep:ATTRibute?              208  -> $TEXT


# ---------------------------------------------------------------------------------------------
# Op 1 to 4: port scheme management, connections and error counts, outside the parameter set.

SGENeral:INFormation:PCLasses?                      1 212  -> $TEXT
SGENeral:PDATa<n>:APPend                            1 263  $STRING, $UINT|omit, $STRING|omit, $SPECIES|omit
SGENeral:PDATa<n>:DELete                            1 255
SGENeral:PDATa<n>:LIST?                             1 213  -> $TEXT
SGENeral:PDATa<n>:NUMBer?                           1 214  -> nr1
SGENeral:PDATa<n>:NAME?                             1 215  -> quoted
SGENeral:PDATa<n>:REName                            1 218  $STRING
SGENeral:PDATa<n>:UIDentifier                       1 219  $UINT
SGENeral:PDATa<n>:UIDentifier?                      1 216  -> nr1
SGENeral:PDATa<n>:MIDentifier?                      1 218  $UINT -> nr1
SGENeral:PDATa<n>:TYPE?                             1 219  -> quoted
SGENeral:PDATa<n>:SPECies?                          1 220  -> char(ELECtrical OPTical)
SGENeral:PDATa<n>:ATYPes?                           1 221  -> $TEXT
SGENeral:PDATa<n>:FETCh:[ECOunt]?                   1 222  char:uint(PSUM)|$EXPR|omit -> $TEXT
SGENeral:PDATa<n>:FETCh:ERRor:[ANY]?                1 223  -> char(FALSe TRUE)
SGENeral:PDATa<n>:ECOunt:[RESet]                    1 261  $EXPR|omit
SGENeral:PDATa<n>:TERMinal<n>:APPend                1 246  $STRING|omit, $UINT|omit
SGENeral:PDATa<n>:TERMinal<n>:DELete                1 247
SGENeral:PDATa<n>:TERMinal<n>:MOVE                  1 249  $INT
SGENeral:PDATa<n>:TERMinal<n>:LIST?                 1 227  -> $TEXT
SGENeral:PDATa<n>:TERMinal<n>:NUMBer?               1 228  -> nr1
SGENeral:PDATa<n>:TERMinal<n>:NAME?                 1 229  -> quoted
SGENeral:PDATa<n>:TERMinal<n>:UIDentifier?          1 230  -> nr1
SGENeral:PDATa<n>:TERMinal<n>:MIDentifier?          1 231  $UINT -> nr1
SGENeral:PDATa<n>:TERMinal<n>:TYPE?                 1 232  -> quoted
SGENeral:PDATa<n>:TERMinal<n>:MTYPe?                1 233  -> quoted
SGENeral:PDATa<n>:TERMinal<n>:FETCh:[ECOunt]?       1 224  -> $TEXT
SGENeral:PDATa<n>:TERMinal<n>:FETCh:ERRor:[ANY]?    1 225  -> char(FALSe TRUE)
SGENeral:CONNect:PDATa<n>:TERMinal<n>:[TO]          1 254  $EXPR
SGENeral:CONNect:PDATa<n>:TERMinal<n>:[TO]?         1 234  char:uint(ALL)|omit -> $TEXT
SGENeral:CONNect:PDATa<n>:TERMinal<n>:TRY?          1 235  $EXPR -> char(FALSe TRUE)
SGENeral:CONNect:PDATa<n>:TRY?                      1 236  $EXPR -> char(FALSe TRUE)
SGENeral:CONNect:PDATa<n>:REMove                    1 248
MEASurement:PDATa<n>:TERMinal<n>:INVolved?          1 217  -> nr1
# The error recorder of every analyzer input.
SGENeral:GLOBal:CONFigure:[ECOunt]                  1 256  $ERRRATE|omit
SGENeral:GLOBal:CONFigure:[ECOunt]?                 1 226  -> $TEXT
SGENeral:GLOBal:CONFigure:CAPTure                   1 257
SGENeral:GLOBal:CONFigure:ECAPture                  1 258  $UINT|omit, $ERRRATE|omit
SGENeral:GLOBal:CONFigure:CCAPture                  1 259  $ERRRATE|omit
SGENeral:GLOBal:CONFigure:WAVeplot                  1 260  $EXPR, $FLOAT, $FLOAT, $INT, $INT, $INT, \
                                                           char:uint(HITHreshold LOTHreshold)|omit

SGENeral:PPULse<n>:APPend                           2 263  $STRING, $UINT|omit, $STRING|omit, $SPECIES|omit
SGENeral:PPULse<n>:DELete                           2 255
SGENeral:PPULse<n>:LIST?                            2 213  -> $TEXT
SGENeral:PPULse<n>:NUMBer?                          2 214  -> nr1
SGENeral:PPULse<n>:NAME?                            2 215  -> quoted
SGENeral:PPULse<n>:REName                           2 218  $STRING
SGENeral:PPULse<n>:UIDentifier                      2 219  $UINT
SGENeral:PPULse<n>:UIDentifier?                     2 216  -> nr1
SGENeral:PPULse<n>:MIDentifier?                     2 218  $UINT -> nr1
SGENeral:PPULse<n>:TYPE?                            2 219  -> quoted
SGENeral:PPULse<n>:SPECies?                         2 220  -> char(ELECtrical OPTical)
SGENeral:PPULse<n>:ATYPes?                          2 221  -> $TEXT
SGENeral:PPULse<n>:TERMinal<n>:APPend               2 246  $STRING|omit, $UINT|omit
SGENeral:PPULse<n>:TERMinal<n>:DELete               2 247
SGENeral:PPULse<n>:TERMinal<n>:MOVE                 2 249  $INT
SGENeral:PPULse<n>:TERMinal<n>:LIST?                2 227  -> $TEXT
SGENeral:PPULse<n>:TERMinal<n>:NUMBer?              2 228  -> nr1
SGENeral:PPULse<n>:TERMinal<n>:NAME?                2 229  -> quoted
SGENeral:PPULse<n>:TERMinal<n>:UIDentifier?         2 230  -> nr1
SGENeral:PPULse<n>:TERMinal<n>:MIDentifier?         2 231  $UINT -> nr1
SGENeral:PPULse<n>:TERMinal<n>:TYPE?                2 232  -> quoted
SGENeral:CONNect:PPULse<n>:TERMinal<n>:[TO]         2 254  $EXPR
SGENeral:CONNect:PPULse<n>:TERMinal<n>:[TO]?        2 234  char:uint(ALL)|omit -> $TEXT
SGENeral:CONNect:PPULse<n>:TERMinal<n>:TRY?         2 235  $EXPR -> char(FALSe TRUE)
SGENeral:CONNect:PPULse<n>:TRY?                     2 236  $EXPR -> char(FALSe TRUE)
SGENeral:CONNect:PPULse<n>:REMove                   2 248
MEASurement:PPULse<n>:TERMinal<n>:INVolved?         2 217  -> nr1

SGENeral:PDATa<n>:TERMinal<n>:REName                3 211  $STRING
SGENeral:PDATa<n>:TERMinal<n>:UIDentifier           3 214  $UINT
SGENeral:CONNect:PDATa<n>:TERMinal<n>:REMove        3 212
MEASurement:PDATa<n>:TERMinal<n>:INVolved           3 215  $UINT

SGENeral:PPULse<n>:TERMinal<n>:REName               4 211  $STRING
SGENeral:PPULse<n>:TERMinal<n>:UIDentifier          4 214  $UINT
SGENeral:CONNect:PPULse<n>:TERMinal<n>:REMove       4 212
MEASurement:PPULse<n>:TERMinal<n>:INVolved          4 215  $UINT


# ---------------------------------------------------------------------------------------------
# Op 7: store and recall of settings.

MMEMory:SETTing:LOAD                                7   1  $STRING|omit, char:uint(YDELay NDELay ODELay)|omit
MMEMory:SETTing:NAME?                               7   1  -> quoted
MMEMory:SETTing:SAVE                                7   2  $STRING|omit
MMEMory:SETTing:TOUChed?                            7   2  -> char(FALSe TRUE)
MMEMory:SETTing:NEW                                 7   3
MMEMory:SETTing:DELete                              7   4  $STRING
MMEMory:SETTing:REName                              7   5  $STRING, $STRING


# ---------------------------------------------------------------------------------------------
# Op 10: sequences; op 11: synchronization (third number 1 on the six synchronization
# parameters); op 12: sequencer measurement.

SGENeral:GLOBal:SEQuence:[VALue]                   10   0  $EXPR
SGENeral:GLOBal:SEQuence:[VALue]?                  10   0  -> $TEXT
SGENeral:GLOBal:SEQuence:LLEVel?                   10   1  -> nr1
SGENeral:GLOBal:SEQuence:FORCe                     10   2  char:uint(SOFT HARD)|omit
SGENeral:GLOBal:SEQuence:SLISt?                    10   3  $UINT, char:uint(COMPare CAPTure ERRor EXPected GENerated), \
                                                           $UINT, $UINT -> $TEXT
SGENeral:GLOBal:SEQuence:EVENts                    10   4  $EXPR
SGENeral:GLOBal:SEQuence:EVENts?                   10   4  -> $TEXT
SGENeral:GLOBal:SEQuence:PCONtrol                  10   5  $INT
SGENeral:GLOBal:SEQuence:PCONtrol?                 10   5  -> nr1
SGENeral:GLOBal:SEQuence:SSEGments                 10  13  $OFFON
SGENeral:GLOBal:SEQuence:SSEGments?                10  13  -> char(OFF ON)
SGENeral:PDATa<n>:SSEGments                        10  13  $OFFON
SGENeral:PDATa<n>:SSEGments?                       10  13  -> char(OFF ON)
SGENeral:PDATa<n>:DMUX:STAGe<n>:[VALue]            10  10  $UINT
SGENeral:PDATa<n>:DMUX:STAGe<n>:[VALue]?           10  10  -> $TEXT
SGENeral:PDATa<n>:DMUX:STAGe<n>:OUTputs:[VALue]    10  11  $UINT
SGENeral:PDATa<n>:DMUX:STAGe<n>:OUTputs:[VALue]?   10  11  -> $TEXT
SGENeral:GLOBal:SYNChronizat:REWire                10   7  $OFFON
SGENeral:GLOBal:SYNChronizat:REWire?               10   7  -> char(OFF ON)
SGENeral:GLOBal:SYNChronizat:RMODe                 10   8  char:uint(AUTOmatic TROundtrip TDETection)
SGENeral:GLOBal:SYNChronizat:RMODe?                10   8  -> char(AUTOmatic TROundtrip TDETection)
SGENeral:GLOBal:SYNChronizat:RCHeck                10   9  $OFFON
SGENeral:GLOBal:SYNChronizat:RCHeck?               10   9  -> char(OFF ON)
DIAGnosis:CGRoup<n>:MODule<n>:CONNector<n>:SEQuence 10  6  $STRING

define SMODE = BSYNchroniza DALignment FBSYnchroniz
SGENeral:GLOBal:SYNChronizat:BERThreshold          11   0  mask=1 $FLOAT
SGENeral:GLOBal:SYNChronizat:BERThreshold?         11   0  mask=1 -> nr3
SGENeral:GLOBal:SYNChronizat:SMODe                 11   1  mask=1 char:uint($SMODE)
SGENeral:GLOBal:SYNChronizat:SMODe?                11   1  mask=1 -> char($SMODE)
SGENeral:GLOBal:SYNChronizat:APAlignment           11   2  mask=1 $FT
SGENeral:GLOBal:SYNChronizat:APAlignment?          11   2  mask=1 -> char(FALSe TRUE)
SGENeral:GLOBal:SYNChronizat:PACCuracy             11   3  mask=1 $FLOAT
SGENeral:GLOBal:SYNChronizat:PACCuracy?            11   3  mask=1 -> nr3
SGENeral:GLOBal:SYNChronizat:APSelect              11   4  mask=1 $FT
SGENeral:GLOBal:SYNChronizat:APSelect?             11   4  mask=1 -> char(FALSe TRUE)
SGENeral:GLOBal:SYNChronizat:AVAilable?            11   5  -> char(FALSe TRUE)
SGENeral:GLOBal:SYNChronizat:USED?                 11   6  mask=1 -> char(FALSe TRUE)
SGENeral:GLOBal:SYNChronizat:[VALue]?              11   7  -> char(FALSe TRUE)
SGENeral:GLOBal:SYNChronizat:ALISt?                11   8  -> $TEXT

MEASurement:PARameters                             12   0  $EXPR
MEASurement:TRIGger                                12   1
MEASurement:ENABle                                 12   2  $OFFON
MEASurement:ENABle?                                12   0  -> char(OFF ON)


# ---------------------------------------------------------------------------------------------
# Op 15: deskew measurements and the global calibration.

[CGRoup<n>]:MODule<n>:CONNector<n>:CALibration:ZDELay:MEASure  15  0
[CGRoup<n>]:MODule<n>:CONNector<n>:CALibration:CDELay:MEASure  15  1
SGENeral:GLOBal:CALibration:RCDelay:[VALue]        15   2  $FLOAT
SGENeral:GLOBal:CALibration:RCDelay:[VALue]?       15   0  -> nr3
SGENeral:GLOBal:CALibration:RCDelay:ATTRibute      15   3  $EXPR
SGENeral:GLOBal:CALibration:RCDelay:ATTRibute?     15   1  -> $TEXT
SGENeral:GLOBal:CALibration:RCHannel               15   4  char:uint(TRIGger)|$EXPR
SGENeral:GLOBal:CALibration:RCHannel?              15   2  -> $TEXT
SGENeral:GLOBal:CALibration:PUSe                   15   5  char:uint(OFF ON PASSive)
SGENeral:GLOBal:CALibration:PUSe?                  15   3  -> char(OFF ON PASSive)
SGENeral:GLOBal:CALibration:PATTenuation:[VALue]   15   6  $FLOAT
SGENeral:GLOBal:CALibration:PATTenuation:[VALue]?  15   4  -> nr3
SGENeral:GLOBal:CALibration:PATTenuation:ATTRibute 15   7  $EXPR
SGENeral:GLOBal:CALibration:PATTenuation:ATTRibute? 15  5  -> $TEXT
SGENeral:GLOBal:CALibration:PDELay:[VALue]         15   8  $FLOAT
SGENeral:GLOBal:CALibration:PDELay:[VALue]?        15   6  -> nr3
SGENeral:GLOBal:CALibration:PDELay:ATTRibute       15   9  $EXPR
SGENeral:GLOBal:CALibration:PDELay:ATTRibute?      15   7  -> $TEXT
SGENeral:GLOBal:CALibration:SELF:[VALue]           15  10  char:uint(DELay ALL), $UINT|omit
SGENeral:GLOBal:CALibration:SELF:AVAilable?        15   9  -> char(FALSe TRUE)
DIAGnosis:WAVeplot?                                15   8  -> $TEXT


# ---------------------------------------------------------------------------------------------
# Op 18 to 22: diagnosis, global, by logical address, of registers, modules and connectors.

DIAGnosis:IODRivers                                18   0  char:uint(SYNChronous ASYNchronous), $OFFON|omit, $DOUBLE|omit
DIAGnosis:IODRivers?                               18   0  char:uint(IOMode TOUT IOLDelay)|omit -> $TEXT
DIAGnosis:BOOT                                     18   2
DIAGnosis:LLADdresses?                             18   2  -> $TEXT
DIAGnosis:VXI                                      18   3  $STRING

define LADD = DIAGnosis:LADDress<n>
$LADD:COMPlex                                      19   0  $UINT, $STRING, $UINT|omit
$LADD:COMPlex?                                     19   0  $UINT, char:uint(HEX BIN)|omit, $UINT|omit -> hex|defblock
$LADD:RCOMplex                                     19   1  $UINT, $STRING
$LADD:RCOMplex?                                    19   1  $UINT, char:uint(HEX BIN)|omit -> hex|defblock
$LADD:BRead                                        19   3  $STRING, $UINT, $UINT, $UINT, $UINT, $UINT|omit
$LADD:BRead?                                       19   3  $UINT, $UINT, $UINT, $UINT, $UINT|omit, char:uint(HEX BIN)|omit -> hex|defblock
$LADD:BWRite:[FILE]                                19   4  $STRING
$LADD:BWRite:DIRect                                19   5  block:block, $UINT, $UINT, $UINT, $UINT, $UINT

$LADD:LREGister<n>                                 20   0  $UINT
$LADD:LREGister<n>?                                20   0  -> nr1
$LADD:REGister<n>:[DUMMy]                          20   1  $INT
$LADD:REGister<n>:[DUMMy]?                         20   1  -> nr1
$LADD:REGister<n>:FLoat                            20   2  $FLOAT
$LADD:REGister<n>:FLoat?                           20   2  -> nr3
$LADD:REGister<n>:UNSigned?                        20   4  -> nr1
$LADD:SREGister<n>:[DUMMy]?                        20   5  -> nr1
$LADD:SREGister<n>:FLoat?                          20   6  -> nr3
$LADD:SREGister<n>:UNSigned?                       20   7  -> nr1
$LADD:SREQuest:[DUMMy]?                            20   8  $UINT -> nr1
$LADD:SREQuest:FLoat?                              20   9  $UINT -> nr3
$LADD:SREQuest:UNSigned?                           20  10  $UINT -> nr1
$LADD:SRRequest:[DUMMy]?                           20  11  $UINT -> nr1
$LADD:SRRequest:FLoat?                             20  12  $UINT -> nr3
$LADD:SRRequest:UNSigned?                          20  13  $UINT -> nr1

define DMOD = DIAGnosis:CGRoup<n>:MODule<n>
$DMOD:IBTerminatio                                 21   0  $OFFON
$DMOD:IBTerminatio?                                21   0  -> char(OFF ON)
$DMOD:CTABle                                       21   1  $UINT|$STRING, $EXPR
$DMOD:CTABle?                                      21   1  $UINT|$STRING -> $TEXT
$DMOD:DAC                                          21   2  $UINT, $UINT, $UINT|omit
$DMOD:DAC?                                         21   2  $UINT, $UINT|omit -> nr1
$DMOD:DACCess:DAC                                  21   3  $UINT, $UINT
$DMOD:DACCess:DAC?                                 21   3  $UINT -> nr1, nr1
$DMOD:ADC?                                         21   5  $UINT, $UINT|omit -> nr3
$DMOD:DACCess:ADC?                                 21   6  $UINT -> nr3
$DMOD:CBURn                                        21   5
$DMOD:ACALibration                                 21   6
$DMOD:UCPVav                                       21   7

define DCONN = $DMOD:CONNector<n>
$DCONN:ADELay<n>                                   22   0  $FLOAT
$DCONN:ADELay<n>?                                  22   0  -> nr3
$DCONN:CTABle                                      22   2  $UINT|$STRING, $EXPR
$DCONN:CTABle?                                     22   2  $UINT|$STRING -> $TEXT
$DCONN:CDELay<n>                                   22   3  $UINT
$DCONN:CDELay<n>?                                  22   3  -> nr1
$DCONN:DELay<n>                                    22   5  $FLOAT
$DCONN:DELay<n>?                                   22   5  -> nr3
$DCONN:DMODe                                       22   7  $UINT
$DCONN:DMODe?                                      22   7  -> nr1
$DCONN:MDELay                                      22   8  $UINT
$DCONN:MDELay?                                     22   8  -> nr1
$DCONN:INPut:HTHReshold:[VALue]                    22   9  $FLOAT
$DCONN:INPut:HTHReshold:[VALue]?                   22   9  -> nr3
$DCONN:INPut:THResholds                            22  10  $UINT, $UINT
$DCONN:INPut:THResholds?                           22  10  -> nr1, nr1
$DCONN:INPut:TMParameters                          22  11  $FLOAT, $FLOAT, $FLOAT
$DCONN:INPut:TMParameters?                         22  11  -> nr3, nr3, nr3
$DCONN:DAC                                         22  12  $UINT, $UINT
$DCONN:DAC?                                        22  12  $UINT -> nr1
$DCONN:MDESkew:CDELay                              22  13  $FLOAT
$DCONN:MDESkew:CDELay?                             22  13  -> nr3
$DCONN:ACALibration:[VALue]                        22  15  char:uint(LEVel DELay TEMPerature OLEVel)
$DCONN:AHDelay<n>?                                 22  15  -> nr3
$DCONN:CALibration:MODE                            22  16  $UINT
$DCONN:CHDelay<n>?                                 22  17  -> nr1
$DCONN:INPut:HTHReshold:MEASure?                   22  19  -> nr3
$DCONN:INPut:LTHReshold:MEASure?                   22  20  -> nr3
$DCONN:MEASure?                                    22  21  -> nr3
$DCONN:HIGH:MEASure?                               22  22  -> nr3
$DCONN:LOW:MEASure?                                22  23  -> nr3
$DCONN:CURVe?                                      22  24  char:uint(HDELay ADELay) -> $TEXT
$DCONN:ADC?                                        22  25  $UINT -> nr3


# ---------------------------------------------------------------------------------------------
# Op 28: configuration. Set and query sub codes are numbered apart.

# The system configuration: clock groups, modules and connectors.
CONFiguratio:STYPes?                                         28   1  -> $TEXT
CONFiguratio:CGRoups<n>:[VALue]?                             28   2  -> nr1
CONFiguratio:CGRoups<n>:MODules<n>:[VALue]?                  28   3  -> nr1
CONFiguratio:CGRoups<n>:MODules<n>:CONNectors<n>:[VALue]?    28   4  -> nr1
CONFiguratio:CGRoups<n>:MODules<n>:CONNectors<n>:TYPE?       28   5  -> $TEXT
CONFiguratio:CGRoups<n>:MODules<n>:CONNectors<n>:USED?       28   6  -> nr1
CONFiguratio:MNAMes?                                         28   7  -> $TEXT
CONFiguratio:MINFormation?                                   28   8  $STRING -> $TEXT
CONFiguratio:MRESources?                                     28   9  $STRING -> $TEXT
CONFiguratio:RINFormation?                                   28  10  $STRING, $STRING -> $TEXT
CONFiguratio:MIDentity?                                      28  11  $STRING -> $TEXT
CONFiguratio:MCONnectors?                                    28  12  $STRING -> $TEXT
[CGRoup<n>]:CINFormation?                                    28  36  $DS|omit -> $TEXT
[CGRoup<n>]:MODule<n>:TYPE?                                  28  28  -> quoted
[CGRoup<n>]:MODule<n>:SLOT?                                  28  29  -> nr1
[CGRoup<n>]:MODule<n>:FRAMe?                                 28  30  -> nr1
[CGRoup<n>]:MODule<n>:NAME?                                  28  31  -> quoted
[CGRoup<n>]:MODule<n>:CNAMes?                                28  32  -> $TEXT
[CGRoup<n>]:MODule<n>:CINFormation?                          28  34  $DS|omit -> $TEXT
[CGRoup<n>]:MODule<n>:UCASe                                  28  11  char:uint(FREE MUX DMUX)
[CGRoup<n>]:MODule<n>:UCASe?                                 28  35  -> char(FREE MUX DMUX)
[CGRoup<n>]:MODule<n>:CONNector<n>:CINFormation?             28  33  $DS|omit -> $TEXT
[CGRoup<n>]:MODule<n>:CONNector<n>:TYPE?                     28  37  -> $TEXT
[CGRoup<n>]:MODule<n>:CONNector<n>:NAME?                     28  38  -> quoted
[CGRoup<n>]:MODule<n>:CONNector<n>:PROPerties?               28  39  -> $TEXT
[CGRoup<n>]:MODule<n>:CONNector<n>:TNAMe?                    28  40  -> $TEXT
[CGRoup<n>]:MODule<n>:CONNector<n>:SPECies:STATe             28  84  $SPECIES
[CGRoup<n>]:MODule<n>:CONNector<n>:SPECies:STATe?            28  41  -> char(ELECtrical OPTical)
[CGRoup<n>]:MODule<n>:CONNector<n>:SPECies:[VALue]?          28  42  -> quoted
SYSTem:CINFormation                                          28   5  $DS, $STRING
SYSTem:CINFormation?                                         28  52  $DS|omit -> $TEXT

# Module data read straight from the firmware. The module's error counts answer a group for
# each pin of the module (its name, compared bits, errors, errors on zeros, errors on ones). A
# connector's sweep streams answer the pin's name, the stream's state, then one record for each
# point: its delay and/or threshold, the four counts and the point's flag.
define MEASCONN = MEASurement:CGRoup<n>:MODule<n>:CONNector<n>
define COUNTS = nr3, nr3, nr3, nr3
define STREAM = quoted, nr1
MEASurement:CGRoup<n>:MODule<n>:FETCh:ECOunt?                28  13  -> repeat(quoted, $COUNTS)
$MEASCONN:FETCh:OTIMing?                                     28  14  -> $STREAM, repeat(nr3, $COUNTS, nr1)
$MEASCONN:FETCh:EDIagram?                                    28  15  -> $STREAM, repeat(nr3, nr3, $COUNTS, nr1)
$MEASCONN:FETCh:OLEVel?                                      28  16  -> $STREAM, repeat(nr3, $COUNTS, nr1)
$MEASCONN:FETCh:SJITter:MEMory:ERRor:[DATa]?                 28  17  $UINT -> $TEXT
$MEASCONN:FETCh:SJITter:MEMory:ERRor:LENGth?                 28  18  -> nr1
$MEASCONN:DTHReshold?                                        28  19  -> $TEXT

# Self tests, the message queue and the system switches.
SYSTem:TEST:MODule:[VALue]                                   28   1  $TESTARGS
SYSTem:TEST:MODule:SREVisions                                28   2  $TESTARGS
SYSTem:TEST:GLOBal                                           28   3  $TESTARGS
SYSTem:PON:[STATus]                                          28   4  $TESTARGS
SYSTem:MQUeue:[READ]?                                        28  50  -> $TEXT
SYSTem:MQUeue:LENGth?                                        28  51  -> nr1
SYSTem:CHECks                                                28   8  $OFFON
SYSTem:CHECks?                                               28  49  -> char(OFF ON)
SGENeral:GLOBal:OPRogramming                                 28   6  $FT
SGENeral:GLOBal:OPRogramming?                                28  53  -> char(FALSe TRUE)
SGENeral:GLOBal:FREQuency:CHECk                              28  10  $OFFON
SGENeral:GLOBal:FREQuency:CHECk?                             28  54  -> char(OFF ON)
SGENeral:GLOBal:INITiate:CONTinuous                          28  86  $OFFON
SGENeral:GLOBal:INITiate:CONTinuous?                         28  55  -> char(OFF ON)
SGENeral:GLOBal:PLL:STATe?                                   28  56  -> char(LOCKed LUNLocked UUNLocked BUNLocked UNKNown UCDR UDATa)
SGENeral:GLOBal:SYSTem:STATe?                                28  57  -> char(DY1Wqwsertya PROGram DY2Wqwsertya RUNNing HALTed FINished SABorted SYNChronizin)
SGENeral:GLOBal:FETCh:ERRor:[ANY]?                           28  58  -> nr1
SGENeral:GLOBal:SYSTem:CAPability:PRBSequence:RANGe?         28  59  char:uint(HPRBs MPRBs), $UINT|omit -> $TEXT

# Profiles, the settings database self test and the pin-run listing.
CONFiguratio:[SYSTem]:PROFile:[VALue]                        28  89  $STRING, $EXPR
CONFiguratio:[SYSTem]:PROFile:[VALue]?                       28  22  $STRING -> $TEXT
CONFiguratio:[SYSTem]:PROFile:LIST?                          28  23  -> $TEXT
CONFiguratio:[SYSTem]:PROFile:REMove                         28  90  $STRING
CONFiguratio:CSETting:PROFile:EXPRession                     28   9  $EXPR
CONFiguratio:CSETting:PROFile:EXPRession?                    28  24  -> $TEXT
CONFiguratio:HHTest?                                         28  20  char:uint(T1 T2 T3 T4 T5 T6 T7 T8 T9 T10 T11 T12 T13 T14 T15), \
                                                                     $UINT, $STRING, $STRING, $STRING -> $TEXT
CONFiguratio:PPN?                                            28  21  char:uint(STARt NEXT)|omit -> $TEXT

# Mass memory.
MMEMory:LIST?                                                28  25  $STRING|omit -> $TEXT
MMEMory:INFormation?                                         28  26  $STRING|omit -> $TEXT
MMEMory:SEGMent:GET?                                         28  27  $STRING, $STRING|omit -> $TEXT
MMEMory:SEGMent:LOAD                                         28  87  $STRING|$EXPR, $UINT|$STRING|omit, $STRING|omit
MMEMory:SEGMent:SAVE                                         28  88  $STRING, $STRING|omit, $STRING|omit

# Firmware properties by name: property, signal and, for the sets, the value.
DIAGnosis:PROPerty:INTeger                                   28  78  $STRING, $STRING|omit, $INT|omit
DIAGnosis:PROPerty:INTeger?                                  28  43  $STRING, $STRING|omit -> nr1
DIAGnosis:PROPerty:UNSigned                                  28  79  $STRING, $STRING|omit, $UINT|omit
DIAGnosis:PROPerty:UNSigned?                                 28  44  $STRING, $STRING|omit -> nr1
DIAGnosis:PROPerty:FLOat                                     28  80  $STRING, $STRING|omit, $FLOAT|omit
DIAGnosis:PROPerty:FLOat?                                    28  45  $STRING, $STRING|omit -> nr3
DIAGnosis:PROPerty:DOUBle                                    28  81  $STRING, $STRING|omit, $DOUBLE|omit
DIAGnosis:PROPerty:DOUBle?                                   28  46  $STRING, $STRING|omit -> nr3
DIAGnosis:PROPerty:STRing                                    28  82  $STRING, $STRING|omit, $STRING|omit
DIAGnosis:PROPerty:STRing?                                   28  47  $STRING, $STRING|omit -> quoted
DIAGnosis:PROPerty:TABLe                                     28  83  $STRING, $STRING|omit, $EXPR|omit
DIAGnosis:PROPerty:TABLe?                                    28  48  $STRING, $STRING|omit -> $TEXT

# The system properties: value set (12 to 46), value query (62 to 96), attribute set (48 to 76)
# and attribute query (98 to 132).
define GLOBAL  = SGENeral:GLOBal
define ARM     = SGENeral:GLOBal:ARM:[SEQuence]:[LAYer]
define TRIG    = SGENeral:GLOBal:TRIGger:[SEQuence]:[LAYer]
define TRIGOUT = [CGRoup<n>]:[SOURce]:TRIGger
define PROBE   = DIAGnosis:CGRoup<n>:PROBe
# The trigger output's source in the firmware's order: the sequencer, the clock generator
# (a repetitive trigger), off.
define TRIGMODE = SEQuence CGENerator DISable
$GLOBAL:PERiod:[VALue]                                       28  12  $DOUBLE
$GLOBAL:PERiod:[VALue]?                                      28  62  -> nr3
$GLOBAL:PERiod:ATTRibute                                     28  48  $EXPR
$GLOBAL:PERiod:ATTRibute?                                    28  98  -> $TEXT
$GLOBAL:FREQuency:[VALue]                                    28  13  $DOUBLE
$GLOBAL:FREQuency:[VALue]?                                   28  63  -> nr3
$GLOBAL:FREQuency:ATTRibute                                  28  49  $EXPR
$GLOBAL:FREQuency:ATTRibute?                                 28  99  -> $TEXT
$GLOBAL:MUX:[VALue]                                          28  14  $UINT
$GLOBAL:MUX:[VALue]?                                         28  64  $LIMITS -> nr1
$GLOBAL:MUX:ATTRibute                                        28  50  $EXPR
$GLOBAL:MUX:ATTRibute?                                       28 100  -> $TEXT
$GLOBAL:DOFFset:[VALue]                                      28  15  $FLOAT
$GLOBAL:DOFFset:[VALue]?                                     28  65  -> nr3
$GLOBAL:DOFFset:ATTRibute                                    28  51  $EXPR
$GLOBAL:DOFFset:ATTRibute?                                   28 101  -> $TEXT
$GLOBAL:CONNectors                                           28  16  $OFFON
$GLOBAL:CONNectors?                                          28  66  -> char(OFF ON)
$GLOBAL:SRMode:[VALue]                                       28  17  $OFFON
$GLOBAL:SRMode:[VALue]?                                      28  67  -> char(OFF ON)
[CGRoup<n>]:MCLock:SOURce:[VALue]                            28  18  $UINT
[CGRoup<n>]:MCLock:SOURce:[VALue]?                           28  68  -> nr1
[CGRoup<n>]:MCLock:SOURce:ATTRibute                          28  54  $EXPR
[CGRoup<n>]:MCLock:SOURce:ATTRibute?                         28 104  -> $TEXT
$ARM:[SOURce]:[VALue]                                        28  19  char:uint(IMMediate GATed STARt STOP)
$ARM:[SOURce]:[VALue]?                                       28  69  -> char(IMMediate GATed STARt STOP)
$ARM:[SOURce]:ATTRibute                                      28  55  $EXPR
$ARM:[SOURce]:ATTRibute?                                     28 105  -> $TEXT
$ARM:[SOURce]:LIST?                                          28  60  -> $TEXT
$ARM:SENSe:[VALue]                                           28  20  char:uint(POSitive NEGative)
$ARM:SENSe:[VALue]?                                          28  70  -> char(POSitive NEGative)
$ARM:SENSe:ATTRibute                                         28  56  $EXPR
$ARM:SENSe:ATTRibute?                                        28 106  -> $TEXT
$ARM:THReshold:[VALue]                                       28  21  $FLOAT
$ARM:THReshold:[VALue]?                                      28  71  -> nr3
$ARM:THReshold:ATTRibute                                     28  57  $EXPR
$ARM:THReshold:ATTRibute?                                    28 107  -> $TEXT
$ARM:TVOLtage:[VALue]                                        28  22  $FLOAT
$ARM:TVOLtage:[VALue]?                                       28  72  -> nr3
$ARM:TVOLtage:ATTRibute                                      28  58  $EXPR
$ARM:TVOLtage:ATTRibute?                                     28 108  -> $TEXT
define CLKGEN = INT10 VXI10 EXT1 EXT2 EXT5 EXT10 EXTernal DUMMY1 DUMMY2 DUMMY3 DUMMY4 DUMMY5 \
                DUMMY6 DUMMY7 EXTDirect CDR
$TRIG:[SOURce]:[VALue]                                       28  23  char:uint($CLKGEN)
$TRIG:[SOURce]:[VALue]?                                      28  73  -> char($CLKGEN)
$TRIG:[SOURce]:ATTRibute                                     28  59  $EXPR
$TRIG:[SOURce]:ATTRibute?                                    28 109  -> $TEXT
$TRIG:[SOURce]:CDR:[VALue]                                   28  24  $STRING
$TRIG:[SOURce]:CDR:[VALue]?                                  28  74  -> $TEXT
$TRIG:[SOURce]:CDR:ATTRibute                                 28  60  $EXPR
$TRIG:[SOURce]:CDR:ATTRibute?                                28 110  -> $TEXT
$TRIG:[SOURce]:CDRList:[VALue]?                              28  61  -> $TEXT
$TRIG:TVOLtage:[VALue]                                       28  25  $FLOAT
$TRIG:TVOLtage:[VALue]?                                      28  75  -> nr3
$TRIG:TVOLtage:ATTRibute                                     28  61  $EXPR
$TRIG:TVOLtage:ATTRibute?                                    28 111  -> $TEXT
$TRIG:RCLock:DETect                                          28  26  char:uint(ONCE)
$TRIG:CLOCk:MEASurement:[VALue]                              28  27  char:uint(ONCE)
$TRIG:CLOCk:MEASurement:DIRect                               28  28  char:uint(ONCE)
$TRIG:CLOCk:MULTiplier:[VALue]                               28  29  $UINT
$TRIG:CLOCk:MULTiplier:[VALue]?                              28  79  -> nr1
$TRIG:CLOCk:MULTiplier:ATTRibute                             28  65  $EXPR
$TRIG:CLOCk:MULTiplier:ATTRibute?                            28 115  -> $TEXT
$TRIG:CLOCk:[VALue]?                                         28  80  -> nr3
$TRIG:CLOCk:ATTRibute                                        28  66  $EXPR
$TRIG:CLOCk:ATTRibute?                                       28 116  -> $TEXT
$TRIG:CLOCk:LAST:[VALue]                                     28  31  $DOUBLE
$TRIG:CLOCk:LAST:[VALue]?                                    28  81  -> nr3
$TRIG:CLOCk:LAST:ATTRibute                                   28  67  $EXPR
$TRIG:CLOCk:LAST:ATTRibute?                                  28 117  -> $TEXT
$TRIG:CLOCk:DIVider:[VALue]                                  28  46  $UINT
$TRIG:CLOCk:DIVider:[VALue]?                                 28  96  -> nr1
$TRIG:CLOCk:DIVider:ATTRibute                                28  76  $EXPR
$TRIG:CLOCk:DIVider:ATTRibute?                               28 132  -> $TEXT
$TRIGOUT:DELay:[VALue]                                       28  32  $FLOAT
$TRIGOUT:DELay:[VALue]?                                      28  82  -> nr3
$TRIGOUT:DELay:ATTRibute                                     28  68  $EXPR
$TRIGOUT:DELay:ATTRibute?                                    28 118  -> $TEXT
$TRIGOUT:MUX:[VALue]                                         28  33  $FLOAT
$TRIGOUT:MUX:[VALue]?                                        28  83  char:uint(HLIMit LLIMit)|omit -> nr3
$TRIGOUT:MUX:ATTRibute                                       28  69  $EXPR
$TRIGOUT:MUX:ATTRibute?                                      28 119  -> $TEXT
$TRIGOUT:VOLTage:[LEVel]:[IMMediate]:[HIGH]:[VALue]          28  34  $FLOAT
$TRIGOUT:VOLTage:[LEVel]:[IMMediate]:[HIGH]:[VALue]?         28  84  -> nr3
$TRIGOUT:VOLTage:[LEVel]:[IMMediate]:[HIGH]:ATTRibute        28  70  $EXPR
$TRIGOUT:VOLTage:[LEVel]:[IMMediate]:[HIGH]:ATTRibute?       28 120  -> $TEXT
$TRIGOUT:VOLTage:[LEVel]:[IMMediate]:LOW:[VALue]             28  35  $FLOAT
$TRIGOUT:VOLTage:[LEVel]:[IMMediate]:LOW:[VALue]?            28  85  -> nr3
$TRIGOUT:VOLTage:[LEVel]:[IMMediate]:LOW:ATTRibute           28  71  $EXPR
$TRIGOUT:VOLTage:[LEVel]:[IMMediate]:LOW:ATTRibute?          28 121  -> $TEXT
$TRIGOUT:TVOLtage:[VALue]                                    28  36  $FLOAT
$TRIGOUT:TVOLtage:[VALue]?                                   28  86  -> nr3
$TRIGOUT:TVOLtage:ATTRibute                                  28  72  $EXPR
$TRIGOUT:TVOLtage:ATTRibute?                                 28 122  -> $TEXT
$TRIGOUT:IMPedance:[EXTernal]:[VALue]                        28  37  $FLOAT
$TRIGOUT:IMPedance:[EXTernal]:[VALue]?                       28  87  -> nr3
$TRIGOUT:IMPedance:[EXTernal]:ATTRibute                      28  73  $EXPR
$TRIGOUT:IMPedance:[EXTernal]:ATTRibute?                     28 123  -> $TEXT
$TRIGOUT:MODE:[VALue]                                        28  38  char:uint($TRIGMODE)
$TRIGOUT:MODE:[VALue]?                                       28  88  -> char($TRIGMODE)
$TRIGOUT:MODE:ATTRibute                                      28  74  $EXPR
$TRIGOUT:MODE:ATTRibute?                                     28 124  -> $TEXT
$TRIGOUT:OUTPut:[STATe]:[VALue]                              28  39  $OFFON
$TRIGOUT:OUTPut:[STATe]:[VALue]?                             28  89  $FORCING -> char(OFF ON)
$PROBE:THReshold                                             28  40  $FLOAT
$PROBE:THReshold?                                            28  90  -> nr3
$PROBE:TVOLtage                                              28  41  $FLOAT
$PROBE:TVOLtage?                                             28  91  -> nr3
$PROBE:STATe                                                 28  42  $OFFON
$PROBE:STATe?                                                28  92  -> char(OFF ON)
$PROBE:COMParator                                            28  43  $UINT
$PROBE:COMParator?                                           28  93  -> nr1
$PROBE:MEASure                                               28  44  $FLOAT
$PROBE:MEASure?                                              28  94  -> nr3
DIAGnosis:CGRoup<n>:ARM:COMParator                           28  45  $UINT
DIAGnosis:CGRoup<n>:ARM:COMParator?                          28  95  -> nr1


# ---------------------------------------------------------------------------------------------
# Op 31: the application itself and the sets of the segment editor; op 34: the queries of the
# segment editor; op 37: error queue and client lock; op 40: client handle and update flag.

IDN?                                                         31   1  -> unchanged
OPC?                                                         31   2  -> nr1
DFLag?                                                       31   3  -> quoted
SYSTem:[RESource]?                                           31   4  -> unchanged

define SEGMENT = EDIT:SEGMent<n>
$SEGMENT:CLOSe                                               31   1
$SEGMENT:SAVE                                                31   2  $STRING|omit
$SEGMENT:PATTern:DATA                                        31   3  $CORNERS, block:block
$SEGMENT:PATTern:CODing                                      31   4  $STRING
$SEGMENT:PARAmeter:[VALue]                                   31   5  $STRING, $EXPR
$SEGMENT:TYPE                                                31   6  $STYPE
$SEGMENT:PARAmeter:REMove                                    31   7  $STRING
$SEGMENT:PATTern:MODify:COPY                                 31   8  $CORNERS
$SEGMENT:PATTern:MODify:PASTe                                31   9  $UINT, $UINT, $NR|omit
$SEGMENT:PATTern:MODify:FILL                                 31  10  $CORNERS, $UINT
$SEGMENT:PATTern:MODify:INVert                               31  11  $CORNERS
$SEGMENT:PATTern:MODify:MIRRor                               31  12  $CORNERS, $VT
$SEGMENT:PATTern:MODify:INSert                               31  13  $UINT, $VT, char:uint(BEFore AFTer), $UINT
$SEGMENT:PATTern:MODify:DELete                               31  14  $UINT, $VT, $UINT, $NR|omit
$SEGMENT:DELete                                              31  15  $STRING
$SEGMENT:PATTern:MODify:CONVert                              31  16  $STRING, $STRING
$SEGMENT:PATTern:MODify:SERialize                            31  17  $NR|omit
$SEGMENT:PATTern:MODify:DESerialize                          31  18  $UINT, $UINT|omit

$SEGMENT:OPEN?                                               34   1  $STRING, char:uint(LOAD)|omit -> nr1
$SEGMENT:PATTern:DATA?                                       34   2  $CORNERS, char:uint(HEX BIN)|omit -> hex|defblock
$SEGMENT:PATTern:CODing?                                     34   3  -> quoted
$SEGMENT:PATTern:LENGth?                                     34   4  -> nr1
$SEGMENT:PATTern:WIDTh?                                      34   5  -> nr1
$SEGMENT:PARAmeter:LENGth?                                   34   6  -> nr1
$SEGMENT:TYPE?                                               34   7  -> char(PRBS PRWS MEMory SFI5)
$SEGMENT:PARAmeter:[VALue]?                                  34   8  $STRING -> $TEXT
$SEGMENT:PARAmeter:LIST?                                     34   9  -> $TEXT
$SEGMENT:PATTern:MODify:COPY?                                34  10
$SEGMENT:EXISts?                                             34  11  $STRING -> char(TRUE FALSe)
$SEGMENT:CREate?                                             34  12  $STRING, $STYPE -> nr1
$SEGMENT:PATTern:CLIPboard:[FULL]?                           34  13  -> char(TRUE FALSe)
$SEGMENT:PATTern:CLIPboard:CODing?                           34  14  -> quoted
$SEGMENT:PATTern:CLIPboard:LENGth?                           34  15  -> nr1
$SEGMENT:PATTern:CLIPboard:WIDTh?                            34  16  -> nr1
$SEGMENT:RPATh?                                              34  17  $STRING|omit -> $TEXT
$SEGMENT:PATTern:[ERRor]:PREVious?                           34  18  $INT, $INT, $NR|omit -> nr1, nr1
$SEGMENT:PATTern:[ERRor]:NEXT?                               34  19  $INT, $INT, $NR|omit -> nr1, nr1
$SEGMENT:PATTern:[ERRor]:FIRSt?                              34  20  $NR|omit -> nr1, nr1
$SEGMENT:PATTern:FIND:PREVious?                              34  21  $INT, $INT, $STRING, $VT, $NR|omit -> nr1, nr1
$SEGMENT:PATTern:FIND:NEXT?                                  34  22  $INT, $INT, $STRING, $VT, $NR|omit -> nr1, nr1
$SEGMENT:PATTern:FIND:FIRSt?                                 34  23  $STRING, $VT, $NR|omit -> nr1, nr1

SYSTem:ERRor?                                                37   0  -> nr1, quoted
SYSTem:CLIent:LOCK                                           37   1
SYSTem:CLIent:UNLock                                         37   2
SYSTem:CLIent:BLOCk                                          37   3
SYSTem:CLIent:[HANDle]?                                      40   1  -> quoted
SYSTem:UPDate?                                               40   2  -> $TEXT
