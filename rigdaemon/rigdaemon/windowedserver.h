// windowedserver.h - the opened firmware server run under its window
#pragma once

class FirmwareServer;
class ServerLog;
struct ServerWindowNames;

// Shows the server's window through Qt and serves until the window ends the server; false
// after logging why no window can be shown.
bool ServeInWindow(FirmwareServer& server, const ServerWindowNames& names, ServerLog& log);
