// schemecodes.h - sub codes of the commands that the port scheme runs itself
#pragma once

class DstringList;

constexpr int kSchemeFirstSub = 253;
constexpr int kSchemeConnect = 254;
constexpr int kSchemeDeletePort = 255;
constexpr int kSchemeRecorderFirst = 256;
constexpr int kSchemeRecorderLast = 260;
constexpr int kSchemeErrorCountReset = 261;
constexpr int kSchemeAppendPort = 263;
constexpr int kSchemeLastSub = 263;

// The port types that the configuration allows for a port class, in order.
void AllowedPortTypes(int portClass, DstringList& types);
