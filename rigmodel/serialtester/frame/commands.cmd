# commands.cmd - command language of the serial tester, below "_S275XA" and its aliases
#
# The op code names the worker (0 the application, 1 SOURce, 2 OUTPut, 3 INPut, 4 SENSe, 5 FETCh,
# 6 MMEMory, 7 status, 8 SYSTem, 9 TEST, 10 DIAGnostic, 11 *RCL/*RST/*SAV, 12 the client lock),
# the sub code the operation inside it. The first keyword's suffix is the connector (pin) number.
# Mask bits: 2 needs a firmware transaction, 4 / 8 stop the generator / analyzer around it,
# 16 not in other clients' dirty lists, 32 everything changed for them, 64 alone in its message,
# 0x20000000 common command (listed with '*'), 0x40000000 left out of the header list.
# Keywords longer than 12 characters are written cut to 12, as the parser keeps them.
# SOURce:OUTPut:[STATe] is added by the application's code after this tree.

define T    = mask=2
define TG   = mask=6
define TA   = mask=10
define TO   = mask=66
define H    = mask=1073741824
define TH   = mask=1073741826
define TOH  = mask=1073741890
define TAH  = mask=1073741834
define TGAH = mask=1073741838
define C    = mask=536870912
define OC   = mask=536870976
define DOC  = mask=536871008

define UINT    = num:uint
define INT     = num:int
define FLOAT   = num:float
define DOUBLE  = num:double
define STRING  = str:string
define BLOCK   = block:block
define EXPR    = expr:expr
define NUINT   = num:uint|nondec:uint
define NINT    = num:int|nondec:int
define BOOL    = num:uint|char:uint(OFF ON)
define OFFON   = char:uint(OFF ON)
define ONCE3   = num:uint|char:uint(OFF ON ONCE)
define AB      = char:uint(A B)|omit
define MINMAX  = char:uint(MINimum MAXimum)
define PRBSBIT = num:uint|char:uint(OFF ON)
define PRBSOPT = num:uint|char:uint(OFF ON)|omit
define PRBSBITS = $PRBSBIT, $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, \
    $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, \
    $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, \
    $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT, $PRBSOPT
define PATWORDS = PRBS7 PRBS10 PRBS11 PRBS15 PRBS23 PRBS31 PRBN7 PRBN10 PRBN11 PRBN13 PRBN15 \
    PRBN23 ZSUB7 ZSUB10 ZSUB11 ZSUB13 ZSUB15 ZSUB23 ZSUBSTITUT7 ZSUBSTITUT10 ZSUBSTITUT11 \
    ZSUBSTITUT13 ZSUBSTITUT15 ZSUBSTITUT23 MDEN7 MDEN10 MDEN11 MDEN13 MDEN15 MDEN23 MDENSITY7 \
    MDENSITY10 MDENSITY11 MDENSITY13 MDENSITY15 MDENSITY23 UPAT UPAT1 UPAT2 UPAT3 UPAT4 UPAT5 \
    UPAT6 UPAT7 UPAT8 UPAT9 UPAT10 UPAT11 UPAT12 UPATTERN UPATTERN1 UPATTERN2 UPATTERN3 \
    UPATTERN4 UPATTERN5 UPATTERN6 UPATTERN7 UPATTERN8 UPATTERN9 UPATTERN10 UPATTERN11 \
    UPATTERN12 FILename
define TESTWORDS = PGENerator EDETector PGPOn EDPOn BTPCicard EDCal EDEelb EDFlash EDFPga \
    EDOVertemp EDRam EDTRay PGGPibresp PCGuiresp PCHDisk PCRam PGCal PGFlash PGFPga PGOVertemp \
    PGRam STBert STED STPC STPG
define ALLTESTS = char:uint(ALL $TESTWORDS)|omit
define SOMETESTS = char:uint($TESTWORDS)|omit
define UNITSEL = char:uint(PGENerator EDETector BOTH)|omit
define SOURCES = char:uint(FWARe BIOS)
define TEMPSTATES = char:uint(OK LOWWARN HIGHWARN LOWERROR HIGHERROR)
define STRAIGHT = char:uint(STRaight APATtern)
define IOMODES = char:uint(SYNChronous ASYNchronous)

# The application: the dirty list
DLIst?                                                  0   1 $H -> quoted

# ---------------------------------------------------------------------------------------------
# SOURce (generator pins 1, 2, 3, 9, 10, 11; analyzer pin 7) and SENSe (analyzer pins 1, 2, 10;
# generator pin 6) share their pattern commands' sub codes.
root SO 1 [SOURce<n>]
root SE 4 SENSe<n>

