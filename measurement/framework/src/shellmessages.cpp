// shellmessages.cpp - the main program's message table and the exceptions built from it
#include "framework/qzShellMessages.h"

#include <iterator>

#include "com/moduletables.h"
#include "com/server.h"
#include "qzcommon/qzException.h"
#include "winlite/msgbox.h"

namespace {

// The texts end at "%0"; their trailing blanks belong to them, and "\\n" is shown as written.
const StringTableEntry kMessages[] = {
    {0xE0000001, "Not Ready to Connect%0"},
    {0xE0000002, "Not Ready to Run %0"},
    {0xE0000004, "Change to Ready State Failed%0"},
    {0xE0000005, "Incorrect State Initialization Failed %0"},
    {0xE0000006, "Unable to Change to Stop State %0"},
    {0xE0000007, "ATL Failed to Init%0"},
    {0xE0000008, "Frame Window Failed%0"},
    {0xE0000009, "No Available Measurement Controls %0"},
    {0xE000000A, "Unable to Open File %1 %0"},
    {0xE000000B, "%1 is an invalid file type %0"},
    {0xE000000C, "Unknown exception caught %0"},
    {0xE000000D, "Control creation failed %0"},
    {0xE000000E, "Invalid measurement control - unable to query for interfaces %0"},
    {0xE0000010, "The operating system denied access to the specified file %0"},
    {0xE0000011, "The file name association is incomplete or invalid %0"},
    {0xE0000012,
     "The DDE transaction could not be completed because\\n other DDE transactions were being processed %0"},
    {0xE0000013, "The DDE transaction failed %0"},
    {0xE0000014, "The DDE transaction could not be completed\\n because the request timed out %0"},
    {0xE0000015, "The specified dynamic-link library was not found %0"},
    {0xE0000016,
     "There is no application associated with \\nthe given file name extension. This error will also be "
     "returned\\n if you attempt to print a file that is not printable %0"},
    {0xE0000017, "There was not enough memory to complete the operation %0"},
    {0xE0000018, "A sharing violation occurred %0"},
};

// Registered once under the program's own handle, which then gives every coded text.
void RegisterMessages() {
  static const bool registered = [] {
    const HMODULE module = com::ModuleHandleOf(kMessages);
    com::RegisterMessageTable(module, kMessages, std::size(kMessages));
    CqzException::SetMessageModule(module);
    CqzException::SetReportCaption(shell::kAppTitle);
    return true;
  }();
  (void)registered;
}

}  // namespace

namespace shell {

CqzException* NewException(HRESULT code, const char* source, int line) {
  RegisterMessages();
  return new CqzException(code, source, line);
}

CqzException* NewException(HRESULT code, const std::string& insert, const char* source, int line) {
  RegisterMessages();
  return new CqzException(line, source, static_cast<std::uint32_t>(code), com::ModuleHandleOf(kMessages), insert);
}

void Report(HRESULT code, const char* source, int line) {
  RegisterMessages();
  CqzException(code, source, line).ReportError();
}

}  // namespace shell

int shell::ShowMessage(const std::string& text, UINT type) {
  return winlite::MessageBox(nullptr, text, kAppTitle, type);
}
