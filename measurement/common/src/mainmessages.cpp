// mainmessages.cpp - the main program's message table for its own error codes
#include <mutex>

#include "com/moduletables.h"
#include "com/server.h"
#include "qzcommon/qzException.h"

namespace {

// "%0" ends each message, so the formatted text carries no line end.
const StringTableEntry kMainMessages[] = {
    {0xE0000001, "Not Ready to Connect%0\r\n"},
    {0xE0000002, "Not Ready to Run %0\r\n"},
    {0xE0000003, "Change to Download State Failed%0\r\n"},
    {0xE0000004, "Change to Ready State Failed%0\r\n"},
    {0xE0000005, "Incorrect State Initialization Failed %0\r\n"},
    {0xE0000006, "Unable to Change to Stop State %0\r\n"},
    {0xE0000007, "ATL Failed to Init %0\r\n"},
    {0xE0000008, "Frame Window Failed %0\r\n"},
    {0xE0000009, "No Available Measurement Controls %0\r\n"},
    {0xE000000A, "Unable to Open File %1 %0\r\n"},
    {0xE000000B, "%1 is an invalid file type %0\r\n"},
    {0xE000000C, "Unknown exception caught %0\r\n"},
    {0xE000000D, "Control creation failed %0\r\n"},
    {0xE000000E, "Invalid measurement control - unable to query for interfaces %0\r\n"},
    {0xE000000F, "Properties not available for this control %0\r\n"},
    {0xE0000010, "The operating system denied access to the specified file %0\r\n"},
    {0xE0000011, "The file name association is incomplete or invalid %0\r\n"},
    {0xE0000012, "The DDE transaction could not be completed because\\n other DDE transactions were being processed %0\r\n"},
    {0xE0000013, "The DDE transaction failed %0\r\n"},
    {0xE0000014, "The DDE transaction could not be completed\\n because the request timed out %0\r\n"},
    {0xE0000015, "The specified dynamic-link library was not found %0\r\n"},
    {0xE0000016, "There is no application associated with \\nthe given file name extension. This error will also be returned\\n if you attempt to print a file that is not printable %0\r\n"},
    {0xE0000017, "There was not enough memory to complete the operation %0\r\n"},
    {0xE0000018, "A sharing violation occurred %0\r\n"},
};

}  // namespace

HMODULE QzMainMessageModule() {
  static std::once_flag registered;
  static HMODULE module = com::ModuleHandleOf(kMainMessages);
  std::call_once(registered, [] { com::RegisterMessageTable(module, kMainMessages, std::size(kMainMessages)); });
  return module;
}
