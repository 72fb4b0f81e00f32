// frontdesk.h - the GUI program: its start, its run and its end
#pragma once

#include <memory>
#include <string>

namespace display {
class Backend;
}

namespace frontdesk {

// Opens the display the kit runs on; null with the reason when there is none.
using BackendStart = std::unique_ptr<display::Backend> (*)(int& argc, char** argv, std::string& error);

// The program from its argument vector (module path first): registers with the process
// registry, starts the kit on the display, reads the settings, starts both GUI libraries,
// shows the main window once connected and runs it, then ends everything. Always 0, except
// when no display can be opened (1).
int Main(int argc, char** argv, BackendStart startBackend);

// Gives the window registry's rows of the tool windows their load procedures (and instance
// queries): the main window's library and every tool window library the program links.
void RegisterToolWindows();

// Every category of the run-time locale becomes the classic "C" locale.
void UseClassicLocale();

}  // namespace frontdesk
