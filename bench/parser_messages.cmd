# parser_messages.cmd - the 22 commands of the per-message parser benchmark
*IDN?                                             1 1   -> unchanged
*RST                                              1 2
*CLS                                              1 3
*OPC?                                             1 4   -> nr1
*ESR?                                             1 5   -> nr1
*STB?                                             1 6   -> nr1
SYSTem:ERRor?                                     2 1   -> nr1, quoted
SYSTem:VERSion?                                   2 2   -> nr3
ROUTe:CLOSe                                       3 1   expr:expr
ROUTe:OPEN                                        3 2   expr:expr
SOURce<n>:VOLTage:[LEVel]:[IMMediate]:[AMPLitude]  4 1   num:double
SOURce<n>:VOLTage:[LEVel]:[IMMediate]:[AMPLitude]? 4 1   -> nr3
SOURce<n>:CURRent:[LEVel]                         4 2   num:double
SOURce<n>:CURRent:[LEVel]?                        4 2   -> nr3
OUTPut<n>:[STATe]                                 5 1   char:uint(OFF ON)|num:uint
OUTPut<n>:[STATe]?                                5 1   -> nr1
MEASure:VOLTage:[DC]?                             6 1   -> nr3
MEASure:CURRent:[DC]?                             6 2   -> nr3
CONFigure:VOLTage:[DC]                            6 3   num:double
TRIGger:SOURce                                    7 1   char:uint(IMMediate BUS EXTernal)
TRIGger:SOURce?                                   7 1   -> char(IMMediate BUS EXTernal)
INITiate:[IMMediate]                              7 2
