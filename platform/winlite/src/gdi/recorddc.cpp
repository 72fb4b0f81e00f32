// recorddc.cpp - printer and metafile contexts on the display layer's recording canvas
#include "winlite/recorddc.h"

#include <memory>

#include "display/headless.h"
#include "memdcregistry.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"

namespace winlite {

HDC CreatePrinterDC(int dpiX, int dpiY, int colors, int width, int height) {
  const HDC dc = AddContext(std::make_unique<display::RecordingCanvas>(), DT_RASPRINTER, {width, height});
  SetDeviceResolution(dc, dpiX, dpiY);
  SetDeviceColors(dc, colors);
  return dc;
}

HDC CreateMetaFileDC() { return AddContext(std::make_unique<display::RecordingCanvas>(), DT_METAFILE, {}); }

const std::vector<display::RecordedOp>* RecordedOps(HDC dc) {
  if (!IsMemoryDC(dc)) return nullptr;
  const auto* recording = dynamic_cast<const display::RecordingCanvas*>(&dc->Canvas());
  return recording ? &recording->ops : nullptr;
}

}  // namespace winlite
