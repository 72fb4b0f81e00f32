// syncavailable.h - whether the system offers block synchronisation
#pragma once

class ConditionList;

// True only when ":SGEN:GLOB:SYNC:AVA?" succeeds and answers "TRUE"; the call's result goes to
// result.
unsigned IsSyncAvailable(int& result, ConditionList& conditions);