{SO} PATTern:APCHange:IBHalf                              9 $T char:uint(ONCE)
{SO} PATTern:APCHange:MODE                               10 $T char:uint(ALTernate ONEShot LLEVel REDGe)
{SO} PATTern:APCHange:MODE?                              10 -> char(ALTernate ONEShot LLEVel REDGe)
{SO} PATTern:APCHange:SELect                             11 $T char:uint(AHALf BHALf ABHAlf)
{SO} PATTern:APCHange:SELect?                            11 -> char(AHALf BHALf ABHAlf)
{SO} PATTern:APCHange:SOURce                             12 $T char:uint(EXTernal INTernal BLANking)
{SO} PATTern:APCHange:SOURce?                            12 -> char(EXTernal INTernal BLANking)
{SO} PATTern:EADDition:[VALUE]                           13 $T $ONCE3
{SO} PATTern:EADDition:[VALUE]?                          13 -> nr1
{SO} PATTern:EADDition:RATE                              14 $T $FLOAT
{SO} PATTern:EADDition:RATE?                             14 -> nr3
{SO} PATTern:EADDition:SOURce                            15 $T char:uint(EXTernal FIXed)
{SO} PATTern:EADDition:SOURce?                           15 -> char(EXTernal FIXed)
{SO SE} PATTern:FORMat:[DATA]                            16 $T char:uint(PACKed), $UINT
{SO SE} PATTern:FORMat:[DATA]?                           16 -> nr1
{SO SE} PATTern:MDENsity:[DENSity]                       17 $T $FLOAT
{SO SE} PATTern:MDENsity:[DENSity]?                      17 -> nr3
{SO SE} PATTern:[SELect]                                 18 $TO char:uint($PATWORDS), $STRING|omit
{SO SE} PATTern:[SELect]?                                18 -> char($PATWORDS)
{SO SE} PATTern:ZSUBstitut:[ZRUN]                        19 $T $FLOAT|$MINMAX
{SO SE} PATTern:ZSUBstitut:[ZRUN]?                       19 -> nr1
{SE} PATTern:TRACk                                       20 $TO $BOOL
{SE} PATTern:TRACk?                                      20 -> nr1
{SO} PATTern:UFILe:DATA                                  21 $T $AB, $STRING, $BLOCK
{SE} PATTern:UFILe:DATA                                  21 $AB, $STRING, $BLOCK
{SO SE} PATTern:UFILe:DATA?                              21 $AB, $STRING -> defblock|hex
{SO} PATTern:UFILe:IDATa                                 22 $T $AB, $STRING, $UINT, $UINT, $BLOCK
{SE} PATTern:UFILe:IDATa                                 22 $AB, $STRING, $UINT, $UINT, $BLOCK
{SO SE} PATTern:UFILe:IDATa?                             22 $AB, $STRING, $UINT, $UINT -> defblock|hex
{SO} PATTern:UFILe:[LENGth]                              23 $T $STRING, $UINT
{SE} PATTern:UFILe:[LENGth]                              23 $STRING, $UINT
{SO SE} PATTern:UFILe:[LENGth]?                          23 $STRING -> nr1
{SO} PATTern:UFILe:LABel                                 24 $T $STRING, $STRING
{SE} PATTern:UFILe:LABel                                 24 $STRING, $STRING
{SO SE} PATTern:UFILe:LABel?                             24 $STRING -> unchanged
{SO SE} PATTern:UFILe:NAME?                              25 -> unchanged
{SO SE} PATTern:UFILe:USE                                26 $STRING, $STRAIGHT
{SO SE} PATTern:UFILe:USE?                               26 $STRING -> char(STRaight APATtern)
{SO SE} PATTern:UPATtern<n>:[LENGth]                     28 $T $UINT
{SO SE} PATTern:UPATtern<n>:[LENGth]?                    28 -> nr1
{SO SE} PATTern:UPATtern<n>:LABel                        29 $STRING
{SO SE} PATTern:UPATtern<n>:LABel?                       29 -> unchanged
{SO} PATTern:UPATtern<n>:USE                             30 $STRAIGHT
{SE} PATTern:UPATtern<n>:USE                             30 $T $STRAIGHT
{SO SE} PATTern:UPATtern<n>:USE?                         30 -> char(STRaight APATtern)
{SO SE} PATTern:UPATtern<n>:DATA                         31 $T $AB, $BLOCK
{SO SE} PATTern:UPATtern<n>:DATA?                        31 $AB -> defblock|hex
{SO SE} PATTern:UPATtern<n>:IDATa                        32 $T $AB, $UINT, $UINT, $BLOCK
{SO SE} PATTern:UPATtern<n>:IDATa?                       32 $AB, $UINT, $UINT -> defblock|hex
{SO} PM:[STATe]                                          34 $T $BOOL
{SO} PM:[STATe]?                                         34 -> nr1
{SO} VOLTage:ECL                                         35 $T
{SO} VOLTage:[LEVel]:[IMMediate]:[AMPLitude]             36 $T $FLOAT
{SO} VOLTage:[LEVel]:[IMMediate]:[AMPLitude]?            36 -> nr3
{SO} VOLTage:[LEVel]:[IMMediate]:HIGH                    37 $T $FLOAT
{SO} VOLTage:[LEVel]:[IMMediate]:HIGH?                   37 -> nr3
{SO} VOLTage:[LEVel]:[IMMediate]:LOW                     38 $T $FLOAT
{SO} VOLTage:[LEVel]:[IMMediate]:LOW?                    38 -> nr3
{SO} VOLTage:[LEVel]:[IMMediate]:OFFSet                  39 $T $FLOAT
{SO} VOLTage:[LEVel]:[IMMediate]:OFFSet?                 39 -> nr3
{SO} VOLTage:LLEVel                                      40 $T char:uint(ECL LVPecl SCFL CUSTom LVDS CML)
{SO} VOLTage:LLEVel?                                     40 -> char(ECL LVPecl SCFL CUSTom LVDS CML)
{SO} VOLTage:TRACk                                       41 $T $OFFON
{SO} VOLTage:TRACk?                                      41 -> nr1
{SO} VOLTage:ATTenuation                                 42 $T $FLOAT
{SO} VOLTage:ATTenuation?                                42 -> nr3
{SO} FREQuency:[VALUE]                                   43 $TG $DOUBLE
{SO} FREQuency:[VALUE]?                                  43 $MINMAX|omit -> nr3
{SO} FREQuency:CW                                        44 $TG $DOUBLE
{SO} FREQuency:CW?                                       44 $MINMAX|omit -> nr3
{SO} FREQuency:FIXed                                     45 $TG $DOUBLE
{SO} FREQuency:FIXed?                                    45 $MINMAX|omit -> nr3
{SO SE} FREQuency:RANGe?                                 46 -> char(HIGH LOW)
{SO} TRIGger:[MODE]                                      48 $T char:uint(DCLock PATTern)
{SO} TRIGger:[MODE]?                                     48 -> char(DCLock PATTern)
{SO} TRIGger:DCDRatio                                    49 $T $UINT
{SO} TRIGger:CTDRatio?                                   50 -> nr1
{SO} TRIGger:APATtern<n>                                 51 $T char:uint(ABCHange SOPattern)
{SO} TRIGger:APATtern<n>?                                51 -> char(ABCHange SOPattern)
{SO} TRIGger:MDENsity<n>                                 52 $T $UINT
{SO} TRIGger:MDENsity<n>?                                52 -> nr1
{SO} TRIGger:ZSUBstitut<n>                               53 $T $UINT
{SO} TRIGger:ZSUBstitut<n>?                              53 -> nr1
{SO} TRIGger:PRBN<n>                                     54 $T $UINT
{SO} TRIGger:PRBN<n>?                                    54 -> nr1
{SO} TRIGger:PRBS<n>:[VALUE]                             55 $T $PRBSBITS
{SO} TRIGger:PRBS<n>:[VALUE]?                            55 -> unchanged
{SO} TRIGger:PRBS<n>:FORWard?                            56 $PRBSBITS -> unchanged
{SO} TRIGger:PRBS<n>:BACKward?                           57 $PRBSBITS -> unchanged
{SO} TRIGger:UPAT<n>                                     58 $T $UINT
{SO} TRIGger:UPAT<n>?                                    58 -> nr1
{SO} INITiate:CONTinue                                   59 $BOOL
{SO} INITiate:CONTinue?                                  59 -> nr1

