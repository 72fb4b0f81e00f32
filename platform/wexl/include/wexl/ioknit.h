// ioknit.h - the configuration utility's service table, which its library ioknit32 fills for
// the configuration plug-ins of the drivers (get_ioknit_entry_pts), and the entry record
#pragma once

#include <cstdint>

// An interface entry as the utility hands it to a plug-in: its key name ("INTF3"), then the
// validity flag at offset 32.
struct IoknitEntry {
  char keyName[32];
  std::int32_t valid;
};

// The services by slot; slots the plug-ins do not use stay null. Texts are NUL-terminated.
struct IoknitServices {
  void* slot0;
  int (*createEntry)(IoknitEntry* entry);  // 1: a new entry; non-zero on success
  void* slots2to4[3];
  int (*unitFree)(long unit);  // 5
  void (*claimUnit)(long unit);
  void (*releaseUnit)(long unit);
  int (*nameFree)(const char* name);  // 8: the instrument I/O library's interface names
  void (*claimName)(const char* name);
  void (*releaseName)(const char* name);
  int (*visaNameFree)(const char* name);  // 11
  void (*claimVisaName)(const char* name);
  void (*releaseVisaName)(const char* name);
  // 14: marks the entry valid (1) or invalid (0) for the driver; the entry.
  IoknitEntry* (*markEntry)(IoknitEntry* entry, const char* driver, int valid);
  int (*deleteEntry)(IoknitEntry* entry);  // 15
  void* slot16;
  int (*prepareDelete)(IoknitEntry* entry);  // 17: before slot 15
  void* slots18to19[2];
  long (*readNumber)(IoknitEntry* entry, const char* value, long fallback);  // 20
  // 21: the text, or the fallback, cut to the buffer; its length.
  int (*readText)(IoknitEntry* entry, const char* value, const char* fallback, char* buffer, int size);
  int (*writeText)(IoknitEntry* entry, const char* value, const char* text);  // 22: makes the key when needed
  void* slots23to25[3];
  int (*offersVisaConfig)(IoknitEntry* entry);  // 26
  void* slot27;
  void (*entryMade)(void* window, IoknitEntry* entry);   // 28
  void (*editVisaConfig)(void* window, IoknitEntry* entry);  // 29
  int (*validName)(const char* name);  // 30
};

extern "C" {
void get_ioknit_entry_pts(IoknitServices* services);
// The utility's start: no name or unit is claimed.
void ioknit_start();
}
