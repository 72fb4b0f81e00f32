// servercontrol.h - the test control over the server model, as the test server library registers
// it and the tests create it
#pragma once

#include "measurecontrol.h"
#include "servermodel.h"

constexpr CLSID kServerControlClsid = {0x6D1B4C31, 0x2F0A, 0x4E55, {0x9A, 0x31, 0x5C, 0x0E, 0x7B, 0x42, 0x11, 0x09}};
constexpr const char* kServerControlProgId = "Vyr.FrameworkTestControl.1";
using ServerControl = MeasureControlOver<ServerModel, &kServerControlClsid>;
