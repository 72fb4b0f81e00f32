// lansetup.h - the configuration plug-in of the internal-instrument driver: what the instrument
// I/O library's configuration utility calls to add, edit, check and delete its interface entries
#pragma once

#include "wexl/ioknit.h"

// The utility's callbacks: word 0 shows an interface line (with its entry), word 1 takes one
// away. A line is the VISA column, a TAB and the interface name column.
struct LansetupCallbacks {
  void (*showLine)(const char* line, IoknitEntry* entry);
  void (*removeLine)(const char* line);
};

// The plug-in's entry points in the order the utility keeps them; each is also exported by name.
struct LansetupEntryTable {
  const char* (*getInterfaceDescription)();
  int (*eight)();
  const char* (*getDriverName)();
  int (*deleteInterfaceEntry)(void* unused, IoknitEntry* entry, int release);
  int (*validExistingInterfaceEntry)(void* unused, IoknitEntry* entry);
  void (*registerIoconfigCallbacks)(const LansetupCallbacks* callbacks);
  int (*dialogAddInterfaceEntry)(void* parentWindow, void* unused);
  int (*dialogUpdateInterfaceEntry)(void* parentWindow, void* unused, IoknitEntry* entry);
};

// The first call of any entry point starts the plug-in: it loads "intfcfg/libioknit32.so" below
// the library's base folder (registry value BaseDir) and takes its services. Without them it
// shows "Unable to load ioknit dll" and ends the process with 1.
extern "C" {
LansetupEntryTable* get_entry_points(LansetupEntryTable* table);
const char* get_interface_description();  // "n/a\tInternal Instrument"
const char* get_driver_name();             // "qxinst"
// Releases the entry's names and unit (when release is not 0), then deletes it; 1.
int delete_interface_entry(void* unused, IoknitEntry* entry, int release);
// Checks an existing entry, reports what is wrong and marks it; 1 valid, 0 not.
int valid_existing_interface_entry(void* unused, IoknitEntry* entry);
void register_ioconfig_callbacks(const LansetupCallbacks* callbacks);
// The dialog "Internal Instrument Configuration": 1 when an entry was stored, 0 when cancelled.
int dialog_add_interface_entry(void* parentWindow, void* unused);
int dialog_update_interface_entry(void* parentWindow, void* unused, IoknitEntry* entry);
}
