// dutcablecheck.h - the simulated device's cables checked against the systems at start-up
#pragma once

#include <string>

class VyrInstrument;

// Checks that every cable of the simulated device under test runs from a generator output to
// an analyzer input of a described system, asking the connected model as a client would (a
// handle on each system, its "CONNTYPE" readings; the handles go again). False with
// "line N: reason" at the first cable that does not; true when the model is off.
bool CheckSimulatedDutCables(VyrInstrument& instrument, std::string& problem);
