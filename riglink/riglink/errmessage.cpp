// errmessage.cpp - the texts of the client error codes
#include "errmessage.h"

#include "rigwire/cataloguetext.h"

namespace riglink {

namespace {

// Index: minus the code.
const char* const kTokens[] = {
    nullptr,
    "RIGLINK_ERR_NO_HDL",
    "RIGLINK_ERR_TOO_MANY_HDL",
    "RIGLINK_ERR_CONNECTION_FAILED",
    "RIGLINK_ERR_ALRDY_CONNECTED",
    "RIGLINK_ERR_NO_SERV_CONNECTED",
    "RIGLINK_ERR_UNKNOWN_SERV_NAME",
    "RIGLINK_ERR_NO_APPL_ERR_QUEUE",
    "RIGLINK_ERR_LANGUAGE_SET_UP_FAILED",
    "RIGLINK_ERR_BUFFER_TO_SMALL",
    "RIGLINK_ERR_LIBRARY_NO_LOADED",
    "RIGLINK_ERR_UNLOAD_LIBRARY_FAILED",
    "RIGLINK_ERR_WRONG_LIBRARY",
    "RIGLINK_ERR_LIBRARY_NOT_FOUND",
    "RIGLINK_ERR_EXCEPTION_OCCURED_NARROW",
    "RIGLINK_ERR_EXCEPTION_OCCURED_CONNECT",
    "RIGLINK_ERR_STRINGIFIED_OBJECT_PATH",
    "RIGLINK_ERR_EXCEPTION_OCCURED_DISCONNECT",
    "RIGLINK_ERR_EXCEPTION_OCCURED_CALL",
    "RIGLINK_ERR_ANOTHER_CLIENT_USES_APPL",
};

constexpr int kCodeCount = static_cast<int>(sizeof kTokens / sizeof kTokens[0]);

}  // namespace

Dstring ErrMessageText(int code, const Dstring& storedErrorText) {
  if (code == -3 || code == -18)
    return rigwire::CatalogueText(kTokens[-code], {storedErrorText});
  if (code < 0 && code > -kCodeCount) return rigwire::CatalogueText(kTokens[-code]);
  return rigwire::CatalogueText("RIGLINK_ERR_WRONG_ERR_CODE");
}

}  // namespace riglink
