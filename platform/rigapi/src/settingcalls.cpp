// settingcalls.cpp - the exported calls on settings and objects of the selected system, and the
// caller's own queries; each runs its row of the call table
#include "rowcall.h"

#include "rigapi/qx38655.h"

using rigapi::RunRow;
using rigapi::TextOutput;

extern "C" {

int32_t qx38655_settingCurrentName_Q(int32_t session, int32_t size, char* name) {
  return RunRow(__func__, session, {}, TextOutput(size, name));
}

int32_t qx38655_settingSave(int32_t session, const char* name) {
  return RunRow(__func__, session, {name});
}

int32_t qx38655_settingLoad(int32_t session, const char* name) {
  return RunRow(__func__, session, {name});
}

int32_t qx38655_objectList_Q(int32_t session, const char* folder, int32_t size, char* names) {
  return RunRow(__func__, session, {folder}, TextOutput(size, names));
}

int32_t qx38655_call_Q(int32_t session, const char* query, int32_t size, char* answer) {
  return RunRow(__func__, session, {query}, TextOutput(size, answer));
}

}  // extern "C"
