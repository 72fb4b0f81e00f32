// panelcorekit.h - the kit started on a backend with the GUI library's classes and resources
#pragma once

#include <gtest/gtest.h>

#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "panelcore/classregistration.h"
#include "vyrbuildtree.h"

namespace display {
class Backend;
}

// The kit on the backend, the library's classes registered and panelcore.dat of the build tree
// loaded; the test ends the kit with RES_LibExit.
inline ::testing::AssertionResult StartPanelcoreKit(display::Backend* backend) {
  CORE_SetNDApp("panelcore_tests", backend);
  RES_LibInstall();
  panelcore::RegisterClasses();
  if (NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()) != 1)
    return ::testing::AssertionFailure() << NDRLib::LastError();
  return ::testing::AssertionSuccess();
}
