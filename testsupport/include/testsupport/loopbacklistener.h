// loopbacklistener.h - a socket listening on loopback at a port the system chose
#pragma once

// The listening socket (the caller closes it) and its port; -1 when it cannot be had.
int ListenOnLoopback(unsigned short& port, int backlog);
