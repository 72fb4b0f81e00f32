# meascommands.cmd - command language of the measurement manager, below the handle MEAS
#
# The op code names the measurement kind (0 GENeric, 1 OTIMing, 2 EYE, 3 FEMask, 4 BERate,
# 5 OLEVel, 6 SJITter), the sub code the command within it. mask=1 marks the commands whose
# kind suffix must name a measurement of the client. Keywords longer than 12 characters are
# written cut to 12, as the parser keeps them (SYNChronizin).

define UINT    = num:uint
define FLOAT   = num:float
define DOUBLE  = num:double
define CSTRING = char:string
define UPORTS  = char:uint(ELECtrical OPTical ALL)
define ABLE    = char:uint(DISable ENABle)
define TRTYPE  = char:uint(TIME UINTerval)
# analyzer system, then optionally the generator system, the delayed system and the delay
define SYSTEMS = $CSTRING, $CSTRING|omit, $CSTRING|omit, $FLOAT|omit
define QUANTITY = char:uint(SECond TIME UINTerval VOLT WATT DBM RLINear RDB BERate FREQuency PLINear PDB)
define SPECIES = char(ELECtrical OPTical)

root G  0 GENeric<n>
root OT 1 OTIMing<n>
root EY 2 EYE<n>
root FE 3 FEMask<n>
root BE 4 BERate<n>
root OL 5 OLEVel<n>
root SJ 6 SJITter<n>

# GENeric and SYSTem
{G} PDATa<n>:INVolved                        0 mask=1 $UINT
{G} PDATa<n>:INVolved?                       1 mask=1 -> nr1
{G} PDATa<n>:TERMinal<n>:INVolved            2 mask=1 $UINT
{G} PDATa<n>:TERMinal<n>:INVolved?           3 mask=1 -> nr1
{G} PPULse<n>:INVolved                       4 mask=1 $UINT
{G} PPULse<n>:INVolved?                      5 mask=1 -> nr1
{G} PPULse<n>:TERMinal<n>:INVolved           6 mask=1 $UINT
{G} PPULse<n>:TERMinal<n>:INVolved?          7 mask=1 -> nr1
{G} DSYStem                                  8 mask=1 $CSTRING, $FLOAT
{G} DSYStem?                                 9 mask=1 -> unchanged, nr3
{G} ABORt                                   10 mask=1
{G} CLOSe                                   11 mask=1
{G} GO                                      12 mask=1 char:uint(NOSTartstop)|omit
{G} PREPare                                 13 mask=1
{G} PDATa<n>:LIST:REFResh                   14 mask=1
{G} PPULse<n>:LIST:REFResh                  15 mask=1
SYSTem:ERRor?                             0 16 -> nr1, quoted
{G} OPC?                                    17 mask=1 char:uint(BLOCk NBLock)|omit -> nr1
{G} PROGress?                               18 mask=1 -> nr3
{G} CAPability?                             19 str:string -> unchanged
{G} RESolution?                             20 $QUANTITY -> nr3
{G} PASSed?                                 21 mask=1 -> nr1
{G} STATe?                                  22 mask=1 -> char(PROGram RUNNing FINished ABORted ERRor SYNChronizin HALTed)
{G} PERiod?                                 23 mask=1 -> nr3
{G} PDATa<n>:LIST:LENGth?                   24 mask=1 -> nr1
{G} PDATa<n>:LIST:[NAMEs]?                  25 mask=1 -> unchanged
{G} PDATa<n>:LIST:VALid?                    26 mask=1 -> nr1
{G} PDATa<n>:TYPE?                          27 mask=1 -> quoted
{G} PDATa<n>:SPECies?                       28 mask=1 -> $SPECIES
{G} PDATa<n>:TERMinal<n>:NUMBer?            29 mask=1 -> nr1
{G} PDATa<n>:TERMinal<n>:LIST:[NAMEs]?      30 mask=1 -> unchanged
{G} PDATa<n>:TERMinal<n>:DATA:AVAilable?    31 mask=1 -> nr1
{G} PPULse<n>:LIST:LENGth?                  33 mask=1 -> nr1
{G} PPULse<n>:LIST:[NAMEs]?                 34 mask=1 -> unchanged
{G} PPULse<n>:LIST:VALid?                   35 mask=1 -> nr1
{G} PPULse<n>:TYPE?                         36 mask=1 -> quoted
{G} PPULse<n>:SPECies?                      37 mask=1 -> $SPECIES
{G} PPULse<n>:TERMinal<n>:NUMBer?           38 mask=1 -> nr1
{G} PPULse<n>:TERMinal<n>:LIST:[NAMEs]?     39 mask=1 -> unchanged
{G} PPULse<n>:TERMinal<n>:DATA:AVAilable?   40 mask=1 -> nr1

