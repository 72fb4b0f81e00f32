// qzGlobalLogger.h - the process's "Global Logger", set by the main program's application object
#pragma once

class CqzLogger;

// Null until someone sets it; not owned.
CqzLogger* GetGlobalLogger();
void SetGlobalLogger(CqzLogger* logger);
