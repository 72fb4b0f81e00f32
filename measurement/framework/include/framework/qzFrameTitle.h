// qzFrameTitle.h - the main frame's caption from the workspace, the application and the document
#pragma once

#include <string>

// What the caption is made of.
struct FrameTitleParts {
  std::string workspaceTitle;  // empty when no workspace is named
  std::string applicationTitle;
  std::string documentTitle;  // empty when no document is shown
  bool documentModified = false;
  int windowNumber = 0;  // shown as ":<n>" when above 0
  bool documentFirst = false;  // the frame style that puts the document's title first
};

// "Bench - Velmora 38605 Measurements - [Eye1 *]", or with the document first
// "Eye1:2 - Bench - Velmora 38605 Measurements".
std::string ComposeFrameTitle(const FrameTitleParts& parts);
