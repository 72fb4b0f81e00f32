// qzCommonProperties.h - the settings a component's setup persists by DISPID that no dispatch
// table answers: the export's locale and data type and the model's silent mode
#pragma once

#include <cstdint>

#include "com/comtypes.h"

struct VARIANT;
class CqzExportMgr;
class CqzMeasModelBase;

namespace NqzCommonProperties {

// True when the DISPID is one of these; result then holds the answer.
bool Get(CqzMeasModelBase& model, CqzExportMgr& exportMgr, std::int32_t dispid, VARIANT* value, HRESULT& result);
bool Put(CqzMeasModelBase& model, CqzExportMgr& exportMgr, std::int32_t dispid, const VARIANT& value,
         HRESULT& result);

}  // namespace NqzCommonProperties
