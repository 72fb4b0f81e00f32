// rowfunctions.h - the exported calls of a measurement's parameters, one line each: every one
// sends its arguments to its row of the call table as they are and answers by its row's kind
#pragma once

#include "rigapi/qx38655.h"
#include "rowcall.h"

// A value for the measurement: a number, a word or text, a whole number, or a switch (0 or 1).
#define RIGAPI_SET_REAL(name)                                                     \
  int32_t name(int32_t session, int32_t measurement, double value) {             \
    return rigapi::RunRow(#name, session, {measurement, value});                  \
  }
#define RIGAPI_SET_TEXT(name)                                                     \
  int32_t name(int32_t session, int32_t measurement, const char* value) {        \
    return rigapi::RunRow(#name, session, {measurement, value});                  \
  }
#define RIGAPI_SET_WHOLE(name)                                                    \
  int32_t name(int32_t session, int32_t measurement, int32_t value) {            \
    return rigapi::RunRow(#name, session, {measurement, value});                  \
  }
#define RIGAPI_SET_SWITCH(name)                                                   \
  int32_t name(int32_t session, int32_t measurement, int16_t value) {            \
    return rigapi::RunRow(#name, session, {measurement, value != 0 ? 1 : 0});     \
  }

// The measurement's value: a number, a text of at most size - 1 bytes, a whole number, a flag.
#define RIGAPI_GET_REAL(name)                                                     \
  int32_t name(int32_t session, int32_t measurement, double* value) {            \
    return rigapi::RunRow(#name, session, {measurement}, rigapi::RealOutput(value)); \
  }
#define RIGAPI_GET_TEXT(name)                                                     \
  int32_t name(int32_t session, int32_t measurement, int32_t size, char* text) { \
    return rigapi::RunRow(#name, session, {measurement}, rigapi::TextOutput(size, text)); \
  }
#define RIGAPI_GET_WHOLE(name)                                                    \
  int32_t name(int32_t session, int32_t measurement, int32_t* value) {           \
    return rigapi::RunRow(#name, session, {measurement}, rigapi::IntegerOutput(value)); \
  }
#define RIGAPI_GET_FLAG(name)                                                     \
  int32_t name(int32_t session, int32_t measurement, int16_t* value) {           \
    return rigapi::RunRow(#name, session, {measurement}, rigapi::FlagOutput(value)); \
  }

// A number of one terminal of the measurement.
#define RIGAPI_GET_TERMINAL_REAL(name)                                                            \
  int32_t name(int32_t session, int32_t measurement, int32_t port, int32_t terminal, double* value) { \
    return rigapi::RunRow(#name, session, {measurement, port, terminal}, rigapi::RealOutput(value)); \
  }
