// qzMeasComponentApp.h - a component library's application object as its controls use it: the
// help file path, which every control of the component shares
#pragma once

#include <string>

// The component makes one when its library starts; its controls reach it through their support
// objects (none for a control made outside a component library).
class CqzMeasComponentApp {
 public:
  // The help file path starts as the module's own path with the help extension.
  explicit CqzMeasComponentApp(const std::string& modulePath);

  const std::string& GetHelpFilePath() const { return helpFilePath_; }
  void SetHelpFilePath(const std::string& path) { helpFilePath_ = path; }

 private:
  std::string helpFilePath_;
};
