// qzExportDispatchProperties.h - a control interface's export settings as they answer IDispatch,
// under the DISPIDs the export and format dialogs edit them by
//   qzdispatch::ExportProperties<IqzMeasureBer>(members);
#pragma once

#include <vector>

#include "qzframework/pages/qzMeasExportDialogs.h"
#include "qzframework/qzDispatchProperties.h"

namespace qzdispatch {

// The nine settings 15500 to 15508; the extrapolated flag only where the interface has it.
template <class I>
void ExportProperties(std::vector<com::MemberDecl>& members) {
  namespace id = exportdispid;
  Property<&I::get_ExportFileName, &I::put_ExportFileName>(members, id::kFileName, u"ExportFileName");
  FlagProperty<&I::get_ExportToClipboard, &I::put_ExportToClipboard>(members, id::kToClipboard, u"ExportToClipboard");
  Property<&I::get_ExportLocale, &I::put_ExportLocale>(members, id::kLocale, u"ExportLocale");
  Property<&I::get_ExportDelimiter, &I::put_ExportDelimiter>(members, id::kDelimiter, u"ExportDelimiter");
  Property<&I::get_ExportDataType, &I::put_ExportDataType>(members, id::kDataType, u"ExportDataType");
  FlagProperty<&I::get_ExportUseAll1s0s, &I::put_ExportUseAll1s0s>(members, id::kUseAll1s0s, u"ExportUseAll1s0s");
  FlagProperty<&I::get_ExportUse1s, &I::put_ExportUse1s>(members, id::kUse1s, u"ExportUse1s");
  FlagProperty<&I::get_ExportUse0s, &I::put_ExportUse0s>(members, id::kUse0s, u"ExportUse0s");
  if constexpr (requires { &I::get_ExportUseExtrapolatedFlag; })
    FlagProperty<&I::get_ExportUseExtrapolatedFlag, &I::put_ExportUseExtrapolatedFlag>(
        members, id::kUseExtrapolatedFlag, u"ExportUseExtrapolatedFlag");
}

}  // namespace qzdispatch
