// femregistration_test.cpp - what registering the fast eye-mask server library writes: the
// control's class and ProgIDs, its marks and type library, its six property pages, and its place in the
// measurement components' category, which stays after the library is unregistered
#include <gtest/gtest.h>

#include "controlregistration.h"
#include "sharedserver.h"

namespace {

const ControlRegistration kFem = {"lib/libstencilgauge_server.so",
                                  "{FD5A1968-889E-4AA3-95AC-7C07A789E6EC}",
                                  "qzMeasure.FastEyeMask",
                                  "Fast Eye Mask",
                                  "{BD331FF0-E7A2-4781-A069-C67790F03997}",
                                  {{"FastEyeMaskPropPageSystem", "{F64AC1E6-0019-4BA1-B1AB-A550993D8803}"},
                                   {"FastEyeMaskPropPageOutputs", "{98BD0116-317C-425E-9B7E-7DDCE6269D4A}"},
                                   {"FastEyeMaskPropPageParameters", "{0D10C799-B198-4AA3-AA71-C02415C32C8F}"},
                                   {"FastEyeMaskPropPagePassFail", "{AEEB56DF-E185-429F-B183-C51DDF63C13F}"},
                                   {"FastEyeMaskPropPageView", "{89C7A6B1-B927-4C2E-AB10-D51CF1E0DEEE}"},
                                   {"FastEyeMaskPropPageConnect", "{8F03F162-6615-4E3B-9E7A-109DF6E1DBF7}"}}};

TEST(FemRegistration, TheControlIsFoundByItsProgIdsAndListedAsAMeasurementComponent) {
  SharedDemoServer();
  ExpectControlRegistration(kFem);
}

TEST(FemRegistration, TheSixPagesAreRegisteredByTheirProgIds) {
  SharedDemoServer();
  ExpectPageRegistration(kFem);
}

}  // namespace
