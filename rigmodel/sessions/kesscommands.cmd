# kesscommands.cmd - command language of the instrument application, below each instrument handle
# Op 31: the application itself; 37: error queue and client lock; 40: client handle and update.

IDN?                            31 1  -> unchanged
SYSTem:[RESource]?              31 4  -> unchanged
SYSTem:ERRor?                   37 0  -> nr1, quoted
SYSTem:CLIent:LOCK              37 1
SYSTem:CLIent:UNLock            37 2
SYSTem:CLIent:BLOCk             37 3
SYSTem:CLIent:[HANDle]?         40 1  -> quoted
SYSTem:UPDate?                  40 2  -> unchanged
