// inetlog.h - the transport log "inet.log": one line per transport event
#pragma once

#include <string>

// Prefixes of the transports in the log.
inline constexpr char kInetLogLanServer[] = "InstNetServ : ";
inline constexpr char kInetLogSocketServer[] = "SocksServ   : ";
inline constexpr char kInetLogTelnetServer[] = "TelNetServ  : ";
inline constexpr char kInetLogConnections[] = "TelScksServ : ";
inline constexpr char kInetLogGpibCard[] = "GpibCardDrv : ";
inline constexpr char kInetLogUsbLink[] = "ZarvUSBDrv   : ";
inline constexpr char kInetLogLanProgram[] = "Wexl LAN:";

// The log file is directory/inet.log. Opens nest: the file is closed at the outermost close.
// Lines look like "Thu Dec 17 04:05:06 2026 <SocksServ   : SocketServer<1> SocketSrvPortNr<5025>>"
// followed by CR LF; white space inside a line becomes blanks; a line is at most 4096 bytes.
void InetLogSetDirectory(const std::string& directory);
// Mode 2 starts a new file, any other mode appends; 1 when the log is open, 0 when it cannot be.
int InetLogOpen(int mode);
void InetLogWrite(const char* prefix, const char* text);
void InetLogClose();
// Opens the log for appending, writes one line and closes it again.
void InetLogLine(const char* prefix, const char* text);
