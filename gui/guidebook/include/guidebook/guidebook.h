// guidebook.h - the entry points of the help library that the GUI library calls at start and end
#pragma once

namespace guidebook {
void Init();
void RegisterConstants();
void RegisterEvents();
void RegisterVerbs();
void RegisterClasses();
void RegisterWindows();
void RegistrationFinished();
void UnregisterWindows();
// Loads the resource library "guidebook" from datFile (editable with "LEARNINGPRODUCTS" set)
// and creates the help object. 0 when the file does not load.
int LoadDatLib(const char* datFile = "guidebook.dat");
// Deletes the help object and unloads the resource library.
void End();
}  // namespace guidebook
