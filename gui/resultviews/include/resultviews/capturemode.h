// capturemode.h - the system's measurement mode as the analyzer memories depend on it
#pragma once

class ConditionList;
class Dstring;

// Reads ":<handle>:SGEN:GLOB:CONF?" into answer; 0 or the failure.
int QueryMeasurementMode(Dstring& answer, ConditionList& conditions);
// Whether the mode answer is one of the capture modes CAPT, ECAP and CCAP (those fill the
// analyzer memories); plain is the capture of data only.
bool IsCaptureMode(const Dstring& answer);
bool IsPlainCaptureMode(const Dstring& answer);
