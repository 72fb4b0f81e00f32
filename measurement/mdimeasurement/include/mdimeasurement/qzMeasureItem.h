// qzMeasureItem.h - what a new measurement window is to host
#pragma once

#include <string>

// The control's class id text, the systems it measures on and the measurement type the user
// chose (1 all media, 2 optical, 4 electrical).
struct CqzMeasureItem {
  std::string classId;
  std::string analyzerSystem;
  std::string generatorSystem;
  long measType = 1;
};
