// inplaceserverfixture.h - a component's control put in place by a container (inplacefixture.h)
// with a firmware server session opened before the control is made, and a measurement created on
// the session's demonstration system
//   class BerInPlaceTest : public InPlaceServerTest<IqzMeasureBer, CqzMeasureBer, CqzBERMeasModel,
//                                                   CqzBERDrawGraphFactory> {};
//   ASSERT_EQ(CreateDemoMeasurement(), S_OK);
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "atllite/ccombstr.h"
#include "control/inplacefixture.h"
#include "sharedserver.h"

// Interface is the control's measurement interface with CreateMeasurement; Session the firmware
// server session of the test.
template <class Interface, class Control, class Model, class GraphFactory, class Session = DemoEyeSession>
class InPlaceServerTest : public InPlaceControlTest<Control, Model, GraphFactory> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session_.Open());
    InPlaceControlTest<Control, Model, GraphFactory>::SetUp();
  }
  // A measurement on the demonstration system as analyzer and as the given generator.
  HRESULT CreateDemoMeasurement(const char* generator = "DEMO") {
    Interface& measure = *this->control_;
    const CComBSTR server{std::string_view("127.0.0.1")}, port{std::string_view(Session::Port())};
    const CComBSTR system{std::string_view("DEMO")}, with{std::string_view(generator)}, none{std::string_view("")};
    return measure.CreateMeasurement(server, port, system, with, none, 0);
  }

  Session session_;
};
