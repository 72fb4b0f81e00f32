// interfacesearch.h - the GPIB interfaces the instrument I/O library has configured, as the
// gateway finds them at start-up
#pragma once

#include <string>
#include <vector>

class CLogFile;

// One configured interface; every field is text as the registry holds it.
struct InterfaceRecord {
  std::string RegKey;   // "INTF<n>"
  std::string DevName;  // "Name": what the board opens
  std::string Board;    // "Interface": the kind of board
  std::string SysCtl;   // "0" when the board is not system controller
  std::string Address;  // the board's own bus address
};

// The interfaces INTF0 to INTF99 under the library's key (or, where that key is missing, the
// older one) with all four values; a system controller is logged as not usable and left out.
std::vector<InterfaceRecord> SearchInterfaces(CLogFile* log);
