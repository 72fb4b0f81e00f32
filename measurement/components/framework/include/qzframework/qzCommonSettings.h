// qzCommonSettings.h - the settings every control's setup persists by DISPID that do not answer
// through its dispatch table: the export's locale and data type, and the model's silent mode
#pragma once

#include <cstdint>

#include "com/comtypes.h"

class CqzExportMgr;
class CqzMeasModelBase;
struct VARIANT;

// Whether the DISPID is one of them; result then holds the answer.
bool GetCommonSetting(std::int32_t dispid, VARIANT* value, CqzExportMgr& exportMgr, CqzMeasModelBase& model,
                      HRESULT& result);
bool PutCommonSetting(std::int32_t dispid, const VARIANT& value, CqzExportMgr& exportMgr, CqzMeasModelBase& model,
                      HRESULT& result);