# Parameters shared by several kinds: UPORts, MCBits, MERRor
{OT EY FE BE OL SJ} UPORts                   0 mask=1 $UPORTS
{OT EY FE BE OL SJ} UPORts?                  1 mask=1 -> char(ELECtrical OPTical ALL)
{OT EY FE OL} PARameter:MCBits               2 mask=1 $DOUBLE
{OT EY FE OL} PARameter:MCBits?              3 mask=1 -> nr3
{OT EY FE OL} PARameter:MERRor:[VALue]       4 mask=1 $DOUBLE
{OT EY FE OL} PARameter:MERRor:[VALue]?      5 mask=1 -> nr3

# OTIMing
{OT} PARameter:TRESolution:[VALue]           6 mask=1 $DOUBLE
{OT} PARameter:TRESolution:[VALue]?          7 mask=1 -> nr3
{OT} PARameter:TRESolution:TYPE              8 mask=1 $TRTYPE
{OT} PARameter:TRESolution:TYPE?             9 mask=1 -> char(TIME UINTerval)
{OT} PARameter:TRESolution:STEP:FIXed       10 mask=1 $UINT
{OT} PARameter:TRESolution:STEP:FIXed?      11 mask=1 -> nr1
{OT} PARameter:MERRor:MODE                  12 mask=1 $ABLE
{OT} PARameter:MERRor:MODE?                 13 mask=1 -> char(DISable ENABle)
{OT} PDATa<n>:CLOCk                         14 mask=1 $UINT, $UINT
{OT} PDATa<n>:CLOCk?                        15 mask=1 -> nr1, nr1
{OT} CREate?                                16 $SYSTEMS -> nr1
{OT} CAPability?                            17 -> unchanged
{OT} PARameter:TABSolute?                   18 mask=1 -> nr1
{OT} PDATa<n>:TERMinal<n>:FETC:DATA?        19 mask=1 $UINT -> unchanged
{OT} PDATa<n>:TERMinal<n>:MTPossible?       20 mask=1 -> nr1

# EYE
{EY} PARameter:MERRor:MODE                   6 mask=1 $ABLE
{EY} PARameter:MERRor:MODE?                  7 mask=1 -> char(DISable ENABle)
{EY} PARameter:TRESolution:[VALue]           8 mask=1 $DOUBLE
{EY} PARameter:TRESolution:[VALue]?          9 mask=1 -> nr3
{EY} PARameter:TRESolution:TYPE             10 mask=1 $TRTYPE
{EY} PARameter:TRESolution:TYPE?            11 mask=1 -> char(TIME UINTerval)
{EY} PARameter:TRESolution:STEP:FIXed       12 mask=1 $UINT
{EY} PARameter:TRESolution:STEP:FIXed?      13 mask=1 -> nr1
{EY} PARameter:THReshold:RESolution:[VALue]  14 mask=1 $DOUBLE
{EY} PARameter:THReshold:RESolution:[VALue]? 15 mask=1 -> nr3
{EY} PARameter:THReshold:RANGe:HIGH         16 mask=1 $DOUBLE
{EY} PARameter:THReshold:RANGe:HIGH?        17 mask=1 -> nr3
{EY} PARameter:THReshold:RANGe:LOW          18 mask=1 $DOUBLE
{EY} PARameter:THReshold:RANGe:LOW?         19 mask=1 -> nr3
{EY} CREate?                                20 $SYSTEMS -> nr1
{EY} CAPability?                            21 -> unchanged
{EY} PARameter:TABSolute?                   22 mask=1 -> nr1
{EY} PDATa<n>:TERMinal<n>:FETC:DATA?        23 mask=1 $UINT -> unchanged
{EY} PDATa<n>:TERMinal<n>:MTPossible?       24 mask=1 -> nr1

