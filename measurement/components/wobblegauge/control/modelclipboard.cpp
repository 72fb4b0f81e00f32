// modelclipboard.cpp - the windowless control's copy and paste of whole spectra
#include "wobblegauge/qzSPECJITModelClipboard.h"

#include "wobblegauge/qzSPECJITMeasModel.h"

bool CqzSPECJITModelClipboard::IsCopyAvailable() { return model_.CanCopyData(); }

HRESULT CqzSPECJITModelClipboard::Copy(bool) { return model_.CopyAllToClipboard(); }

bool CqzSPECJITModelClipboard::IsPasteAvailable() { return model_.CanPasteData(); }

HRESULT CqzSPECJITModelClipboard::Paste(bool) { return model_.PasteData(); }
