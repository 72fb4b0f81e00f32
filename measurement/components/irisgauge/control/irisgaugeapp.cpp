// irisgaugeapp.cpp - the eye-opening library's application object, made when the library loads
#include "irisgauge/qzIrisgaugeApp.h"

#include "com/server.h"

namespace {

const char kModuleAnchor = 0;

}  // namespace

CIrisgaugeApp::CIrisgaugeApp() : CqzMeasComponentApp(com::ModulePathOf(&kModuleAnchor)) {}

CIrisgaugeApp& CIrisgaugeApp::Instance() {
  static CIrisgaugeApp application;
  return application;
}

namespace {

// Loading the library makes the object, as its controls will share it.
[[maybe_unused]] CIrisgaugeApp& applicationMade = CIrisgaugeApp::Instance();

}  // namespace
