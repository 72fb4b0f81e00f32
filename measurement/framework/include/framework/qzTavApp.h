// qzTavApp.h - the workbench's application object: registration switches, splash, start-up
// checks, the main frame and the first connection
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "winlite/types.h"

class CSplashWnd;
class CqzMeasureMultiDocTemplate;
class CqzTavMainFrame;

// The program's start: the system state is initialised, "-r"/"-u" register or remove the program
// and end it, the splash shows, the measurement controls are looked for (none ends the program
// with "No Available Measurement Controls "), the main frame is made and shown, and the system
// state turns connected, which connects to the firmware server. Failures are shown and end the
// start; the splash is gone either way.
//
//   CqzTavApp app(module);
//   if (app.InitInstance(arguments, programPath)) ... message loop ...
class CqzTavApp {
 public:
  // The module whose resources hold the splash picture (135).
  explicit CqzTavApp(HINSTANCE module = nullptr);
  CqzTavApp(const CqzTavApp&) = delete;
  CqzTavApp& operator=(const CqzTavApp&) = delete;
  virtual ~CqzTavApp();

  // False when the program is to end (registration work done, or a failure shown).
  bool InitInstance(const std::vector<std::string>& arguments, const std::string& programPath);
  int ExitInstance();
  void KillSplash();

  CqzTavMainFrame* MainFrame() const { return mainFrame_.get(); }
  CqzMeasureMultiDocTemplate& Measurements() { return *measurements_; }
  bool HasSplash() const { return splash_ != nullptr; }

 private:
  HINSTANCE module_;
  std::unique_ptr<CSplashWnd> splash_;
  int splashLine_ = -1;
  std::unique_ptr<CqzMeasureMultiDocTemplate> measurements_;
  std::unique_ptr<CqzTavMainFrame> mainFrame_;
};
