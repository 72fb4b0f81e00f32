// registration.h - the GUI program's entries into the GUI library and the help library: each
// calls the GUI library's entry of the same role, then the help library's
#pragma once

class registration {
public:
  // Starts both libraries, registers their constants, events, verbs, classes and windows and
  // loads their resource files; failures of the start are dropped (no server is needed yet).
  static void Init();
  // The start-up: parameters, connection, handle, setting, self test, polling.
  static void RegistrationFinished();
  // Unregisters the windows of both libraries, then ends them; failures are dropped.
  static void End();
  static void RegisterConstants();
  static void RegisterEvents();
  static void RegisterVerbs();
  static void RegisterClasses();
  static void RegisterWindows();
  static void UnregisterWindows();
  static void LoadDatLibs();
};
