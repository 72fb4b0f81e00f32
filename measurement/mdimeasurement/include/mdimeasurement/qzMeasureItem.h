// qzMeasureItem.h - a registered measurement control and the settings of one measurement
#pragma once

#include <string>

#include "com/comtypes.h"

// One control registered in the measurement component category: its class id, the id's braced
// text and the class's full user type name.
struct CqzMeasureCtlInfo {
  CLSID clsid{};
  std::string clsidText;
  std::string name;
};

// What a new measurement window is to host: the control, the measurement's name (the window's
// default title), the systems it measures on and the type the user chose (1 all media,
// 2 optical, 4 electrical).
struct CqzMeasureItem {
  CqzMeasureCtlInfo control;
  std::string name;
  std::string analyzerSystem;
  std::string generatorSystem;
  std::string delaySystem;
  double startDelay = 0.0;
  unsigned short measType = 0;
};
