// qzHelpFile.h - where the program's help file is and which help window it opens in
#pragma once

#include <string>

struct HelpSetup {
  std::string file;
  std::string window;
  // The help path with its window: "<file>><window>".
  std::string Path() const { return file + ">" + window; }
};

// "Help File" and "Help Context" of the Settings key; without a file, VYRKESSBASEDIR/
// VYRKESSHELPDIR/gaugedesk.chm when both variables are set, else gaugedesk.CHM in the folder Help
// beside the program's folder.
HelpSetup FindHelpFile(const std::string& programPath);
