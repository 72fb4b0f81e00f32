// propertyvalue.h - the value a control's property getter hands back, for tests that compare it
//   EXPECT_EQ(PropertyValue(dut_, &IqzMeasureDUTOutput::get_Scale, Logarithmic), Linear);
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "com/comtypes.h"

// The getter reads into a value preset to start, one other than the value expected, so that a
// getter that writes nothing is caught; an answer other than S_OK fails the test. Object is a
// pointer or a smart pointer to the control.
template <class Object, class Interface, class T>
T PropertyValue(const Object& object, HRESULT (Interface::*get)(T*), std::type_identity_t<T> start) {
  T value = start;
  EXPECT_EQ((std::to_address(object)->*get)(&value), S_OK);
  return value;
}
