// qzPartItems.h - a component model's setup and export settings in the form the tagged-item
// framing takes (the setup takes no clear-dirty flag, the export settings no version either)
#pragma once

#include "com/comtypes.h"
#include "qzframework/qzExportMgr.h"
#include "qzframework/qzMeasSetupBase.h"

namespace NqzPartItems {

struct SetupItem {
  CqzMeasSetupBase& setup;
  HRESULT PersistSave(IStream* stream, BOOL, long version) { return setup.PersistSave(stream, version); }
  HRESULT PersistLoad(IStream* stream, long version) { return setup.PersistLoad(stream, version); }
};

struct ExportItem {
  CqzExportMgr& settings;
  HRESULT PersistSave(IStream* stream, BOOL, long) { return settings.PersistSave(stream); }
  HRESULT PersistLoad(IStream* stream, long) { return settings.PersistLoad(stream); }
};

}  // namespace NqzPartItems
