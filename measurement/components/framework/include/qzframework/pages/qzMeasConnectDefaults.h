// qzMeasConnectDefaults.h - the firmware server and port that the Connect page and the connection
// dialog offer when none is given
#pragma once

inline constexpr const char* kQzDefaultServer = "LOCALHOST";
inline constexpr const char* kQzDefaultPort = "2203";
