// engedittexts.cpp - an engineering edit's value printed by its mode and unit, and the box that
// explains a refused entry
#include "qzframework/controls/qzEngEditTexts.h"

#include <cstdint>
#include <cstdio>
#include <strings.h>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/qzExponentText.h"
#include "qzframework/qzUnits.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

// The whole printed text, however many digits the precision asks for.
template <class... Args>
std::string Printed(const char* format, Args... args) {
  const int length = std::snprintf(nullptr, 0, format, args...);
  if (length <= 0) return "";
  std::string text(std::size_t(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, args...);
  text.resize(std::size_t(length));
  return NqzUnits::WithExponentDigits(text, 3);
}

}  // namespace

bool QzEngEditUnitIs(const CqzEngEdit& edit, const char* unit) {
  return strcasecmp(edit.UnitText().c_str(), unit) == 0;
}

bool QzFormatEngEditValue(const CqzEngEdit& edit, double value, std::string& text) {
  const int precision = edit.Digits();
  switch (edit.InputMode()) {
    case 0:
      if (value > 1e9)
        text = Printed("%.0G", value);
      else
        text = std::to_string(std::int32_t(std::uint32_t(std::int64_t(value))));
      return true;
    case 1:
    case 2:
      text = Printed("%.*G", precision, value);
      return true;
    case 3: {
      const std::string& unit = edit.UnitText();
      // These units never take a multiplier letter.
      if (QzEngEditUnitIs(edit, "UI") || QzEngEditUnitIs(edit, "dBm") || QzEngEditUnitIs(edit, "dB")) {
        text = Printed("%.*G %s", precision, value, unit.c_str());
        return true;
      }
      // An edit whose listed unit refuses multiplier letters shows none, so that its text reads
      // back as the same value.
      const bool lettered = edit.GetUnitsText().empty() || !edit.LookupUnitText(unit.empty() ? "[-]" : unit).empty();
      double scaled = value;
      const char letter = lettered ? GetEngineeringMultiplier(scaled) : ' ';
      if (letter == ' ')
        text = unit.empty() ? Printed("%.*G", precision, scaled) : Printed("%.*G %s", precision, scaled, unit.c_str());
      else
        text = unit.empty() ? Printed("%.*G %c", precision, scaled, letter)
                            : Printed("%.*G %c%s", precision, scaled, letter, unit.c_str());
      return true;
    }
    default:
      return false;
  }
}

bool QzReportEngEditFailure(winlite::HWND owner, int error, const SEngEditChange& change) {
  const CqzEngEdit& edit = *change.edit;
  const char* name = change.entryName.c_str();
  char text[512] = "";
  switch (error) {
    case CqzEngEdit::kErrorNoNumber:
      std::snprintf(text, sizeof text, "%s is an invalid value", name);
      break;
    case CqzEngEdit::kErrorImproperUnits:
      std::snprintf(text, sizeof text, "%s contains improper units.\nValid units are: %s", name,
                    edit.GetUnitsText().c_str());
      break;
    case CqzEngEdit::kErrorInvalidMultiplier: {
      const std::string letters = edit.LookupUnitText(edit.UnitText());
      if (letters.empty())
        std::snprintf(text, sizeof text, "Multipliers are not allowed for this entry %s\n", name);
      else
        std::snprintf(text, sizeof text, "Invalid multiplier detected in %s\nValid multipliers are: %s", name,
                      letters.c_str());
      break;
    }
    default:
      return false;
  }
  winlite::MessageBox(owner, text, "Engineering Edit Error", winlite::MB_ICONWARNING);
  winlite::SetFocus(edit.m_hWnd);
  winlite::SendMessage(edit.m_hWnd, winlite::EM_SETSEL, 0, -1);
  winlite::SendMessage(edit.m_hWnd, winlite::EM_SCROLLCARET, 0, 0);
  return true;
}
