// programmingstate.h - whether the instrument is stopped in its programming state, the one state
// in which the connection views let the user edit
#pragma once

// True also before the GUI's state sources exist.
bool InstrumentIsProgramming();
