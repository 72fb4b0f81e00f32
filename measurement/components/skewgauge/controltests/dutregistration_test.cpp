// dutregistration_test.cpp - what registering the output timing server library writes: the
// control's class and ProgIDs, its type library, and its mark of the measurement components'
// category, which stays registered after the library is unregistered; the component's own
// property pages by their ProgIDs (the System page's under "Rodizer."); the library stays loaded
// while a control made by its ProgID lives
#include <gtest/gtest.h>

#include "canunloadnow.h"
#include "com/activation.h"
#include "controlregistration.h"
#include "skewrunfixture.h"

namespace {

const ControlRegistration kDut = {"lib/libskewgauge_server.so",
                                  "{A6C230CA-A36A-11D4-8136-005004D05498}",
                                  "qzMeasure.DUTOutputTiming",
                                  "DUT Output Timing - Jitter",
                                  "{A6C230BC-A36A-11D4-8136-005004D05498}",
                                  {{"DUTOutputPropPageSystem", "{9E1424B0-AF54-11D4-94CB-0050DA6BF727}"},
                                   {"DUTOutputPropPageOutputs", "{9E1424B1-AF54-11D4-94CB-0050DA6BF727}"},
                                   {"DUTOutputPropPageParameters", "{9E1424B2-AF54-11D4-94CB-0050DA6BF727}"},
                                   {"DUTOutputPropPagePassFail", "{9E1424B3-AF54-11D4-94CB-0050DA6BF727}"},
                                   {"DUTOutputPropPageView", "{9E1424B4-AF54-11D4-94CB-0050DA6BF727}"},
                                   {"DUTOutputPropPageConnect", "{9287A391-0D95-11D5-94E1-0050DA6BF727}"}}};

// The registry of the test program's own, which its server program set up.
TEST(DutRegistration, TheControlIsFoundByItsProgIdsAndMarkedAsAMeasurementComponent) {
  skewrun::Server();
  ExpectControlRegistration(kDut);
}

TEST(DutRegistration, TheSixPagesAreRegisteredByTheirProgIdsAndMadeByClassId) {
  skewrun::Server();
  ExpectPageRegistration(kDut);
}

TEST(DutRegistration, WhileAControlMadeByItsProgIdLivesTheLibraryCannotUnload) {
  skewrun::Server();
  const std::string library = VyrBuildTreePath(kDut.library);
  ASSERT_EQ(com::RegisterServerLibrary(library, false), S_OK);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  CLSID clsid{};
  ASSERT_EQ(CLSIDFromProgID(u"qzMeasure.DUTOutputTiming", &clsid), S_OK);
  EXPECT_TRUE(clsid == kMeasureDUTOutputClsid);
  com::ComPtr<IqzMeasureDUTOutput> control;
  ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IqzMeasureDUTOutput::Iid(), control.ReceiveVoid()),
            S_OK);
  EXPECT_EQ(LoadedLibraryCanUnloadNow(library), S_FALSE);
  control.Reset();
  EXPECT_EQ(LoadedLibraryCanUnloadNow(library), S_OK);
  CoFreeUnusedLibraries();
  CoUninitialize();
  ASSERT_EQ(com::RegisterServerLibrary(library, true), S_OK);
}

}  // namespace
