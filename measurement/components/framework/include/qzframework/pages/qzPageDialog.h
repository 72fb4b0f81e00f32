// qzPageDialog.h - the dialog template of a page or settings dialog from its size and its items,
// single controls or runs of them (a radio group, a labelled row of choices); a property page's
// child dialog, a settings dialog with its caption
//   static const winlite::DialogTemplate dialog = QzPageDialog(200, 60, {{winlite::WC_EDIT, ...},
//       QzRadioGroup({{"On", kOnId}, {"Off", kOffId}}, 6, 20, {90, 0}, 80)});
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "winlite/controls/radiobutton.h"
#include "winlite/dialog.h"

// One entry of a dialog's item list: a control, written out or made by an item maker, or a run
// of controls in their tab order.
class QzDialogPart {
 public:
  QzDialogPart(winlite::DialogItem item) : items_{std::move(item)} {}
  QzDialogPart(std::vector<winlite::DialogItem> items) : items_(std::move(items)) {}
  QzDialogPart(std::string className, std::string text, int id, int x, int y, int cx, int cy,
               winlite::DWORD style = 0)
      : items_{{std::move(className), std::move(text), id, x, y, cx, cy, style}} {}

  const std::vector<winlite::DialogItem>& Items() const { return items_; }

 private:
  std::vector<winlite::DialogItem> items_;
};

// cx by cy dialog units holding the parts' items in order; caption, style and font are a
// dialog's defaults.
inline winlite::DialogTemplate QzPageDialog(int cx, int cy, std::initializer_list<QzDialogPart> parts) {
  winlite::DialogTemplate made;
  made.cx = cx;
  made.cy = cy;
  for (const QzDialogPart& part : parts) made.items.insert(made.items.end(), part.Items().begin(), part.Items().end());
  return made;
}

// A property page's dialog: a child of the frame's page area, without caption.
inline winlite::DialogTemplate QzChildPageDialog(int cx, int cy, std::initializer_list<QzDialogPart> parts) {
  winlite::DialogTemplate made = QzPageDialog(cx, cy, parts);
  made.style = winlite::WS_CHILD;
  return made;
}

// A settings dialog over its owner, with its caption.
inline winlite::DialogTemplate QzCaptionDialog(std::string caption, int cx, int cy,
                                               std::initializer_list<QzDialogPart> parts) {
  winlite::DialogTemplate made = QzPageDialog(cx, cy, parts);
  made.caption = std::move(caption);
  return made;
}

// The dialog of a page with radio buttons, their class registered: the window layer may have
// started again since the last page, so a page's DialogResource registers it on every call.
//   static const winlite::DialogTemplate dialog = QzPageDialog(...);
//   return QzWithRadioButtons(dialog);
inline const winlite::DialogTemplate& QzWithRadioButtons(const winlite::DialogTemplate& dialog) {
  winlite::RegisterRadioButton();
  return dialog;
}
