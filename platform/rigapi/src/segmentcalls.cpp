// segmentcalls.cpp - the exported calls on segments of the selected system; each runs its row of
// the call table
#include "rowcall.h"

#include "rigapi/qx38655.h"

using rigapi::IntegerOutput;
using rigapi::RunRow;
using rigapi::TextOutput;

extern "C" {

int32_t qx38655_segmentExists_Q(int32_t session, const char* name, int32_t size, char* exists) {
  return RunRow(__func__, session, {name}, TextOutput(size, exists));
}

int32_t qx38655_segmentDelete(int32_t session, const char* name) {
  return RunRow(__func__, session, {name});
}

int32_t qx38655_segmentCreate(int32_t session, const char* name, const char* type,
                              int32_t* segment) {
  return RunRow(__func__, session, {name, type}, IntegerOutput(segment));
}

int32_t qx38655_segmentOpen(int32_t session, const char* name, int32_t* segment) {
  return RunRow(__func__, session, {name}, IntegerOutput(segment));
}

int32_t qx38655_segmentSetText(int32_t session, int32_t segment, const char* coding) {
  return RunRow(__func__, session, {segment, coding});
}

int32_t qx38655_segmentInsert(int32_t session, int32_t segment, int32_t position, const char* what,
                              const char* where, int32_t count) {
  return RunRow(__func__, session, {segment, position, what, where, count});
}

int32_t qx38655_segmentLength_Q(int32_t session, int32_t segment, int32_t* length) {
  return RunRow(__func__, session, {segment}, IntegerOutput(length));
}

int32_t qx38655_segmentDataWrite(int32_t session, int32_t segment, int32_t firstTrace,
                                 int32_t firstVector, int32_t lastTrace, int32_t lastVector,
                                 const char* hex) {
  return RunRow(__func__, session, {segment, firstTrace, firstVector, lastTrace, lastVector, hex});
}

int32_t qx38655_segmentData_Q(int32_t session, int32_t segment, int32_t firstTrace,
                              int32_t firstVector, int32_t lastTrace, int32_t lastVector,
                              int32_t size, char* hex) {
  return RunRow(__func__, session, {segment, firstTrace, firstVector, lastTrace, lastVector},
                TextOutput(size, hex));
}

int32_t qx38655_segmentSave(int32_t session, int32_t segment) {
  return RunRow(__func__, session, {segment});
}

int32_t qx38655_segmentClose(int32_t session, int32_t segment) {
  return RunRow(__func__, session, {segment});
}

int32_t qx38655_segmentInfo_Q(int32_t session, int32_t segment, int32_t size, char* coding) {
  return RunRow(__func__, session, {segment}, TextOutput(size, coding));
}

int32_t qx38655_segmentInfo2_Q(int32_t session, int32_t segment, int32_t* width) {
  return RunRow(__func__, session, {segment}, IntegerOutput(width));
}

int32_t qx38655_segmentLoadFromFile(int32_t session, const char* path, const char* replace,
                                    const char* setting) {
  return RunRow(__func__, session, {path, replace, setting});
}

int32_t qx38655_segmentLoadFromBuffer(int32_t session, const char* text, const char* replace,
                                      const char* setting) {
  return RunRow(__func__, session, {text, replace, setting});
}

}  // extern "C"
