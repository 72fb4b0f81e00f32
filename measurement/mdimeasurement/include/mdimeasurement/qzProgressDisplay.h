// qzProgressDisplay.h - a measurement control's progress event shown in the status bar
#pragma once

#include <string>

class CqzTavStatusBar;

// Drives the status bar's progress operations by the event's kind: 0 a new progress bar, 1 the
// busy animation with a status text, 2 the end, 3 a step, 4 a status text, 5 a text on the bar.
// The value is a fraction (shown times 100); an unknown kind does nothing.
void ShowMeasurementProgress(CqzTavStatusBar& bar, int kind, double value, const std::string& text);
