// entrypoints.h - the GUI library as the GUI program calls it, at fixed points of its life,
// and the instrument services that many windows use
#pragma once

class ConditionList;
class Dstring;

namespace panelcore {

// Start: the data sources, the session, port model, transfer engine and setting profile, and
// the main loop; the start-up parameter set number from the environment.
int Init(ConditionList& conditions);
void RegisterConstants();
void RegisterEvents();
void RegisterVerbs();
// The library's thirteen tool windows with the window registry, in their order; a row registers
// once the library that holds its window has given its procedures (SetToolWindow).
void RegisterWindows();
void UnregisterWindows();
// Loads "panelcore.dat" (module "panelcore").
void LoadDatLib();
// The start-up: choose the system, connect, load or make the setting, self test, polling.
void RegistrationFinished();
// Stops polling, gives the handle back, tears everything down; the last failure or 0.
int End(ConditionList& conditions);

// Shows the conditions of a failure in the error box, unless the result is 0 or -19 (another
// client holds the instrument: never shown), and empties the list.
void ShowFailure(ConditionList& conditions, int result);

// The power-on and short global self tests at start, unless turned off or the system runs.
int DoSelfTest(ConditionList& conditions);

unsigned long GetConfigParamSet();
void SetConfigParamSet(unsigned long set);

int Connect(ConditionList& conditions);
int Disconnect(ConditionList& conditions);
unsigned IsConnected();
// Syncs the segments, lets the measurement mode commit its edit, starts the instrument.
int Run(ConditionList& conditions);
int Stop(ConditionList& conditions);
void NfyDelayedStop(void* clientData);
int SequenceForce(ConditionList& conditions);
// Before a sequence edit: a trigger mode other than "SEQ" is set to it when the user agrees.
int CheckTriggerMode(ConditionList& conditions);

}  // namespace panelcore
