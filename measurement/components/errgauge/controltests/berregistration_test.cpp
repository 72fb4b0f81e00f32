// berregistration_test.cpp - what registering the bit-error-ratio server library writes: the
// control's class and ProgIDs, its marks and type library, its place in the measurement
// components' category, which stays after the library is unregistered, and its six property pages
#include <gtest/gtest.h>

#include "controlregistration.h"
#include "sharedserver.h"

namespace {

const ControlRegistration kBer = {"lib/liberrgauge_server.so",
                                  "{F2B74BB9-1608-4F6E-975D-7400864B0E5B}",
                                  "qzMeasure.Ber",
                                  "Bit Error Rate",
                                  "{71712428-67D0-4A36-AA48-EA925F36C21D}",
                                  {{"BerPropPageSystem", "{0D0CEE0E-4319-4112-97B2-F15419E589C7}"},
                                   {"BerPropPageOutputs", "{E07D5DB9-464B-44C9-B6CC-E8BD9E50C487}"},
                                   {"BerPropPageParameters", "{3AE71480-7256-47BD-8418-6E73C75CE847}"},
                                   {"BerPropPagePassFail", "{9F2FF21B-4A1C-46E7-87C7-703F4AF3178C}"},
                                   {"BerPropPageView", "{A43F8DB6-64A2-4979-B401-F71911A2693C}"},
                                   {"BerPropPageConnect", "{784EABAE-63F9-494B-9054-E8F58ABD42BB}"}}};

TEST(BerRegistration, TheControlIsFoundByItsProgIdsAndListedAsAMeasurementComponent) {
  SharedDemoServer();
  ExpectControlRegistration(kBer);
}

TEST(BerRegistration, TheSixPagesAreRegisteredByTheirProgIdsTheSystemPageUnderRodizer) {
  SharedDemoServer();
  ExpectPageRegistration(kBer);
}

}  // namespace
