// measurementlibrary_test.cpp - the handle rules of an automation library whose component class is
// not registered: creation fails leaving the handle 0 and no entry, and every handle is unknown
#include <gtest/gtest.h>

#include <string>

#include "measapi/measurementlibrary.h"
#include "measapi/wrapperforms.h"
#include "qzframework/qzTavMeasureBase.h"
#include "registry/scopedregistryroot.h"

namespace {

// Exercises a library in which no measurement can be created: each test sets up a scoped registry
// first, then binds a library to a class id that the tests never register. One test follows a
// failed creation through to handle lookup, the other passes unknown handles to closing, callback
// registration, last-error lookup and a forwarded component call.
const measapi::ComponentBinding kUnregistered = {
    {0x0BADC0DE, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}}, ITavMeasureBase::Iid(), ITavMeasureBase::Iid()};

TEST(MeasurementLibraryTest, AFailedCreationLeavesTheHandleZeroAndNoEntry) {
  registry::ScopedRegistryRoot registry;
  measapi::MeasurementLibrary library(kUnregistered);
  EXPECT_EQ(library.InitMeasurement(nullptr), E_POINTER);
  // Starts at a value other than 0, so the check for 0 below proves that the failed creation wrote
  // the handle.
  std::int32_t handle = 12345;
  EXPECT_LT(library.InitMeasurement(&handle), 0);
  EXPECT_EQ(handle, 0);
  EXPECT_EQ(library.Find(0), nullptr);
  EXPECT_EQ(library.Find(1), nullptr);
}

TEST(MeasurementLibraryTest, UnknownHandlesAreRefusedByEveryKindOfExport) {
  registry::ScopedRegistryRoot registry;
  measapi::MeasurementLibrary library(kUnregistered);
  for (std::int32_t handle : {0, 1, -3, 0x7FFFFFFF}) {
    EXPECT_EQ(library.CloseMeasurement(handle), E_FAIL);
    EXPECT_EQ(library.SetMeasEventsCallback(handle, nullptr, 0), E_FAIL);
    char text[80];
    std::int32_t code = 0;
    // Unlike its neighbours this call succeeds: the refusal travels in the code and the text,
    // which for -3 ends in "= -3".
    EXPECT_EQ(library.GetLastMeasError(handle, &code, text, sizeof text), S_OK);
    EXPECT_EQ(code, E_FAIL);
    EXPECT_EQ(std::string(text), "Invalid measurment handle passed to GetLastMeasError = " + std::to_string(handle));
    double delay = 0;
    // A forwarded method answers E_HANDLE here, not the E_FAIL of the exports above.
    EXPECT_EQ(measapi::CallMethod<ITavMeasureBase>(library, handle, &ITavMeasureBase::get_StartDelay,
                                                   measapi::Out(&delay)),
              E_HANDLE);
  }
  // The last error's outputs are checked before anything is written.
  char text[4] = {'x', 'x', 'x', 'x'};
  std::int32_t code = 9;
  EXPECT_EQ(library.GetLastMeasError(0, nullptr, text, sizeof text), E_POINTER);
  EXPECT_EQ(library.GetLastMeasError(0, &code, nullptr, 4), E_POINTER);
  EXPECT_EQ(library.GetLastMeasError(0, &code, text, 0), E_INVALIDARG);
  EXPECT_EQ(code, 9);
  EXPECT_EQ(std::string(text, 4), "xxxx");
}

}  // namespace
