# testlanguage.cmd - command language of the parser tests: every feature of the generated tables
define HIDDEN = mask=1073741824
define MARKED = mask=536870912
define LEVEL = SOURce<n>:[VOLTage]:[LEVel]

# Common commands, stored without their asterisk.
*IDN?                                   1 1   -> unchanged
*RST                                    1 2

# Answers of several values.
SYSTem:ERRor?                           2 1   -> nr1, quoted
SYSTem:VERSion?                         2 2   -> nr3

# Keywords that take a numeric suffix, three levels deep.
CGRoup<n>:MODule<n>:CONNector<n>:VALue  3 1   num:int
CGRoup<n>:MODule<n>:CONNector<n>:VALue? 3 1   -> nr1

# Optional keywords, nested, below a suffix; a query parameter that may be left out.
$LEVEL:HIGH                             4 1   num:double
$LEVEL:HIGH?                            4 1   char:uint(MINimum MAXimum)|omit -> nr3
$LEVEL:LOW                              4 2   num:double
$LEVEL:LOW?                             4 2   -> nr3
[CHANnel<n>]:DELay                      4 3   num:float
[CHANnel<n>]:DELay?                     4 3   -> nr3

# Enumerations with a numeric alternative; answers with alternatives.
OUTPut<n>:[STATe]                       5 1   char:uint(OFF ON)|num:uint
OUTPut<n>:[STATe]?                      5 1   -> char(OFF ON)|nr1

# Every kind of program data.
DATA:NAME                               6 1   str:string
DATA:NAME?                              6 1   -> quoted
DATA:BLOCk                              6 2   block:block
DATA:BLOCk?                             6 2   -> defblock
DATA:MODE                               6 3   char:uint(NRZ RZ DNRZ)
DATA:MODE?                              6 3   -> char(NRZ RZ DNRZ)
DATA:EXPRession                         6 4   expr:expr
DATA:ADDRess                            6 5   nondec:uint|num:uint
DATA:PAIR                               6 6   num:int, num:double|omit
DATA:PAIR?                              6 6   -> nr1, nr3
DATA:WORD                               6 7   char:string
DATA:HEX?                               6 8   -> hex

# Masks that listings hide or mark.
DIAGnostic:HIDden                       7 1   $HIDDEN
DIAGnostic:MARKed                       7 2   $MARKED
DIAGnostic:MARKed?                      7 2   $MARKED -> nr1
DIAGnostic:COUNt?                       7 3   -> nr1

# Twelve children: found by binary search.
RANGe:ALPHa?                            8 1   -> nr1
RANGe:BRAVo?                            8 2   -> nr1
RANGe:CHARlie?                          8 3   -> nr1
RANGe:DELTa?                            8 4   -> nr1
RANGe:ECHO?                             8 5   -> nr1
RANGe:FOXTrot?                          8 6   -> nr1
RANGe:GOLF?                             8 7   -> nr1
RANGe:HOTel?                            8 8   -> nr1
RANGe:INDia?                            8 9   -> nr1
RANGe:JULiett?                          8 10  -> nr1
RANGe:KILO?                             8 11  -> nr1
RANGe:LIMA?                             8 12  -> nr1