# ---------------------------------------------------------------------------------------------
# OUTPut (generator pins 1, 2, 10, 11; analyzer pins 7, 8) and INPut (analyzer pins 1, 2, 10;
# generator pin 6)
root OU 2 OUTPut<n>
root IN 3 INPut<n>

{OU IN} COUPling                                         60 $T char:uint(DC AC)
{OU IN} COUPling?                                        60 -> char(DC AC)
{OU IN} [STATe]                                          61 $T $BOOL
{OU IN} [STATe]?                                         61 -> nr1
{OU} CENTral                                             62 $T char:uint(DISConnected CONNected)
{OU} CENTral?                                            62 -> char(DISConnected CONNected)
{OU IN} TERMination                                      63 $T $FLOAT
{OU IN} TERMination?                                     63 -> nr3
{OU} DATA:XOVer                                          64 $T $FLOAT
{OU} DATA:XOVer?                                         64 $MINMAX|omit -> nr3
{OU IN} DELay                                            65 $T $FLOAT
{OU IN} DELay?                                           65 -> nr3
{OU IN} POLarity                                         66 $T char:uint(NORMal INVerted)
{OU IN} POLarity?                                        66 -> char(NORMal INVerted)
{IN} CMODe                                               67 $T char:uint(DIFFerential NORMal COMPlement)
{IN} CMODe?                                              67 -> char(DIFFerential NORMal COMPlement)

