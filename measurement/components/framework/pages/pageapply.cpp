// pageapply.cpp - a component page's apply to every edited object and its group check boxes
#include "qzframework/pages/qzPageApply.h"

#include "winlite/controls.h"
#include "winlite/window.h"
#include "winlite/messages.h"

HRESULT QzApplyToEachObject(IUnknown** objects, ULONG count, const std::function<void(IUnknown*)>& apply) {
  try {
    for (ULONG i = 0; i < count; ++i) apply(objects[i]);
  } catch (HRESULT failure) {
    return failure;
  }
  return S_OK;
}

bool QzIsChecked(winlite::HWND dialog, int id) {
  return winlite::SendMessage(winlite::GetDlgItem(dialog, id), winlite::BM_GETCHECK, 0, 0) == winlite::BST_CHECKED;
}

void QzCheckGroupMembers(winlite::HWND dialog, int group, const std::vector<int>& members) {
  const winlite::WPARAM state = QzIsChecked(dialog, group) ? winlite::BST_CHECKED : winlite::BST_UNCHECKED;
  for (int member : members) winlite::SendMessage(winlite::GetDlgItem(dialog, member), winlite::BM_SETCHECK, state, 0);
}
