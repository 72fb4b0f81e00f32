// qzWorkspaceMenuCommands.h - the workspace and measurement commands of the main menus
#pragma once

namespace mfclite {
class CWnd;
}

// Gives the window the handlers of the workspace's file and measurement commands: Open, Close,
// Save and Save As of the workspace, Open, Save, Save As, Close and Remove of measurements, and
// Print, Print Preview and Page Setup through the print manager.
// Their enabling is the workspace model's IsCommandEnabled.
void InstallWorkspaceMenuCommands(mfclite::CWnd& target);
