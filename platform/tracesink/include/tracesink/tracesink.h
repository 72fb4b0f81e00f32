// tracesink.h - the interfaces of the trace-logging server: a server that hands out named
// loggers, and the logger that writes one line
#pragma once

#include "com/bstr.h"
#include "com/unknown.h"

struct ITraceLogger;

// The server's table: IUnknown's three methods, five positions for calls no program of ours
// makes, GetLogger in position 9, one more such call in position 10.
struct ITraceLogServer : IUnknown {
  static constexpr IID Iid() {
    return {0x11FA1716, 0xBF37, 0x4E50, {0x9B, 0x48, 0x09, 0x39, 0xFE, 0x2E, 0xC4, 0x5E}};
  }
  virtual HRESULT Reserved4() = 0;
  virtual HRESULT Reserved5() = 0;
  virtual HRESULT Reserved6() = 0;
  virtual HRESULT Reserved7() = 0;
  virtual HRESULT Reserved8() = 0;
  // A logger for the name, with one reference for the caller.
  virtual HRESULT GetLogger(BSTR name, ITraceLogger** logger) = 0;
  virtual HRESULT Reserved10(BSTR text, LONG* number) = 0;
};

// The logger's table: IUnknown's three methods, two positions for calls no program of ours
// makes, Write in position 6.
struct ITraceLogger : IUnknown {
  static constexpr IID Iid() {
    return {0x628363F1, 0x416B, 0x11D4, {0x94, 0xA8, 0x00, 0x50, 0xDA, 0x6B, 0xF7, 0x27}};
  }
  virtual HRESULT Reserved4() = 0;
  virtual HRESULT Reserved5() = 0;
  virtual HRESULT Write(LONG level, BSTR name, BSTR text) = 0;
};

// The class of the trace-logging server; our own, in the library platform_tracesink, writes
// "level TAB name TAB text" lines to the file named by VYRKESSTRACEFILE.
constexpr CLSID CLSID_TraceLogServer = {
    0x991DB95B, 0x526A, 0x46C9, {0xB0, 0x7A, 0xF1, 0xC1, 0x28, 0x53, 0x5B, 0xD6}};
