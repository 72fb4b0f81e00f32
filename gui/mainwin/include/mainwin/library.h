// library.h - the main window's library as the GUI program starts it
#pragma once

namespace mainwin {

// Gives the GUI library the start-up entries and the library's tool windows; before the GUI
// library registers its windows.
void Register();
// Loads "mainwin.dat"; 0 when it does not load (the kit reported why).
int LoadDatLib();

}  // namespace mainwin
