// localserver.h - what stands behind the in-process instrument object
#pragma once

#include <memory>

#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "parser/parserclass.h"
#include "rigmodel/measurementmanager.h"
#include "rigmodel/vyrinstandmanager.h"
#include "sessions/meta/commandgate.h"
#include "settingsdb/stlibclientmgr.h"

// One command parser shared by all applications, one firmware interface, one settings-database
// client manager, and the two applications the first connect builds.
class LocalServer {
public:
  ParserClass parser;
  FirmwareInterface firmware;
  STLibClientMgr clientManager;
  std::unique_ptr<VyrInstAndManager> metaApplication;
  std::unique_ptr<MeasurementManager> measurementManager;
  unsigned long connectCount = 0;  // connects not yet matched by a disconnect
  CommandGate gate;                // open while connected
};
