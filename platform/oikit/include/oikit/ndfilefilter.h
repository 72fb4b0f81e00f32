// ndfilefilter.h - one filter of the kit's file dialog and of its file-dialog service
#pragma once
#include <string>

// The pattern ("*.txt"), its description ("Log File (*.txt)"), which the dialog's filter box
// shows (the pattern when there is none), and the file type the caller gives it ("TEXT").
struct NDFileFilter {
  std::string pattern;
  std::string description;
  std::string type;
};
