// segmentsupport.h - what the segment commands share: their questions, the segment editor and
// the pool folders
#pragma once

class ConditionList;
class Dstring;

// The folder of the segments every setting shares, whose name begins a global segment's name.
inline constexpr char kGlobalSegments[] = "GlobalSegments";

// A kit confirmation (Yes, No, Cancel) or, with yesNo set, a question (Yes, No) with the resource
// string of module formatted with name; the answer.
int AskAboutSegment(const char* module, const char* text, const Dstring& name, bool yesNo = false);
// An information box with the resource string of "mainwin" formatted with name.
void TellAboutSegment(const char* text, const Dstring& name);
// Opens or raises the segment editor of the segment's real path for the port and block.
void OpenSegmentEditor(const Dstring& realPath, unsigned long port, unsigned long block);
