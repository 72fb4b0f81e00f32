# sample.cmd - a small command language that uses every feature of the generator.
define PORT = SGENeral:PDATa<n>

*IDN?                          1 1                                  -> unchanged
INSTrument:HANDle:CREate?      6 1   char:string, str:string, str:string -> unchanged
INSTrument:HANDle:DESTroy      1 1   char:string
$PORT:[SOURce]:VOLTage:HIGH    1 14  num:float
$PORT:[SOURce]:VOLTage:HIGH?   1 14  char:uint(HLIMit LLIMit HMAX LMAX)|omit -> nr3
$PORT:OUTPut:[STATe]           1 28 mask=1 char:uint(OFF ON)
$PORT:OUTPut:[STATe]?          1 28  -> char(OFF ON)|nr1, quoted
MMEMory:DATA                   3 2   block:block|expr:expr|nondec:uint, \
                                     num:int|num:double
MMEMory:DATA?                  9 2   -> defblock|indefblock, text, hex
