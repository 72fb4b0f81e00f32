// statustexts.cpp - the texts of the statuses the C API returns
#include "statustexts.h"

#include "rigapi/qx38655.h"

namespace rigapi {

namespace {

struct StatusRow {
  std::int32_t status;
  const char* text;
};

constexpr StatusRow kTexts[] = {
    {QX38655_SUCCESS, "Success"},
    {QX38655_INVALID_SESSION, "The session handle is unknown or closed"},
    {QX38655_INVALID_RESOURCE, "The resource text is unknown (use \"VXI0::0::INSTR\")"},
    {QX38655_INVALID_ARGUMENT,
     "An argument is missing or not allowed (no buffer, a quote in a name, a bad port text)"},
    {QX38655_BUFFER_TOO_SMALL, "The buffer is too small: the answer was cut"},
    {QX38655_NOT_SUPPORTED, "The instrument does not support this function"},
    {QX38655_NO_SYSTEM_SELECTED, "No system is selected on the session"},
    {QX38655_INSTRUMENT_ERROR, "The instrument reported an error: read its error queue"},
    {QX38655_UNEXPECTED_ANSWER, "The instrument's answer is not of the expected form"},
    {QX38655_TOO_MANY_SESSIONS, "No more sessions can be opened"},
    // riglink's client codes.
    {-1, "The handle is unknown"},
    {-2, "Too many handles"},
    {-3, "The connection to the firmware server failed"},
    {-4, "Already connected to a firmware server"},
    {-5, "Not connected to a firmware server"},
    {-6, "The firmware server name is unknown"},
    {-7, "The application has no error queue"},
    {-8, "The language set-up failed"},
    {-9, "The buffer is too small"},
    {-10, "The library is not loaded"},
    {-11, "Unloading the library failed"},
    {-12, "Wrong library"},
    {-13, "The library was not found"},
    {-14, "An exception occurred while resolving the server"},
    {-15, "An exception occurred while connecting"},
    {-16, "The server's object path is invalid"},
    {-17, "An exception occurred while disconnecting"},
    {-18, "Sending to or receiving from the firmware server failed: the connection is lost"},
    {-19, "Another client uses the application"},
    {-23, "Searching for firmware servers failed"},
    {-24, "Asking the firmware server host failed"},
};

}  // namespace

const char* StatusText(std::int32_t status) {
  for (const StatusRow& row : kTexts)
    if (row.status == status) return row.text;
  return nullptr;
}

}  // namespace rigapi
