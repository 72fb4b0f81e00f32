// qzIrisgaugeApp.h - the eye-opening library's application object: one per loaded library,
// holding the help file path that all its controls share
#pragma once

#include "qzframework/control/qzMeasComponentApp.h"

class CIrisgaugeApp : public CqzMeasComponentApp {
 public:
  // The library's one object, made when the library is loaded; its help file starts beside the
  // library file, named after it.
  static CIrisgaugeApp& Instance();

 private:
  CIrisgaugeApp();
};
