// xdg_autostart.h - the desktop's autostart entry that starts a program when the user logs on
#pragma once

#include <string>

// Where the start-up configuration keeps the autostart entry of the user software:
// "velmora38655startup.desktop" in $XDG_CONFIG_HOME/autostart, else in ~/.config/autostart.
// IoConfig::StartUp_StoreToRegistry writes it beside the Run key's value and removes it with
// that value. Empty when neither variable is set.
std::string AutostartEntryPath();

// Writes the entry that runs the program (one argument, quoted as the desktop entry format
// asks), creating the folder; false when it cannot be written.
bool WriteAutostartEntry(const std::string& program);

// Removes the entry; true also when there was none.
bool RemoveAutostartEntry();
