// boardchoice.h - the board class the gateway program chooses at start-up
#pragma once

#include <memory>

class CGpibDevice;
class CLogFile;
struct GatewayEngineState;

// True when the NI-488.2 driver library (VYRKESSNI488LIB, else the installed one) can be loaded.
bool Ni488DriverPresent();
// The NI-488.2 board class when its driver is there ("Using Ni488 class"), else the I/O
// library's ("Using Wexl class").
std::unique_ptr<CGpibDevice> MakeBoard(GatewayEngineState& state, CLogFile& log);