# ---------------------------------------------------------------------------------------------
# SENSe of the analyzer
{SE} FREQuency:[VALue]                                   43 $TA $DOUBLE|$MINMAX
{SE} FREQuency:[VALue]?                                  43 -> nr3
{SE} FREQuency:CW                                        44 $TA $DOUBLE|$MINMAX
{SE} FREQuency:CW?                                       44 -> nr3
{SE} FREQuency:FIXed                                     45 $TA $DOUBLE|$MINMAX
{SE} FREQuency:FIXed?                                    45 -> nr3
{SE} AUXout:MODe                                         68 $T char:uint(DATA CLOCk)
{SE} AUXout:MODe?                                        68 -> char(DATA CLOCk)
{SE} EYE:ACENter                                         69 $T $ONCE3
{SE} EYE:ACENter?                                        69 -> unchanged
{SE} EYE:ALIGn:AUTO                                      70 $T $ONCE3
{SE} EYE:ALIGn:AUTO?                                     70 -> unchanged
{SE} EYE:ALIGn:MESSage?                                  71 -> unchanged
{SE} EYE:HEIGht?                                         72 -> nr3
{SE} EYE:QUICk:ALIGn:AUTO                                73 $T $ONCE3
{SE} EYE:QUICk:ALIGn:AUTO?                               73 -> unchanged
{SE} EYE:QUICk:ACENter                                   74 $T $ONCE3
{SE} EYE:QUICk:ACENter?                                  74 -> unchanged
{SE} EYE:QUICk:TCENter                                   75 $T $ONCE3
{SE} EYE:QUICk:TCENter?                                  75 -> unchanged
{SE} EYE:TCENter                                         76 $T $ONCE3
{SE} EYE:TCENter?                                        76 -> unchanged
{SE} EYE:THReshold                                       77 $T $FLOAT
{SE} EYE:THReshold?                                      77 -> nr3
{SE} EYE:WIDTh?                                          78 -> nr3
{SE} EYE:LOGGing:[STATe]                                 79 $BOOL
{SE} EYE:LOGGing:[STATe]?                                79 -> nr1
{SE} EYE:LOGGing:FILename                                80 $STRING
{SE} EYE:LOGGing:FILename?                               80 -> unchanged
{SE} ELOCation:[VALUE]                                   81 $TO char:uint(OFF ONCE)
{SE} ELOCation:[VALUE]?                                  81 -> nr1
{SE} ELOCation:VERBose?                                  82 -> unchanged
{SE} ELOCation:BEADdress                                 83 $T $INT
{SE} ELOCation:BEADdress?                                83 -> nr1
{SE} ELOCation:ECOnt?                                    84 -> nr1
{SE} BLOCk:[VALUE]                                       85 $T $UINT|char:uint(OFF ON BLOCk BEADdress WPATtern)
{SE} BLOCk:[VALUE]?                                      85 -> unchanged
{SE} BLOCk:BSTart                                        86 $T $INT
{SE} BLOCk:BSTart?                                       86 -> nr1
{SE} BLOCk:BLENgth                                       87 $T $INT
{SE} BLOCk:BLENgth?                                      87 -> nr1
{SE} GATE:BURSt                                          88 $TA $BOOL
{SE} GATE:BURSt?                                         88 -> nr1
{SE} GATE:MANNer                                         89 $T char:uint(TIME ERRors BITS)
{SE} GATE:MANNer?                                        89 -> char(TIME ERRors BITS)
{SE} GATE:MODE                                           90 $T char:uint(MANual SINGle REPetitive)
{SE} GATE:MODE?                                          90 -> char(MANual SINGle REPetitive)
{SE} GATE:PERiod:BITs                                    91 $T $FLOAT
{SE} GATE:PERiod:BITs?                                   91 -> nr3
{SE} GATE:PERiod:ERRors                                  92 $T $FLOAT
{SE} GATE:PERiod:ERRors?                                 92 -> nr3
{SE} GATE:PERiod:[TIME]                                  93 $T $FLOAT
{SE} GATE:PERiod:[TIME]?                                 93 -> nr3
{SE} GATE:PERiod:DURation?                               94 -> nr1
{SE} GATE:[STATe]                                        95 $T $BOOL
{SE} GATE:[STATe]?                                       95 -> nr1
{SE} LOGGing:[VALUE]                                     96 $T $BOOL
{SE} LOGGing:[VALUE]?                                    96 -> nr1
{SE} LOGGing:FILename                                    97 $T $STRING
{SE} LOGGing:FILename?                                   97 -> unchanged
{SE} LOGGing:THReshold                                   98 $T $DOUBLE
{SE} LOGGing:THReshold?                                  98 -> nr3
{SE} SYNChronizat:[VALUE]                                99 $T $ONCE3
{SE} SYNChronizat:[VALUE]?                               99 -> nr1
{SE} SYNChronizat:THReshold                             100 $TA $FLOAT
{SE} SYNChronizat:THReshold?                            100 -> nr3
{SE} SYNChronizat:DWORd:TOUT                            101 $TOH $UINT
{SE} SYNChronizat:DWORd:TOUT?                           101 $H -> nr1
{SE} SYNChronizat:DWORd:TOCCurred?                      102 $H -> nr1
{SE} SYNChronizat:DWORd:TSYNchronize?                   103 $H -> nr1
{SE} SYNChronizat:DWORd:TELapsed?                       104 $H -> nr1
{SE} SYNChronizat:DWORd:EDONe?                          105 $H -> nr1
{SE} SYNChronizat:DWORd:OCALculated?                    106 $H -> nr1
{SE} SYNChronizat:DWORd:OCCurrences?                    107 $H -> nr1
{SE} SYNChronizat:DWORd:OFFSet?                         108 $H -> nr1
{SE} VOLTage:ZOTHreshold:[VALue]                        109 $T $FLOAT
{SE} VOLTage:ZOTHreshold:[VALue]?                       109 -> nr3
{SE} VOLTage:ZOTHreshold:RANGe:[HIGH]                   110 $T $FLOAT
{SE} VOLTage:ZOTHreshold:RANGe:[HIGH]?                  110 -> nr3
{SE} VOLTage:ZOTHreshold:RANGe:LOW                      111 $T $FLOAT
{SE} VOLTage:ZOTHreshold:RANGe:LOW?                     111 -> nr3
{SE} VOLTage:ZOTHreshold:AUTO                           112 $T $BOOL
{SE} VOLTage:ZOTHreshold:AUTO?                          112 -> nr1
{SE} VOLTage:DZOThreshold:[VALue]                       113 $T $FLOAT
{SE} VOLTage:DZOThreshold:[VALue]?                      113 -> nr3
{SE} VOLTage:DZOThreshold:RANGe:[HIGH]                  114 $T $FLOAT
{SE} VOLTage:DZOThreshold:RANGe:[HIGH]?                 114 -> nr3
{SE} VOLTage:DZOThreshold:RANGe:LOW                     115 $T $FLOAT
{SE} VOLTage:DZOThreshold:RANGe:LOW?                    115 -> nr3
{SE} VOLTage:EDGE                                       116 $TA char:uint(POSitive NEGative)
{SE} VOLTage:EDGE?                                      116 -> char(POSitive NEGative)
{SE} FREQuency:CDR:[VALue]                              117 $TA $BOOL
{SE} FREQuency:CDR:[VALue]?                             117 -> nr1
{SE} FREQuency:CDR:RANGe?                               118 -> unchanged
{SE} FREQuency:CDR:THReshold:AUTo                       119 $T $OFFON
{SE} FREQuency:CDR:THReshold:AUTo?                      119 -> char(OFF ON)
{SE} FREQuency:CDR:THReshold:[VALue]                    120 $T $FLOAT
{SE} FREQuency:CDR:THReshold:[VALue]?                   120 -> nr3
{SE} FREQuency:CDR:THReshold:MEASure                    121 $TO char:uint(ONCE)
{SE} FREQuency:CDR:THReshold:MEASure?                   121 -> nr3
{SE} MODE                                               122 $TG char:uint(INTernal EXTernal REFerence)
{SE} MODE?                                              122 -> char(INTernal EXTernal REFerence)
{SE} FETCh:OTIMing?                                     123 -> unchanged
{SE} FETCh:EDIagram?                                    124 -> unchanged
{SE} FETCh:OLEVel?                                      125 -> unchanged
{SE} FETCh:DTHReshold?                                  126 -> unchanged
{SE} FETCh:MEASurement:PARameters                       127 $T $EXPR
{SE} FETCh:MEASurement:TRIGger                          128 $T
{SE} FETCh:MEASurement:ABORt                            129 $T
{SE} FETCh:MEASurement:TYPE:RUNNing                     130 $T char:uint(UNDefined OTIMing OLEVel EDIagram ELCapture FEYE SJITter BSYNchroniza)
{SE} FETCh:MEASurement:TYPE:RUNNing?                    130 -> char(UNDefined OTIMing OLEVel EDIagram ELCapture FEYE SJITter BSYNchroniza)
{SE} FETCh:SJITter:MEMory:ERRor:[DATa]?                 131 $UINT -> defblock|hex
{SE} FETCh:SJITter:MEMory:ERRor:LENGth?                 132 -> nr1
{SE} INITiate:CONTinue                                  133 $ONCE3
{SE} INITiate:CONTinue?                                 133 -> nr1

