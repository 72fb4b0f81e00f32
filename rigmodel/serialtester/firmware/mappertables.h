// mappertables.h - the serial tester modules' sub-code and connector tables
#pragma once

#include "serialtester/firmware/firmwaremapper.h"

// Sub codes whose commands are served without a firmware property of that name.
inline constexpr const char kLumiNotYetImplemented[] = "NotYetImplemented";

struct LumiMapperTables {
  const LumiFirmwareMapper::PropertyRow* properties;
  int propertyCount;
  const LumiFirmwareMapper::ConnectorRow* connectors;
  int connectorCount;
};

// The generator's and the analyzer's tables, in lookup order.
const LumiMapperTables& LumiGeneratorTables();
const LumiMapperTables& LumiAnalyzerTables();
