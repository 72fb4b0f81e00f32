// errorreports.cpp - status texts, operation names and the one routine that reports a failure
#include "coreinternal.h"

#include <algorithm>
#include <cstdio>

namespace {

struct StatusText {
  int status;
  const char* text;
};

const StatusText kTexts[] = {
    {1, "syntax error"},          {2, "disconnect error"},
    {3, "device not accessible"}, {4, "invalid link identifier"},
    {5, "parameter error"},       {6, "channel not established"},
    {7, "invalid driver handle"}, {8, "operation not supported"},
    {9, "out of resources"},      {11, "device locked by different link"},
    {12, "no lock this link"},    {15, "I/O timeout"},
    {17, "I/O error"},            {21, "invalid address"},
    {23, "I/O aborted, driver reset"}, {24, "I/O aborted, EOF terminate"},
    {29, "channel already established"}, {30, "system error"},
    {31, "driver not found"},     {32, "device clear occurred"},
    {33, "deadlock error"},       {34, "unterminated error"},
    {35, "interrupted error"},
};

const int kSoft[] = {1, 5, 6, 8, 11, 12, 21, 29, 32, 33, 34, 35};

struct OperationName {
  int id;
  const char* name;
};

const OperationName kOperations[] = {
    {1, "open"}, {2, "close"}, {3, "disconnect"}, {4, "device clear report"},
    {5, "device clear release"}, {6, "system utility"}, {8, "registerHandle"},
    {9, "getHandle"}, {10, "registerFunction"}, {11, "getFunction"}, {14, "getChar"},
    {15, "ungetChar"}, {16, "getBlock"}, {20, "putChar"}, {21, "putBlock"},
    {22, "putBlockUnbuff"}, {23, "putCall"}, {24, "putWait"}, {30, "control"},
    {31, "ioc_clear_input"}, {32, "ioc_clear_output"}, {33, "ioc_return_to_local"},
    {34, "ioc_set_address"}, {35, "ioc_set_input_dwell"}, {36, "ioc_set_output_dwell"},
    {37, "ioc_release_error"}, {38, "ioc_eom_parsed"}, {39, "ioc_valid_query"},
    {40, "ioc_mepe_off"}, {41, "ioc_eof_terminate"}, {42, "ioc_set_userptr"},
    {43, "ioc_reset_driver"}, {44, "ioc_telnet_prompt"}, {45, "ioc_telnet_echo_mode"},
    {46, "ioc_device_clear"}, {47, "ioc_flush_output"}, {59, "ioc_cmd_extension"},
    {60, "status"}, {61, "ios_inbuff_count"}, {62, "ios_get_input_dwell"},
    {63, "ios_get_output_dwell"}, {64, "ios_get_address"}, {65, "ios_address_status"},
    {66, "ios_connection_type"}, {67, "ios_get_userptr"}, {68, "ios_driver_status"},
    {69, "ios_hostname"}, {70, "ios_ipaddr"}, {71, "ios_sockets_portno"},
    {72, "ios_telnet_prompt"}, {73, "ios_telnet_echo_mode"}, {89, "ios_cmd_extension"},
    {90, "spollSet"}, {91, "spollClear"}, {92, "spollRead"}, {93, "spollEnSet"},
    {94, "spollEnRead"}, {100, "driver routine"},
};

const char* OperationText(int id) {
  for (const OperationName& entry : kOperations)
    if (entry.id == id) return entry.name;
  return nullptr;
}

// One turn of a report: the message to ErrorNotify, then the status negated.
int ReportTurn(CoreHandle* h, int status, int operation, const char* routine, const char* file,
               long line) {
  if (status <= 0 || status == DRV_NOTHING_TO_DO) return status;
  const bool live = h != nullptr && CoreHandleIsLive(h);
  if (live && h->errorNotify != nullptr) {
    char message[1024];
    std::size_t used = 0;
    // Each part is cut at the buffer's end rather than written past it.
    const auto append = [&](const char* format, auto... values) {
      const int n = std::snprintf(message + used, sizeof message - used, format, values...);
      if (n > 0) used = std::min(sizeof message - 1, used + static_cast<std::size_t>(n));
    };
    append("ERROR %ld,%s", static_cast<long>(status), DriverStatusText(status));
    if (const char* name = OperationText(operation))
      append("; Operation: %s", name);
    else
      append("; Operation: Unknown(%ld)", static_cast<long>(operation));
    if (routine != nullptr) append("; Routine: %s()", routine);
    if (file != nullptr) append("; File: %s, Line: %ld", file, line);
    h->errorNotify(status, operation, message, 0, h->errorArgument);
  }
  if (live) h->state |= core::kErrorReported;
  return -status;
}

}  // namespace

const char* DriverStatusText(int status) {
  if (status < 0) status = -status;
  for (const StatusText& entry : kTexts)
    if (entry.status == status) return entry.text;
  return "unknown critical error";
}

bool DriverStatusIsSoft(int status) {
  if (status < 0) status = -status;
  for (int soft : kSoft)
    if (soft == status) return true;
  return false;
}

int CoreReportError(CoreHandle* h, int status, int operation, int secondary, const char* routine,
                    const char* file, long line) {
  if (secondary == DRV_NOTHING_TO_DO) secondary = -secondary;
  if (secondary > 0) secondary = ReportTurn(h, secondary, operation, routine, file, line);
  status = ReportTurn(h, status, operation, routine, file, line);
  const int own = secondary < 0 ? -secondary : secondary;
  const int step = status < 0 ? -status : status;
  if (secondary == 0 || own == DRV_NOTHING_TO_DO || (DriverStatusIsSoft(own) && !DriverStatusIsSoft(step) && step != 0))
    return status;
  return secondary;
}

namespace core {

int StateStatus(std::uint32_t state, bool all) {
  if (state & (kClosed | kClosing)) return DRV_INVALID_HANDLE;
  if (state & kDisconnected) return DRV_DISCONNECT;
  if (state & kResetting) return DRV_RESET;
  if (state & kEofTerminated) return DRV_EOF_TERMINATE;
  if (state & kOpening) return DRV_NOT_ACCESSIBLE;
  if (!all) return 0;
  if (state & kDeviceClear) return DRV_DEVICE_CLEAR;
  if (state & 0x2000) return DRV_DEADLOCK;
  if (state & 0x4000) return DRV_INTERRUPTED;
  if (state & kUnterminated) return DRV_UNTERMINATED;
  return 0;
}

}  // namespace core