# ---------------------------------------------------------------------------------------------
# FETCh and PFETch: the fetch worker
root FE 5 FETCh:[SENSe<n>]
root PF 5 PFETch:[SENSe<n>]

{FE} BURSt:BCOunt?                                      135 -> nr3
{FE} BURSt:STATe?                                       136 -> unchanged
{FE} BURSt:DCYCle?                                      137 -> nr3
{FE} BURSt:SRATio?                                      138 -> nr3
{FE} BURSt:TCOunt?                                      139 -> nr3
{FE} ECOunt:[ALL]:[FULL]:[TOTal]?                       140 -> nr3
{FE} ECOunt:[ALL]:[FULL]:DELTa?                         141 -> nr3
{FE} ECOunt:[ALL]:OASZero:[TOTal]?                      142 -> nr3
{FE} ECOunt:[ALL]:ZASone:[TOTal]?                       143 -> nr3
{FE} EFINterval:DSEConds?                               144 -> nr3
{FE} EFINterval:SEConds?                                145 -> nr3
{FE} EFINterval:CSEConds?                               146 -> nr3
{FE} EFINterval:MSEConds?                               147 -> nr3
{FE} EINTerval:DSEConds?                                148 -> nr3
{FE} EINTerval:SEConds?                                 149 -> nr3
{FE} EINTerval:CSEConds?                                150 -> nr3
{FE} EINTerval:MSEConds?                                151 -> nr3
{FE} G821:AVAilability?                                 152 -> nr3
{FE} G821:UNAVailabili?                                 153 -> nr3
{FE} G821:SESeconds?                                    154 -> nr3
{FE} G821:DMINutes?                                     155 -> nr3
{FE} G821:ESEConds?                                     156 -> nr3
{FE} ERATio:[ALL]:[FULL]:[TOTal]?                       157 -> nr3
{FE} ERATio:[ALL]:[FULL]:DELTa?                         158 -> nr3
{FE} ERATio:[ALL]:OASZero:[TOTal]?                      159 -> nr3
{FE} ERATio:[ALL]:ZASone:[TOTal]?                       160 -> nr3
{FE} GATE:ELAPsed?                                      161 -> nr3
{FE} LOSS:POWer?                                        162 -> nr3
{FE} LOSS:SYNChronizat?                                 163 -> nr3
{FE} BCOunt?                                            164 -> nr3
{FE} FREQuency:[VALUE]?                                 165 -> nr3
{FE} FREQuency:CW?                                      166 -> nr3
{FE} FREQuency:FIXed?                                   167 -> nr3
{PF} BURSt:BCOunt?                                      169 -> nr3
{PF} BURSt:STATe?                                       170 -> unchanged
{PF} BURSt:DCYCle?                                      171 -> nr3
{PF} BURSt:SRATio?                                      172 -> nr3
{PF} BURSt:TCOunt?                                      173 -> nr3
{PF} ECOunt:[ALL]:[FULL]:[TOTal]?                       174 -> nr3
{PF} ECOunt:[ALL]:[FULL]:DELTa?                         175 -> nr3
{PF} ECOunt:[ALL]:OASZero:[TOTal]?                      176 -> nr3
{PF} ECOunt:[ALL]:ZASone:[TOTal]?                       177 -> nr3
{PF} EFINterval:DSEConds?                               178 -> nr3
{PF} EFINterval:SEConds?                                179 -> nr3
{PF} EFINterval:CSEConds?                               180 -> nr3
{PF} EFINterval:MSEConds?                               181 -> nr3
{PF} EINTerval:DSEConds?                                182 -> nr3
{PF} EINTerval:SEConds?                                 183 -> nr3
{PF} EINTerval:CSEConds?                                184 -> nr3
{PF} EINTerval:MSEConds?                                185 -> nr3
{PF} G821:AVAilability?                                 186 -> nr3
{PF} G821:UNAVailabili?                                 187 -> nr3
{PF} G821:SESeconds?                                    188 -> nr3
{PF} G821:DMINutes?                                     189 -> nr3
{PF} G821:ESEConds?                                     190 -> nr3
{PF} ERATio:[ALL]:[FULL]:[TOTal]?                       191 -> nr3
{PF} ERATio:[ALL]:[FULL]:DELTa?                         192 -> nr3
{PF} ERATio:[ALL]:OASZero:[TOTal]?                      193 -> nr3
{PF} ERATio:[ALL]:ZASone:[TOTal]?                       194 -> nr3
{PF} GATE:ELAPsed?                                      195 -> nr3
{PF} LOSS:POWer?                                        196 -> nr3
{PF} LOSS:SYNChronizat?                                 197 -> nr3
{PF} BCOunt?                                            198 -> nr3
{PF} FREQuency:[VALUE]?                                 199 -> nr3
{PF} FREQuency:CW?                                      200 -> nr3
{PF} FREQuency:FIXed?                                   201 -> nr3

