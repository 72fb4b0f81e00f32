// measurechildframe.cpp - the worksheet of one measurement window
#include "mdimeasurement/qzMeasureChildFrame.h"

#include "framework/qzTavGlobals.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "mdimeasurement/qzMeasureView.h"
#include "workspacemodel/qzWorkspaceModel.h"

CqzMeasureChildFrame::CqzMeasureChildFrame() = default;

CqzMeasureChildFrame::~CqzMeasureChildFrame() = default;

std::unique_ptr<CqzMeasureChildFrame> CqzMeasureChildFrame::Open(CqzMeasureMultiDocTemplate& measurements,
                                                                 winlite::HWND client, const winlite::RECT& box) {
  std::unique_ptr<CqzMeasureChildFrame> window(new CqzMeasureChildFrame);
  if (!window->Create(client, measurements.DefaultTitle(), box)) return nullptr;
  window->view_ = measurements.OpenNewMeasurement(window->GetPane());
  if (!window->view_) return nullptr;
  return window;
}

void CqzMeasureChildFrame::OnClose() {
  if (GetWorkspaceModel()->StopRunConfirm() != 0) return;
  view_.reset();
  SECWorksheet::OnClose();
}
