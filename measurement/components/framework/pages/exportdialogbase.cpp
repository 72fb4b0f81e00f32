// exportdialogbase.cpp - what the export dialogs share: the control's dispatch interface, its
// properties loaded and written back, and the dialog's messages handed to its handlers
#include "qzframework/pages/qzMeasExportDialogs.h"
#include "winlite/messages.h"

using namespace winlite;

#include <utility>

CqzMeasExportDialogBase::CqzMeasExportDialogBase(IUnknown* control, QzExportDialogServices services)
    : services_(std::move(services)) {
  if (control != nullptr) control->QueryInterface(IDispatch::Iid(), reinterpret_cast<void**>(&control_));
}

CqzMeasExportDialogBase::~CqzMeasExportDialogBase() {
  if (control_ != nullptr) control_->Release();
}

void CqzMeasExportDialogBase::LoadControlProperties(const std::vector<DISPID>& dispids) {
  PageProperties().Clear();
  ImmediateProperties().Clear();
  ClearBindings();
  if (control_ == nullptr) return;
  try {
    LoadProperties(control_, dispids);
  } catch (...) {
    // The properties read before the failure stay shown.
  }
}

void CqzMeasExportDialogBase::ApplyToControl() {
  IUnknown* objects[] = {control_};
  if (control_ != nullptr) ApplyChanges(objects, 1, -1);
}

bool CqzMeasExportDialogBase::ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (CqzDialogImpl::ProcessWindowMessage(message, wParam, lParam, result)) return true;
  if (message == WM_INITDIALOG) {
    OnInitDialog();
    result = 1;
    return true;
  }
  if (message == WM_HELP) {
    if (services_.showHelp) services_.showHelp(QzDialogHelpContext(DialogId()));
    result = 1;
    return true;
  }
  if (message == WM_COMMAND && OnCommand(LOWORD(wParam), HIWORD(wParam))) {
    result = 0;
    return true;
  }
  return false;
}
