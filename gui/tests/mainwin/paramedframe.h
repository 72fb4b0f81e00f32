// paramedframe.h - the test frame in which the window registry opens parameter editors, on the
// real server or on a scripted peer alike
#pragma once

#include "basetypes/dstring.h"
#include "mainwin/paramedwin.h"

class NDMDIArea;
class TestFrame;

// Registers the editor and the kit's windows and shows a test frame whose MDI area holds the
// windows opened; false (and the test failed) when the frame has no area.
bool ShowEditorFrame(TestFrame*& frame, NDMDIArea*& area);
// Ends every window of the area, the frame and the registrations.
void EndEditorFrame(TestFrame*& frame, NDMDIArea*& area);
// Opens the editor on a resource through the registry, as the connection window does.
ParameditParamEdWin* OpenEditor(ParameditResType type, const Dstring& path, unsigned long startPage = 0);
