// qzRegistration.h - registering and removing the program and its file types ("-r", "-u", "-s")
#pragma once

#include <string>
#include <vector>

// The registration switches of a command line: each counts only as an argument of its own, in
// any case ("-R" and "/r" register; a path holding "-r" does not).
struct RegistrationSwitches {
  bool registering = false;
  bool unregistering = false;
  bool silent = false;

  static RegistrationSwitches Parse(const std::vector<std::string>& arguments);
  // Registering or removing ends the program after the work.
  bool EndsProgram() const { return registering || unregistering; }
};

// Registers (register wins over unregister) or removes the program's AppID under
// HKEY_CLASSES_ROOT, then its file types. Nothing happens without either switch.
void ApplyRegistrationSwitches(const RegistrationSwitches& switches, const std::string& programPath);

// Points ".<extension>" at the ProgID and the ProgID's open command at the program, or removes
// both; a removal of an extension that another program's ProgID holds asks first unless silent
// (No keeps it). 0 for an extension shorter than 3 characters at removal, else 1.
int RegisterFileType(const char* extension, const char* progId, const char* description,
                     const std::string& programPath, bool registering, bool silent);

// Both file types of the program, workspaces ("mws") and measurements ("mcp").
void RegisterFileTypes(bool registering, bool silent, const std::string& programPath);
