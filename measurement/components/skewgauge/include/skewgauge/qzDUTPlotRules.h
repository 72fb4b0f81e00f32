// qzDUTPlotRules.h - what the plot and the overlay of a terminal agree on: where its delays are
// drawn from and when a clock terminal is left out
#pragma once

class CqzDUTDataTerminal;
class CqzDUTPlotInformation;

namespace NqzDUTPlotRules {

// Relative delays are drawn less the reference delay of the terminal's port; absolute ones as
// they are.
double DelayOffset(const CqzDUTDataTerminal& terminal, const CqzDUTPlotInformation& information);
// False for a clock terminal that is not the clock of exactly one port while delays are
// relative: its delays have no one reference.
bool ShownAsClockRole(CqzDUTDataTerminal& terminal, const CqzDUTPlotInformation& information);

}  // namespace NqzDUTPlotRules
