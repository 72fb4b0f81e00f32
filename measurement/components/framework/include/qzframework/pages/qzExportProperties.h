// qzExportProperties.h - a control interface's export settings as they answer IDispatch, under
// the DISPIDs by which the export dialogs edit them; the extrapolated flag where the interface
// has it
//   qzdispatch::ExportProperties<IqzMeasureBer>(members);
#pragma once

#include <vector>

#include "qzframework/pages/qzMeasExportDialogs.h"
#include "qzframework/qzDispatchProperties.h"

namespace qzdispatch {

template <class I>
void ExportProperties(std::vector<com::MemberDecl>& members) {
  Property<&I::get_ExportFileName, &I::put_ExportFileName>(members, exportdispid::kFileName, u"ExportFileName");
  FlagProperty<&I::get_ExportToClipboard, &I::put_ExportToClipboard>(members, exportdispid::kToClipboard,
                                                                      u"ExportToClipboard");
  Property<&I::get_ExportLocale, &I::put_ExportLocale>(members, exportdispid::kLocale, u"ExportLocale");
  Property<&I::get_ExportDelimiter, &I::put_ExportDelimiter>(members, exportdispid::kDelimiter, u"ExportDelimiter");
  Property<&I::get_ExportDataType, &I::put_ExportDataType>(members, exportdispid::kDataType, u"ExportDataType");
  FlagProperty<&I::get_ExportUseAll1s0s, &I::put_ExportUseAll1s0s>(members, exportdispid::kUseAll1s0s,
                                                                    u"ExportUseAll1s0s");
  FlagProperty<&I::get_ExportUse1s, &I::put_ExportUse1s>(members, exportdispid::kUse1s, u"ExportUse1s");
  FlagProperty<&I::get_ExportUse0s, &I::put_ExportUse0s>(members, exportdispid::kUse0s, u"ExportUse0s");
  if constexpr (requires { &I::get_ExportUseExtrapolatedFlag; })
    FlagProperty<&I::get_ExportUseExtrapolatedFlag, &I::put_ExportUseExtrapolatedFlag>(
        members, exportdispid::kUseExtrapolatedFlag, u"ExportUseExtrapolatedFlag");
}

}  // namespace qzdispatch