# FEMask
{FE} PARameter:MERRor:MODE                   6 mask=1 $ABLE
{FE} PARameter:MERRor:MODE?                  7 mask=1 -> char(DISable ENABle)
{FE} PARameter:TRESolution:TYPE              8 mask=1 $TRTYPE
{FE} PARameter:TRESolution:TYPE?             9 mask=1 -> char(TIME UINTerval)
{FE} PARameter:THReshold:[INPut]:TYPE       10 mask=1 char:uint(ABSolute PCT OFFSet)
{FE} PARameter:THReshold:[INPut]:TYPE?      11 mask=1 -> char(ABSolute PCT OFFSet)
{FE} PARameter:POINt:NUMBer                 12 mask=1 $UINT
{FE} PARameter:POINt:NUMBer?                13 mask=1 -> nr1
{FE} PARameter:POINt:[VALue]                14 mask=1 $UINT, $DOUBLE, $DOUBLE
{FE} PARameter:POINt:[VALue]?               15 mask=1 $UINT -> nr3, nr3
{FE} PARameter:PFCRiteria:[VALue]           16 mask=1 $DOUBLE
{FE} PARameter:PFCRiteria:[VALue]?          17 mask=1 -> nr3
{FE} CREate?                                18 $SYSTEMS -> nr1
{FE} CAPability?                            19 -> unchanged
{FE} PARameter:TABSolute?                   20 mask=1 -> nr1
{FE} PDATa<n>:TERMinal<n>:FETC:DATA:[VALUE]? 21 mask=1 $UINT -> unchanged
{FE} PDATa<n>:TERMinal<n>:FETC:DATA:RELative? 22 mask=1 $UINT -> unchanged
{FE} PDATa<n>:TERMinal<n>:MTPossible?       23 mask=1 -> nr1
{FE} PDATa<n>:PASSed?                       24 mask=1 -> nr1
{FE} PDATa<n>:TERMinal<n>:PASSed?           25 mask=1 -> nr1
{FE} PDATa<n>:TERMinal<n>:POINt:PASSed?     26 mask=1 $UINT -> nr1

# BERate
{BE} MODE                                    2 mask=1 char:uint(SINGle REPetitive)
{BE} MODE?                                   3 mask=1 -> char(SINGle REPetitive)
{BE} PARameter:SINGle:MCBits:[VALue]         4 mask=1 $DOUBLE
{BE} PARameter:SINGle:MCBits:[VALue]?        5 mask=1 -> nr3
{BE} PARameter:SINGle:MCBits:MODE            6 mask=1 $ABLE
{BE} PARameter:SINGle:MCBits:MODE?           7 mask=1 -> char(DISable ENABle)
{BE} PARameter:SINGle:MERRors:[VALue]        8 mask=1 $DOUBLE
{BE} PARameter:SINGle:MERRors:[VALue]?       9 mask=1 -> nr3
{BE} PARameter:SINGle:MERRors:MODE          10 mask=1 $ABLE
{BE} PARameter:SINGle:MERRors:MODE?         11 mask=1 -> char(DISable ENABle)
{BE} PARameter:SINGle:MTIMe:[VALue]         12 mask=1 $DOUBLE
{BE} PARameter:SINGle:MTIMe:[VALue]?        13 mask=1 -> nr3
{BE} PARameter:SINGle:MTIMe:MODE            14 mask=1 $ABLE
{BE} PARameter:SINGle:MTIMe:MODE?           15 mask=1 -> char(DISable ENABle)
{BE} PARameter:REPetitive:MTIMe             16 mask=1 $DOUBLE
{BE} PARameter:REPetitive:MTIMe?            17 mask=1 -> nr3
{BE} PARameter:REPetitive:RESYnc:[BERThresh]  18 mask=1 $DOUBLE
{BE} PARameter:REPetitive:RESYnc:[BERThresh]? 19 mask=1 -> nr3
{BE} PARameter:REPetitive:RESYnc:MODE       20 mask=1 $ABLE
{BE} PARameter:REPetitive:RESYnc:MODE?      21 mask=1 -> char(DISable ENABle)
{BE} CREate?                                22 $SYSTEMS -> nr1
{BE} CAPability?                            23 -> unchanged
{BE} PDATa<n>:TERMinal<n>:FETC:DATA?        24 mask=1 $UINT -> unchanged
{BE} PDATa<n>:TERMinal<n>:MTPossible?       25 mask=1 -> nr1

