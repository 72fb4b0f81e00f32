// startuperrors.h - the listing of the model's error queue after a start with errors
#pragma once

#include "basetypes/dstring.h"

class InstrumentModel;

// Reads the meta application's error queue of client 0 with ":VYR:SYST:ERR?", at most 42
// entries, into the text shown when the model started with errors: the heading line, then one
// line per entry, and a closing note when the queue had more entries.
Dstring StartupErrorListing(InstrumentModel& model);
