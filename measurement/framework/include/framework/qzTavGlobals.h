// qzTavGlobals.h - the main program's process-wide objects and their accessors
#pragma once

#include "qzcommon/qzGlobalLogger.h"

class CqzLogger;
class CqzSystemState;
class CqzTavApp;
class CqzTavMainFrame;
class CqzTavStatusBar;
class CqzWorkspaceModel;

// The application object registers itself while it lives; null outside that time.
CqzTavApp* GetTavApp();
void SetTavApp(CqzTavApp* app);

// The global logger ("Global Logger", GetGlobalLogger), made by the application object and
// deleted with it; null outside that time.
bool HasGlobalLogger();
void CreateGlobalLogger();
void DeleteGlobalLogger();

// The one system state: a static object living as long as the process.
CqzSystemState* GetSystemState();

// The main frame registers itself when made and unregisters when gone.
bool SetMainFrame(CqzTavMainFrame* frame);
CqzTavMainFrame* GetMainFrame();
bool HasMainFrame();

// The status bar registers itself the same way.
void SetStatusBar(CqzTavStatusBar* bar);
CqzTavStatusBar* GetStatusBar();
bool HasStatusBar();

// The workspace model, made on first use; released by the main frame.
CqzWorkspaceModel* GetWorkspaceModel();
bool HasWorkspaceModel();
