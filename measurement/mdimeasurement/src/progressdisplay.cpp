// progressdisplay.cpp - a measurement control's progress event shown in the status bar
#include "mdimeasurement/qzProgressDisplay.h"

#include "mdiwindows/qzTavStatusBar.h"

void ShowMeasurementProgress(CqzTavStatusBar& bar, int kind, double value, const std::string& text) {
  const int percent = static_cast<int>(value * 100);
  switch (kind) {
    case 0:
      bar.StopAnimation();
      bar.ShowAnimation(false);
      bar.ResetProgress();
      bar.ShowProgress(true);
      bar.SetProgressText(text);
      bar.SetProgress(percent);
      break;
    case 1:
      bar.ShowProgressBar();
      bar.SetStatusText(text);
      break;
    case 2:
      bar.ShowProgress(false);
      bar.StopAnimation();
      bar.ShowAnimation(false);
      break;
    case 3:
      bar.ShowProgress(true);
      bar.SetProgressText(text);
      bar.SetProgress(percent);
      break;
    case 4:
      bar.SetStatusText(text);
      break;
    case 5:
      bar.ShowProgress(true);
      bar.SetProgressText(text);
      break;
    default:
      break;
  }
}
