// toolarea.cpp - the main window's tool areas: image areas that report clicks and the focus
#include "toolarea.h"

#include "oikit/ndfield.h"

NDPFld MainWinToolArea::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

namespace {

// The library's layouts name the class: it is known as soon as the library is loaded.
[[maybe_unused]] const bool toolAreaRegistered = (MainWinToolArea::CppRegister(), true);

}  // namespace

void MainWinToolArea::CppRegister() { RegisterAs("MainWinToolArea", NDIArea::Class()); }

void MainWinToolArea::NfyMouseClick(NDEventRec* event) {
  MouseHandled();
  SendNfyData(kNfyHit, event);
}

void MainWinToolArea::NfyGainFocus() { SendNfyData(kNfyGainFocus, nullptr); }
