// testserver.h - the class and interface of the test server library
#pragma once

#include "com/unknown.h"

// A counter that must be run (OleRun) before it counts.
struct ITestCounter : IUnknown {
  static constexpr IID Iid() {
    return {0x5A0E2C41, 0x7B1D, 0x4E62, {0x9C, 0x33, 0x10, 0x6F, 0x2A, 0x4B, 0x58, 0x01}};
  }
  virtual HRESULT Increment(LONG* value) = 0;
  virtual HRESULT GetRunning(BOOL* running) = 0;
};

constexpr CLSID CLSID_TestCounter = {
    0x5A0E2C40, 0x7B1D, 0x4E62, {0x9C, 0x33, 0x10, 0x6F, 0x2A, 0x4B, 0x58, 0x01}};
constexpr const char* kTestCounterProgId = "VyrTest.Counter.1";
constexpr const char* kTestCounterUserType = "Vyr Test Counter";
