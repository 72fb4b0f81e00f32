# metacommands.cmd - command language of the meta application, below the handle VYR
define SETTING_DELAY = char:uint(YDELay NDELay ODELay)|omit

IDN?                            1 1   -> unchanged
INSTrument:LIST?                2 1   -> unchanged
INSTrument:RESource:LIST?       3 1   str:string -> unchanged
INSTrument:RESource:USED?       4 1   str:string -> char(FALSe TRUE)
INSTrument:RESource:USAGe?      5 1   str:string -> nr1
INSTrument:HANDle:CREate?       6 1   char:string, str:string, str:string -> unchanged
INSTrument:HANDle:LIST?         7 1   -> unchanged
INSTrument:HANDle:DESTroy       1 1   char:string
SYSTem:ERRor?                   8 1   -> nr1, quoted
MMEMory:SETTing:EXPort          3 1   char:string, str:string, $SETTING_DELAY
MMEMory:SETTing:EXPort?         9 1   char:string, $SETTING_DELAY -> unchanged
MMEMory:SETTing:IMPort          2 1   char:string, str:string|expr:expr
