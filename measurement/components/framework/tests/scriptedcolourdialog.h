// scriptedcolourdialog.h - the colour dialog answered by a test: OK with a chosen colour or
// Cancel, each colour the dialog was preset to kept in order
//   ScriptedColourDialog dialog(0x123456u);  row.OnContextMenu(2, window);  dialog.presets ...
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "mfclite/colordialog.h"

struct ScriptedColourDialog {
  // chosen: the colour taken with OK; none: the dialog is cancelled.
  explicit ScriptedColourDialog(std::optional<std::uint32_t> chosen) {
    mfclite::SetColorDialogHandler([this, chosen](const mfclite::ColorDialogRequest& request, winlite::COLORREF& colour) {
      presets.push_back(request.initial);
      if (chosen) colour = *chosen;
      return chosen.has_value();
    });
  }
  ScriptedColourDialog(const ScriptedColourDialog&) = delete;
  ScriptedColourDialog& operator=(const ScriptedColourDialog&) = delete;
  ~ScriptedColourDialog() { mfclite::SetColorDialogHandler(nullptr); }
  std::vector<std::uint32_t> presets;
};
