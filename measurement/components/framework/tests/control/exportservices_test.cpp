// exportservices_test.cpp - the export dialogs' services as a control's support objects give
// them: the free-space check that cannot estimate, the sample that cannot be made and help at
// the dialog's context
#include <gtest/gtest.h>

#include "../graph/testgraph.h"
#include "com/bstr.h"
#include "qzcommon/qzRegKey.h"
#include "qzframework/control/qzMeasComponentApp.h"
#include "qzframework/control/qzTavMeasExportBaseImpl.h"
#include "qzframework/control/qzTavMeasMiscBaseImpl.h"
#include "qzframework/pages/qzMeasExportDialogs.h"
#include "qzframework/qzExportMgr.h"
#include "registry/scopedregistryroot.h"
#include "testcontrol.h"
#include "winlite/htmlhelp.h"

namespace {

// Lends the test control export settings of its own, which the support objects can ask for through
// GetExportMgr.
class ExportingControl : public TestControl<> {
 public:
  using TestControl<>::TestControl;
  CqzExportMgr* GetExportMgr() override { return &settings; }
  CqzExportMgr settings;
};

TEST(ExportServicesTest, TheSupportObjectsAnswerTheDialogsServices) {
  // Created before the control and the application, so it is still in place when they are
  // destroyed.
  registry::ScopedRegistryRoot root;
  RunModel runModel;
  ExportingControl control{runModel};
  NqzTools::graphtest::FakeModel measModel;
  CqzMeasComponentApp application{"/opt/velmora/components/irisgauge.so"};
  CqzTavMeasExportBaseImpl exporting;
  CqzTavMeasMiscBaseImpl misc;
  // The casts give both list elements one type; without them the braced list of two different
  // pointer types would not compile.
  for (IqzTavMeasurementBaseSupportImpl* support : {static_cast<IqzTavMeasurementBaseSupportImpl*>(&exporting),
                                                    static_cast<IqzTavMeasurementBaseSupportImpl*>(&misc)})
    support->SetModel(&control);
  exporting.SetMeasModel(&measModel);
  misc.SetMeasModel(&measModel);
  misc.SetApplication(&application);
  // Requests are recorded outside this test, so earlier ones are dropped before exactly one is
  // expected.
  winlite::ClearHelpRequests();

  // The services are built from both support objects, which stay alive until the last service has
  // been called.
  const QzExportDialogServices services = QzExportServicesOf(exporting, misc, &application);
  EXPECT_EQ(services.application, &application);
  double required = -1;
  double available = -1;
  VARIANT_BOOL enough = VARIANT_FALSE;
  // The string remains the caller's and is freed after the call.
  BSTR folder = com::BstrFromUtf8("/tmp/");
  // A model that cannot estimate lets the export go ahead.
  EXPECT_EQ(services.checkDiskSpace(folder, &required, &available, &enough), E_NOTIMPL);
  SysFreeString(folder);
  EXPECT_TRUE(FAILED(services.executeSample()));
  services.showHelp(QzDialogHelpContext(CqzMeasExportDialog::kDialogId));
  // The count is asserted, not just expected, because the next checks index the first request.
  const std::vector<winlite::HelpRequest> requests = winlite::HelpRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].command, winlite::HH_HELP_CONTEXT);
  // The context is written out as a number, so a change in the dialog's id or in how the context
  // is formed fails here.
  EXPECT_EQ(requests[0].data, 136082u);
}

}  // namespace
