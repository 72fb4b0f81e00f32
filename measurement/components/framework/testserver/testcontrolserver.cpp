// testcontrolserver.cpp - the framework's test control as an in-process server library, so that
// tests create it by class id from the registry
#include "atllite/serverexports.h"
#include "servercontrol.h"

namespace {

CComModule module{ObjectEntry<ServerControl>(kServerControlProgId, "Framework Test Control")};

}  // namespace

ATLLITE_SERVER_EXPORTS(module)
