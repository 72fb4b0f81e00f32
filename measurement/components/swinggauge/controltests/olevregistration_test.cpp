// olevregistration_test.cpp - what registering the output level server library writes: the
// control's class and ProgIDs, its type library, and its mark of the measurement components'
// category, which stays registered after the library is unregistered; the six property pages by
// their ProgIDs (the System page's under "Rodizer.")
#include <gtest/gtest.h>

#include "controlregistration.h"
#include "sharedserver.h"

namespace {

const ControlRegistration kOlev = {"lib/libswinggauge_server.so",
                                   "{D83A0231-C32D-4FB4-8516-3907B53A6D1C}",
                                   "qzMeasure.OutputLevel",
                                   "Output Level",
                                   "{2EF3DD57-399F-4e02-8E2F-841EA3712C27}",
                                   {{"OutputLevelPropPageSystem", "{368A72CC-3099-4846-8321-105F4E7B5200}"},
                                    {"OutputLevelPropPageOutputs", "{F87646E1-CAB9-4D27-8452-675C0A0125CE}"},
                                    {"OutputLevelPropPageParameters", "{1CE4D702-0ADC-41A1-A261-93DB310CD62D}"},
                                    {"OutputLevelPropPagePassFail", "{36762D71-F84F-47F5-BA59-1C8640B578B4}"},
                                    {"OutputLevelPropPageView", "{0CC20AC4-3CD1-4C5B-8DAA-01ABD9709A73}"},
                                    {"OutputLevelPropPageConnect", "{D77F8DEA-FB76-4D48-B5F7-B3B06FB2C8E0}"}}};

// The registry of the test program's own, which the shared server program set up.
TEST(OlevRegistration, TheControlIsFoundByItsProgIdsAndMarkedAsAMeasurementComponent) {
  SharedDemoServer();
  ExpectControlRegistration(kOlev);
}

TEST(OlevRegistration, TheSixPagesAreRegisteredByTheirProgIds) {
  SharedDemoServer();
  ExpectPageRegistration(kOlev);
}

}  // namespace
