// toolwindow.h - what the window registry asks of a tool window: the descriptor it shows
#pragma once

class InstanceInfo;

// The tool-window base class of the main window's library implements it.
class ToolWindow {
public:
  virtual ~ToolWindow() = default;
  virtual InstanceInfo* GetInstanceInfo() = 0;
  // Takes a copy of the descriptor's key; null is ignored.
  virtual void SetInstanceInfo(InstanceInfo* info) = 0;
};