FETCh:SOCKet:CONNect                                  5 204 $H $STRING, $UINT
FETCh:SOCKet:CONNect?                                 5 204 $H -> unchanged
FETCh:SOCKet:DISConnect                               5 205 $H $STRING, $UINT
FETCh:MEASured:TEMPerature:STATe                      5 206 $H $TEMPSTATES, $UNITSEL, $SOURCES|omit, $OFFON|omit
FETCh:MEASured:TEMPerature:STATe?                     5 206 $H $UNITSEL -> char(OK LOWWARN HIGHWARN LOWERROR HIGHERROR), char(FWARe BIOS), char(OFF ON)
FETCh:MEASured:TEMPerature:SOURce                     5 207 $H $SOURCES, $UNITSEL
FETCh:MEASured:TEMPerature:SOURce?                    5 207 $H $UNITSEL -> char(FWARe BIOS)
FETCh:MEASured:TEMPerature:SHUTdown                   5 208 $H $OFFON, $UNITSEL
FETCh:MEASured:TEMPerature:SHUTdown?                  5 208 $H $UNITSEL -> char(OFF ON)
FETCh:MEASured:[DATA]?                                5 209 -> unchanged
FETCh:MEASured:STOP                                   5 210 $H
FETCh:MEASured:STARt                                  5 211 $H
FETCh:MEASured:COUNter:[TOTal]?                       5 212 $H -> nr3, nr3, nr3, nr3
FETCh:MEASured:LOOP:STATe                             5 213 $H $BOOL
FETCh:MEASured:LOOP:STATe?                            5 213 $H -> nr1
FETCh:MEASured:LOOP:[TIME]?                           5 214 -> nr1
FETCh:MEASured:LOOP:WAIT?                             5 215 -> nr1
FETCh:MEASured:LOOP:TICKs?                            5 216 -> nr1, nr1, nr1, nr1, nr1
FETCh:MEASured:LOOP:AWAKe                             5 217 $H $UINT
FETCh:MEASured:LOOP:AWAKe?                            5 217 $H -> nr1
FETCh:MEASured:LOOP:BIOS                              5 218 $H $OFFON
FETCh:MEASured:LOOP:BIOS?                             5 218 $H -> char(OFF ON)
FETCh:MEASured:LOOP:ERRor?                            5 219 -> nr1, quoted

# ---------------------------------------------------------------------------------------------
# MMEMory
MMEMory:CATalog?                                      6 222 -> nr3, nr3, unchanged
MMEMory:COPY                                          6 223 $STRING, $STRING, $OFFON
MMEMory:DATA                                          6 224 $STRING, $STRING, $OFFON
MMEMory:DATA?                                         6 224 -> unchanged

