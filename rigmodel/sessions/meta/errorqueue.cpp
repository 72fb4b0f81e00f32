// errorqueue.cpp - error-queue texts of client error codes and of queued conditions
#include "rigmodel/errorqueue.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"

namespace {

// The tokens of the client error codes -1, -2, ... in order.
const char* const kClientErrorTokens[] = {
    "ERR_NO_HDL",                      "ERR_TOO_MANY_HDL",
    "ERR_CONNECTION_FAILED",           "ERR_ALRDY_CONNECTED",
    "ERR_NO_SERV_CONNECTED",           "ERR_UNKNOWN_SERV_NAME",
    "ERR_NO_APPL_ERR_QUEUE",           "ERR_LANGUAGE_SET_UP_FAILED",
    "ERR_BUFFER_TO_SMALL",             "ERR_LIBRARY_NO_LOADED",
    "ERR_UNLOAD_LIBRARY_FAILED",       "ERR_WRONG_LIBRARY",
    "ERR_LIBRARY_NOT_FOUND",           "ERR_EXCEPTION_OCCURED_NARROW",
    "ERR_EXCEPTION_OCCURED_CONNECT",   "ERR_STRINGIFIED_OBJECT_PATH",
    "ERR_EXCEPTION_OCCURED_DISCONNECT", "ERR_EXCEPTION_OCCURED_CALL",
    "ERR_ANOTHER_CLIENT_USES_APPL",    "ERR_SERIAL_PORT",
    "ERR_HDL_MISUSE",                  "ERR_SAME_CLIENT_BLOCKED_APPL",
};
constexpr int kClientErrorCount = sizeof kClientErrorTokens / sizeof kClientErrorTokens[0];

constexpr long kDeviceSpecificError = -300;

Dstring DeviceSpecificText(const Condition& condition) {
  Dstring text;
  text.sprintf("Device-specific error;%ld %s", condition.tokenId, condition.message.c_str());
  return text;
}

}  // namespace

void AppendClientError(int code, ConditionList& list) {
  const bool known = code <= -1 && code >= -kClientErrorCount;
  ConditionListLoader loader(list);
  loader.ConditionToken(known ? kClientErrorTokens[-code - 1] : "ERR_WRONG_ERR_CODE");
  loader.ConditionDone();
}

Dstring GetErrorText(int code) {
  ConditionList scratch;
  AppendClientError(code, scratch);
  Dstring text;
  text.sprintf("%ld,\"%s\"", kDeviceSpecificError, DeviceSpecificText(scratch[0]).c_str());
  return text;
}

void GetErrorQueueEntry(ConditionList& list, DataParcel& output) {
  long code = 0;
  Dstring text("No error");
  if (list.length() > 0) {
    code = kDeviceSpecificError;
    text = DeviceSpecificText(list[0]);
    list.remove(0UL);
  }
  output[0].SetValue(code);
  output[1].SetValue(text);
}
