// qzTavGlobals.h - the main program's process-wide objects and their accessors
#pragma once

class CqzLogger;
class CqzSystemState;
class CqzTavMainFrame;
class CqzTavStatusBar;
class CqzWorkspaceModel;

// The global logger ("Global Logger"), made by the application object and deleted with it;
// null outside that time.
CqzLogger* GetGlobalLogger();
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