# ---------------------------------------------------------------------------------------------
# Status registers and common commands
*CLS                                                  7 227 $C
*ESE                                                  7 228 $C $UINT
*ESE?                                                 7 228 $C -> nr1
*ESR?                                                 7 229 $C -> nr1
*IDN?                                                 7 230 $C -> unchanged
*SRE                                                  7 231 $C $UINT
*SRE?                                                 7 231 $C -> nr1
*OPC                                                  7 232 $C
*OPC?                                                 7 232 $C -> nr1
*STB?                                                 7 233 $C -> nr1
*WAI                                                  7 234 $C
*OPT?                                                 7 235 $C -> unchanged
*PSC                                                  7 236 $C
*PSC?                                                 7 236 $C -> nr1
STATus:CLOSe:CONDition?                               7 237 -> nr1
STATus:CLOSe:ENABle                                   7 238 $NUINT
STATus:CLOSe:ENABle?                                  7 238 -> nr1
STATus:CLOSe:[EVENt]?                                 7 239 -> nr1
STATus:CLOSe:NTRansition                              7 240 $NUINT
STATus:CLOSe:NTRansition?                             7 240 -> nr1
STATus:CLOSe:PTRansition                              7 241 $NUINT
STATus:CLOSe:PTRansition?                             7 241 -> nr1
STATus:FAILure:CALibration:EVENt?                     7 242 -> nr1
STATus:FAILure:EVENt?                                 7 243 -> nr1
STATus:FAILure:RAM:EVENt?                             7 244 -> nr1
STATus:FAILure:ROM:EVENt?                             7 245 -> nr1
STATus:FAILure:SOFTware:EVENt?                        7 246 -> nr1
STATus:FAILure:TEMPerature:EVENt?                     7 247 -> nr1
STATus:OPERation:CONDition?                           7 248 -> nr1
STATus:OPERation:ENABle                               7 249 $NUINT
STATus:OPERation:ENABle?                              7 249 -> nr1
STATus:OPERation:[EVENt]?                             7 250 -> nr1
STATus:OPERation:NTRansition                          7 251 $NUINT
STATus:OPERation:NTRansition?                         7 251 -> nr1
STATus:OPERation:PTRansition                          7 252 $NUINT
STATus:OPERation:PTRansition?                         7 252 -> nr1
STATus:PRESet                                         7 253
STATus:QUEStionable:CONDition?                        7 254 -> nr1
STATus:QUEStionable:ENABle                            7 255 $NUINT
STATus:QUEStionable:ENABle?                           7 255 -> nr1
STATus:QUEStionable:[EVENt]?                          7 256 -> nr1
STATus:QUEStionable:NTRansition                       7 257 $NUINT
STATus:QUEStionable:NTRansition?                      7 257 -> nr1
STATus:QUEStionable:PTRansition                       7 258 $NUINT
STATus:QUEStionable:PTRansition?                      7 258 -> nr1

# ---------------------------------------------------------------------------------------------
# SYSTem
SYSTem:BEEPer:MODE                                    8 261 $T char:uint(BERalarm TONes)
SYSTem:BEEPer:MODE?                                   8 261 -> char(BERalarm TONes)
SYSTem:BEEPer:STATe                                   8 262 $T $BOOL
SYSTem:BEEPer:STATe?                                  8 262 -> nr1
SYSTem:BEEPer:THReshold                               8 263 $T $FLOAT
SYSTem:BEEPer:THReshold?                              8 263 -> nr3
SYSTem:BEEPer:VOLume                                  8 264 $T $INT
SYSTem:BEEPer:VOLume?                                 8 264 -> nr1
SYSTem:GPIBus:[ADDRess]                               8 265 $UINT
SYSTem:GPIBus:[ADDRess]?                              8 265 -> nr1
SYSTem:INSTrument:[TYPE]?                             8 266 -> char(NONE GEN ANA BOTH)
SYSTem:ERRor:[NEXT]?                                  8 267 -> nr1, quoted
SYSTem:HELP:HEADers?                                  8 268 -> defblock|hex
SYSTem:PTHRough                                       8 269 $STRING
SYSTem:PTHRough?                                      8 269 -> unchanged
SYSTem:VERSion?                                       8 270 -> unchanged
SYSTem:INTerface:LOCK                                 8 271
SYSTem:INTerface:UNLock                               8 272
SYSTem:MEASurement:EDETector:SFLag:[STATe]            8 273 $BOOL
SYSTem:MEASurement:EDETector:SFLag:[STATe]?           8 273 -> nr1

# ---------------------------------------------------------------------------------------------
# TEST
*TST?                                                 9 277 $C -> nr1
TEST:EXECute?                                         9 278 $ALLTESTS, $ALLTESTS, $ALLTESTS, $ALLTESTS, $ALLTESTS -> nr1
TEST:MESSages?                                        9 279 char:uint($TESTWORDS), $SOMETESTS, $SOMETESTS, $SOMETESTS -> unchanged

# ---------------------------------------------------------------------------------------------
# DIAGnostic
root DI 10 DIAGnostic
root MO 10 DIAGnostic:MODule<n>
root CO 10 DIAGnostic:MODule<n>:CONNector<n>

