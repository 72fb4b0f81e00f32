// syncavailable.h - whether the system offers block synchronisation
#pragma once

class ConditionList;
class Dstring;

// True only when ":SGEN:GLOB:SYNC:AVA?" succeeds and answers "TRUE"; the call's result goes to
// result.
unsigned IsSyncAvailable(int& result, ConditionList& conditions);

// The program header of the sync mode's data source: ":" + application handle + ":SGEN:GLOB:SYNC:SMOD".
Dstring SyncModeHeader();
// The sync mode's text ("BSYN", "FBSY", "DAL", ...) read through its data source; without the
// data source, or when the read fails, the mode is empty. The read's result (0 without a source).
int ReadSyncMode(Dstring& mode, ConditionList& conditions);
