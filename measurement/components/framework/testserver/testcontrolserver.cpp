// testcontrolserver.cpp - the framework's test control and its property pages as an in-process
// server library, so that tests create them by class id from the registry
#include "atllite/serverexports.h"
#include "pages/flagspage.h"
#include "servercontrol.h"
#include "testpropertypage.h"

namespace {

CComModule module{ObjectEntry<ServerControl>(kServerControlProgId, "Framework Test Control"),
                  ObjectEntry<TestPropertyPage>(kTestPropertyPageProgId, "Framework Test Page"),
                  ObjectEntry<TestDelayPage>(kTestDelayPageProgId, "Framework Test Delay Page"),
                  ObjectEntry<FlagsPage>(kFlagsPageProgId, "Framework Test Flags Page")};

}  // namespace

ATLLITE_SERVER_EXPORTS(module)