{DI} IODRivers                                          282 $TH $IOMODES, $OFFON|omit, $FLOAT|omit
{DI} IODRivers?                                         282 $H char:uint(IOMode TOUT IOLDelay)|omit -> unchanged
{DI} ACCumulation:STARt                                 283 $TAH $OFFON|omit
{DI} ACCumulation:STARt?                                283 $H -> char(OFF ON)
{DI} ACCumulation:STOP                                  284 $H $STRING, $UINT
{DI} CMODe                                              285 $H char:uint(NORMal DIAGnostic)
{DI} CMODe?                                             285 $H -> char(NORMal DIAGnostic)
{DI} VXI                                                286 $H $STRING
{DI} BEEPer:[VALue]                                     287 $H $NUINT, $NUINT, $NUINT
{DI} BEEPer:BERate                                      288 $H $DOUBLE
{DI} PPN:[SECRets]?                                     289 $H char:uint(STARt NEXT) -> unchanged
{MO} ACCess                                             290 $H char:uint(FIRMware DIRect)
{MO} ACCess?                                            290 $H -> char(FIRMware DIRect)
{DI} SELFtest:[VALue]?                                  291 $H -> nr1
{DI} SELFtest:USB:[TRANsfer]?                           292 $H $NUINT, $NUINT, $NUINT|omit -> nr1
{DI} RESet                                              293 $H
{DI} LIMits                                             294 $TH $OFFON
{DI} LIMits?                                            294 $H -> nr1
{DI} FAKed:IDN                                          295 $H $STRING
{DI} FAKed:IDN?                                         295 $H -> unchanged
{DI} INFormation:[VALue]?                               296 $H -> unchanged
{DI} INFormation:LADDresses?                            297 $H -> unchanged
{DI} INFormation:SNAMes?                                298 $H -> unchanged
{DI} INFormation:VXI?                                   299 $H -> unchanged
{DI} INFormation:REGistry:[ROZuz]?                      300 $H -> unchanged
{DI} SNUMber                                            301 $H $STRING
{DI} SNUMber?                                           301 $H -> unchanged
{DI} CONFiguratio?                                      302 $H -> unchanged
{DI} LED<n>                                             303 $H char:uint(OFF ON AON AOFF)
{DI} RPG?                                               304 $H -> unchanged
{DI} KCODes?                                            305 $H -> unchanged
{DI} REGister:[VALue]                                   306 $H $NUINT, $NUINT, char:uint(BYTE WORD DWORd)|omit
{DI} REGister:[VALue]?                                  306 $H $NUINT, char:uint(BYTE WORD DWORd)|omit -> nr1
{DI} FUNCtions:[VALue]?                                 307 $H $NUINT, $NUINT|omit -> nr1
{DI} FUNCtions:USB?                                     308 $H $NUINT|omit, $NUINT|omit, $NUINT|omit, $NUINT|omit, $NUINT|omit -> unchanged
{MO} MEASure?                                           309 $H $NUINT -> nr3
{MO} INFormation:CNAMes?                                310 $H -> unchanged
{MO} BOOT                                               311 $H
{MO} LADDress                                           312 $H $NUINT
{MO} LADDress?                                          312 $H -> nr1
{MO} STATus?                                            313 $H -> unchanged
{CO} SEQuence                                           314 $TGAH $STRING
{CO} DAConverter                                        315 $H $NUINT, $NUINT
{CO} DAConverter?                                       315 $H $NUINT -> nr1
{CO} ACALibration                                       316 $TGAH char:uint(LEVel DELay TEMPerature)
{CO} CALibration                                        317 $TH $NUINT
{CO} CALibration?                                       317 $H -> nr1
{CO} CTABle                                             318 $TH $NUINT, $EXPR
{CO} CTABle?                                            318 $H $NUINT -> unchanged
{CO} INPut:LTHReshold:MEASure?                          319 $H -> nr3
{CO} INPut:TMParameters                                 320 $TH $FLOAT, $FLOAT, $FLOAT
{MO} REGister:[UINT]                                    321 $TH $NUINT, $NUINT
{MO} REGister:[UINT]?                                   321 $H $NUINT -> nr1
{MO} REGister:INT                                       322 $TH $NUINT, $NINT
{MO} REGister:INT?                                      322 $H $NUINT -> nr1
{MO} REGister:FLoat                                     323 $TH $NUINT, $FLOAT
{MO} REGister:FLoat?                                    323 $H $NUINT -> nr3
{MO} SREQuest:[UINT]?                                   324 $H $NUINT -> nr1
{MO} SREQuest:INT?                                      325 $H $NUINT -> nr1
{MO} SREQuest:FLoat?                                    326 $H $NUINT -> nr3
{MO} COMPlex                                            327 $TH $NUINT, $BLOCK, $NUINT|omit
{MO} COMPlex?                                           327 $H $NUINT, char:uint(HEX BIN)|omit, $NUINT|omit -> defblock|hex
{MO} BERRor?                                            328 $H -> unchanged
{MO} CBURn                                              329 $TH
{MO} CCLear                                             330 $TH

# ---------------------------------------------------------------------------------------------
# Setting slots and reset
*SAV                                                 11   4 $OC $UINT|$STRING
*RCL                                                 11   5 $DOC $UINT|$STRING
*RST                                                 11   6 $DOC

# The client lock
SYSTem:CLIent:LOCK                                   12 333 $H
SYSTem:CLIent:UNLock                                 12 334 $H
SYSTem:CLIent:BLOCk                                  12 335 $H
SYSTem:CLIent:[HANDle]?                              12 336 $H -> quoted
