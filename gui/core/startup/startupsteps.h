// startupsteps.h - steps of the start-up that the polling repeats after another client's lock
#pragma once

#include "panelcore/entrypoints.h"
#include "panelcore/startupchoice.h"

class ConditionList;
class Dstring;

namespace panelcore {

// ":<handle><tail>" through the GUI's session.
int SendOnHandle(const Dstring& tail, Dstring& answer, ConditionList& conditions);

// The sequencer's loop levels through the sequence model; nonzero when there is none.
int InitNumLoopLevels(ConditionList& conditions);

}  // namespace panelcore
