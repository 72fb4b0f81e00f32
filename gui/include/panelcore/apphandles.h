// apphandles.h - application handles on the firmware server and the system they name
#pragma once

class ConditionList;
class Dstring;

namespace panelcore {

// ":VYR:INST:HAND:CRE? <wanted>,\"KESS\",\"<resource>\"": handle is the wanted name in, the
// server's handle out (on success).
int CreateAppHandle(Dstring& handle, const Dstring& resource, ConditionList& conditions);
int DestroyAppHandle(const Dstring& handle, ConditionList& conditions);
// The system resource of the GUI's handle (":<handle>:SYST?").
int GetCurrentResource(Dstring& resource, ConditionList& conditions);
// The text of the first item of an answer ("DEMO" of "\"DEMO\""); -1 when there is none.
int FirstAnswerText(const Dstring& answer, Dstring& text, ConditionList& conditions);
// "_" and the resource, at most 12 characters and never ending in a digit (an "X" replaces
// the cut or is appended).
void MakeAppHandleFromResourceName(Dstring& handle, const Dstring& resource);

}  // namespace panelcore
