// pagetrace_test.cpp - the spectral-jitter pages' ends in the trace under their names, the Ports
// page under the framework page's (through the real trace server, in a child process, as tracing
// once off stays off for the process)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../../common/tests/tracefixture.h"
#include "atllite/ccomobject.h"
#include "qzcommon/qzLogger.h"
#include "wobblegauge/qzSpectralJitterPropPages.h"

namespace {

using PageTraceTest = LoggerTest;

template <class Page>
bool MakeAndRelease() {
  CComObject<Page>* page = nullptr;
  if (CComObject<Page>::CreateInstance(&page) != S_OK) return false;
  page->AddRef();
  page->Release();
  return true;
}

TEST_F(PageTraceTest, EachPageTracesItsEndUnderItsNameThePortsPageUnderTheFrameworks) {
  TurnOn();
  RegisterSink();
  EXPECT_IN_CHILD(([] {
    qzcommon::detail::tracingAllowed.store(true);
    return MakeAndRelease<CqzSpectralJitterPropPageSystem>() && MakeAndRelease<CqzSpectralJitterPropPagePorts>() &&
           MakeAndRelease<CqzSpectralJitterPropPageParameters>() &&
           MakeAndRelease<CqzSpectralJitterPropPagePassFail>() && MakeAndRelease<CqzSpectralJitterPropPageView>() &&
           MakeAndRelease<CqzSpectralJitterPropPageConnect>();
  }()));
  const std::vector<std::string> lines = Lines();
  for (const char* page : {"CqzSpectralJitterPropPageSystem", "CqzMeasBasePropPagePorts",
                           "CqzSpectralJitterPropPageParameters", "CqzSpectralJitterPropPagePassFail",
                           "CqzSpectralJitterPropPageView", "CqzSpectralJitterPropPageConnect"}) {
    const std::string expected = std::string("3\tCqzTavMeasurePropPageBase\t") + page + " Destroyed";
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
  }
}

}  // namespace
