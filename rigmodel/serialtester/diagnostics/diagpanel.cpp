// diagpanel.cpp - the DIAGnostic front panel commands: LEDs, knobs and keys
#include <cstdio>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "lumipanel/lumipanel.h"
#include "serialtester/diagnostics/diagnostic.h"

namespace {

constexpr unsigned long kLeds = 12;
enum LedMode : unsigned long { kOff, kOn, kAllOn, kAllOff };

// The panel is opened for one command and closed again, also after a failed call.
class OpenPanel {
public:
  explicit OpenPanel(int& status) : handle_(USB_OpenDevice(0, &status)) {}
  ~OpenPanel() {
    if (handle_ != 0) USB_CloseHandle(handle_);
  }
  OpenPanel(const OpenPanel&) = delete;
  OpenPanel& operator=(const OpenPanel&) = delete;
  PanelHandle Handle() const { return handle_; }

private:
  PanelHandle handle_;
};

}  // namespace

ExState LumiDiagnostic::SetLeds(unsigned long suffix, unsigned long mode,
                                ConditionList& conditions) {
  if (suffix < 1 || suffix > kLeds)
    return ReportCondition(conditions, "LUMI_APP_WORKER__DIAG_FRONT_PANEL_LED_SUFFIX_ERROR",
                           suffix, 1, static_cast<int>(kLeds));
  int status = 0;
  const OpenPanel panel(status);
  if (panel.Handle() == 0 || status != 0)
    return ReportCondition(conditions, "LUMI_APP_WORKER__DIAG_FRONT_PANEL_OPEN_ERROR", status);
  const unsigned char state = mode == kOn || mode == kAllOn ? 1 : 0;
  const bool all = mode == kAllOn || mode == kAllOff;
  for (unsigned long led = all ? 0 : suffix - 1; led < (all ? kLeds : suffix); ++led) {
    const unsigned char request[3] = {0, static_cast<unsigned char>(led), state};
    if (const int result = USB_SetLED(panel.Handle(), request); result != 0)
      return ReportCondition(conditions, "LUMI_APP_WORKER__DIAG_FRONT_PANEL_SET_LED_ERROR", result);
  }
  return 0;
}

ExState LumiDiagnostic::ReadPanel(int subCode, DataParcel& answer, ConditionList& conditions) {
  int status = 0;
  unsigned char buffer[9 + 256] = {};
  {
    const OpenPanel panel(status);
    if (panel.Handle() == 0 || status != 0)
      return ReportCondition(conditions, "LUMI_APP_WORKER__DIAG_FRONT_PANEL_OPEN_ERROR", status);
    if (const int result = USB_ReadRPGs(panel.Handle(), buffer); result != 0)
      return ReportCondition(conditions, "LUMI_APP_WORKER__DIAG_FRONT_PANEL_RPG_KEY_ERR_ERROR",
                             result);
  }
  Dstring text;
  char piece[8];
  if (subCode == lumidiag::kKnobs) {
    for (int knob = 0; knob < 8; ++knob) {
      std::snprintf(piece, sizeof piece, knob == 0 ? "%02d" : ",%02d",
                    static_cast<signed char>(buffer[knob]));
      text += piece;
    }
  } else {
    const int count = static_cast<signed char>(buffer[8]);
    if (count >= 0) {
      std::snprintf(piece, sizeof piece, "%02d", count);
      text += piece;
      for (int key = 0; key < count; ++key) {
        std::snprintf(piece, sizeof piece, ",%02d", buffer[9 + key]);
        text += piece;
      }
    }
  }
  answer.append(DataItem(text));
  return 0;
}
