// frametitle.cpp - the main frame's caption from the workspace, the application and the document
#include "framework/qzFrameTitle.h"

std::string ComposeFrameTitle(const FrameTitleParts& parts) {
  std::string frame = parts.workspaceTitle;
  if (!frame.empty()) frame += " - ";
  frame += parts.applicationTitle;
  const std::string number = parts.windowNumber > 0 ? ":" + std::to_string(parts.windowNumber) : std::string();
  if (parts.documentFirst) return parts.documentTitle + number + " - " + frame;
  if (parts.documentTitle.empty()) return frame;
  return frame + " - [" + parts.documentTitle + (parts.documentModified ? " *" : "") + "]" + number;
}
