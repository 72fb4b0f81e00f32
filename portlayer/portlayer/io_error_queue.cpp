// io_error_queue.cpp - reading a module's error queue into condition lines or a caller's text
#include "portlayer/io.h"

#include "io_internal.h"
#include "portlayer/io_err_string.h"

#include <algorithm>
#include <cstring>
#include <vector>

IoState Io::RdErrQueue(IoPathToken token, void* handle, IoErrString& errors, ModeA24 mode) {
  std::vector<char> text(kErrorQueueBytes, '\0');
  unsigned long status = ModStatDone;
  const char* message = nullptr;
  if (RdErrQueue(token, handle, text.data(), status, &message, mode) == IoFailed)
    return ReportTransferFailure(errors, message);
  if (text[0] == '\0') return IoSuccess;
  errors.ConditionToken("FW_ERR_MSG_FROM_A_MODULE_PAST");
  errors.ConditionArgument(text.data());
  errors.ConditionDone();
  return IoDoneWithNote;
}

IoState Io::RdErrQueue(IoPathToken token, void* handle, char* text, int length,
                       unsigned long& status, IoErrString& errors, ModeA24 mode) {
  std::vector<char> queue(kErrorQueueBytes, '\0');
  const char* message = nullptr;
  if (RdErrQueue(token, handle, queue.data(), status, &message, mode) == IoFailed) {
    if (status == ModStatDone) return ReportTransferFailure(errors, message);
    return ReportUnexpectedStatus(*this, errors, status);
  }
  queue.back() = '\0';
  if (length > 0) {
    const std::size_t room = static_cast<std::size_t>(length) - 1;
    const std::size_t copied = std::min(std::strlen(queue.data()), room);
    std::memcpy(text, queue.data(), copied);
    text[copied] = '\0';
  }
  return queue[0] == '\0' ? IoSuccess : IoDoneWithNote;
}
