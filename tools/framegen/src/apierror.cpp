// apierror.cpp - the frame generator's one reporter of platform failures
#include "framegen/apierror.h"

#include "framegen/framegenapp.h"
#include "rigapi/qx38655.h"
#include "winlite/msgbox.h"

#include <algorithm>
#include <vector>

namespace {

// More entries than an instrument's error queue holds: a queue that never answers code 0 is
// listed no further.
constexpr int kMostQueueEntries = 42;

void Show(winlite::HWND owner, const std::string& text) {
  winlite::MessageBox(owner, text, CFramegenApp::kTitle, winlite::MB_OK | winlite::MB_ICONWARNING);
}

std::string InstrumentError(const std::string& function, const std::string& code, const char* text) {
  return "Instrument error: FctName<" + function + "> ErrCode<" + code + "> ErrMsg<" + text + ">\n";
}

}  // namespace

int ReportApiError(std::int32_t session, std::int32_t status, const std::string& function, winlite::HWND owner,
                   int textSize) {
  if (status == 0) return 1;
  std::vector<char> buffer(std::size_t(std::max(textSize, 1)), '\0');
  char* text = buffer.data();
  textSize = int(buffer.size());
  if (status == QX38655_INSTRUMENT_ERROR) {
    for (int entry = 0; entry < kMostQueueEntries; ++entry) {
      std::int32_t code = 0;
      if (qx38655_error_query(session, &code, textSize, text) != 0) {
        Show(owner, InstrumentError(function, "undetermined", text));
        return 0;
      }
      if (code == 0) return 0;
      Show(owner, InstrumentError(function, std::to_string(code), text));
    }
    return 0;
  }
  if (qx38655_error_message(session, status, textSize, text) == 0)
    Show(owner, "Error: FctName<" + function + "> ErrMsg<" + text + ">\n");
  else
    Show(owner, "Error: FctName<" + function + "> ErrMsg<undetermined>\n");
  return 0;
}
