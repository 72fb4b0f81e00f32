// muxinforowpanel.cpp - the multiplexer details row passes clicks and moves to its handlers
#include "configviews/muxinforowpanel.h"

#include "oikit/ndstockpens.h"

NDPFld MuxinfoRowPanel::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void MuxinfoRowPanel::CppRegister() { RegisterAs("MuxinfoRowPanel", NDPanel::Class()); }

MuxinfoRowPanel::MuxinfoRowPanel() : MuxinfoRowPanel(Class(), nullptr) {}

MuxinfoRowPanel::MuxinfoRowPanel(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<MuxinfoRowPanel, NDPanel>(klass, construct) {}

void MuxinfoRowPanel::NfyMouseClick(NDEventRec* event) {
  NDPanel::NfyMouseClick(event);
  if (!IsMouseHandled()) SendNfyData(kNfyMouseClick, event);
}

void MuxinfoRowPanel::NfyMouseMove(NDEventRec* event) {
  NDPanel::NfyMouseMove(event);
  if (!IsMouseHandled()) SendNfyData(kNfyMouseMove, event);
}

void MuxinfoRowPanel::SetRaised(bool raised) {
  if (raised == mRaised) return;
  mRaised = raised;
  Invalidate();
}

void MuxinfoRowPanel::NfyRedraw(display::Canvas& canvas) {
  NDPanel::NfyRedraw(canvas);
  if (!mRaised) return;
  canvas.SetPen(nd_pen::Bump());
  canvas.FrameRect({0, 0, GetBox().ext.x, GetBox().ext.y});
}