# OLEVel
{OL} PARameter:MERRor:MODE                   6 mask=1 $ABLE
{OL} PARameter:MERRor:MODE?                  7 mask=1 -> char(DISable ENABle)
{OL} PARameter:THReshold:RESolution:[VALue]  8 mask=1 $DOUBLE
{OL} PARameter:THReshold:RESolution:[VALue]? 9 mask=1 -> nr3
{OL} PARameter:THReshold:STEP:FIXed         10 mask=1 $UINT
{OL} PARameter:THReshold:STEP:FIXed?        11 mask=1 -> nr1
{OL} PARameter:THReshold:RANGe:HIGH         12 mask=1 $DOUBLE
{OL} PARameter:THReshold:RANGe:HIGH?        13 mask=1 -> nr3
{OL} PARameter:THReshold:RANGe:LOW          14 mask=1 $DOUBLE
{OL} PARameter:THReshold:RANGe:LOW?         15 mask=1 -> nr3
{OL} CREate?                                16 $SYSTEMS -> nr1
{OL} CAPability?                            17 -> unchanged
{OL} PDATa<n>:TERMinal<n>:FETC:DATA?        18 mask=1 $UINT -> unchanged
{OL} PDATa<n>:TERMinal<n>:MTPossible?       19 mask=1 -> nr1

# SJITter
{SJ} PARameter:DOFFset                       2 mask=1 $DOUBLE
{SJ} PARameter:DOFFset?                      3 mask=1 -> nr3
{SJ} PARameter:ADEPth                        4 mask=1 $UINT
{SJ} PARameter:ADEPth?                       5 mask=1 -> nr1
{SJ} PARameter:FFTWindow                     6 mask=1 str:string
{SJ} PARameter:FFTWindow?                    7 mask=1 -> unchanged
{SJ} PARameter:AMODe                         8 mask=1 $ABLE
{SJ} PARameter:AMODe?                        9 mask=1 -> char(DISable ENABle)
{SJ} CREate?                                10 $SYSTEMS -> nr1
{SJ} CAPability?                            11 -> unchanged
{SJ} PARameter:WLISt?                       12 mask=1 -> unchanged
{SJ} PARameter:FRESolution?                 13 mask=1 -> nr3
{SJ} PDATa<n>:TERMinal<n>:MTPossible?       14 mask=1 -> nr1
{SJ} PDATa<n>:TERMinal<n>:FETC:DATa:[ASCii]?  15 mask=1 $UINT, $UINT -> unchanged
{SJ} PDATa<n>:TERMinal<n>:FETC:DATa:BINary?   16 mask=1 $UINT, $UINT -> defblock|hex
{SJ} PDATa<n>:TERMinal<n>:FETC:FRESolution?   17 mask=1 -> nr3
{SJ} PDATa<n>:TERMinal<n>:FETC:POWer:[VALue]? 18 mask=1 $DOUBLE -> nr3, nr3
{SJ} PDATa<n>:TERMinal<n>:FETC:POWer:MINimum? 19 mask=1 -> nr3
{SJ} PDATa<n>:TERMinal<n>:FETC:POWer:MAXimum? 20 mask=1 -> nr3
{SJ} PDATa<n>:TERMinal<n>:FETC:BERate?        21 mask=1 -> nr3
{SJ} PDATa<n>:TERMinal<n>:FETC:POWer:TOTal?   22 mask=1 -> nr3
{SJ} PDATa<n>:TERMinal<n>:FETC:DFRequencies?  23 mask=1 $UINT -> unchanged
