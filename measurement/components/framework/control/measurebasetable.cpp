// measurebasetable.cpp - the base interface's and the events' members as they answer IDispatch
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "com/typetable.h"
#include "com/typetableoutputs.h"
#include "qzframework/qzDispatchProperties.h"
#include "qzframework/qzTavMeasEventBaseSupport.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/qzTavMeasureBase.h"

namespace {

using I = ITavMeasureBase;
using com::Declare;
using qzdispatch::FlagProperty;
using qzdispatch::Property;

// A method answering a VARIANT_BOOL.
template <auto Method>
com::MemberDecl FlagQuery(DISPID id, const std::u16string& name, std::initializer_list<std::u16string> params = {}) {
  return com::Flags(Declare<Method>(id, name, INVOKE_FUNC, params), {}, true);
}

// A method whose argument at the position is a VARIANT_BOOL.
template <auto Method>
com::MemberDecl FlagArgument(DISPID id, const std::u16string& name, std::initializer_list<std::u16string> params,
                             std::size_t position) {
  return com::Flags(Declare<Method>(id, name, INVOKE_FUNC, params), {position}, false);
}

}  // namespace

std::vector<com::MemberDecl> TavMeasureBaseMembers() {
  using namespace tavdispid;
  std::vector<com::MemberDecl> m{
      Declare<&I::Run>(kRun, u"Run", INVOKE_FUNC),
      Declare<&I::SynchronousRun>(kSynchronousRun, u"SynchronousRun", INVOKE_FUNC),
      Declare<&I::Download>(kDownload, u"Download", INVOKE_FUNC),
      Declare<&I::Stop>(kStop, u"Stop", INVOKE_FUNC),
      Declare<&I::get_MeasState>(kMeasState, u"MeasState", INVOKE_PROPERTYGET),
      Declare<&I::CreateMeasurement>(
          kCreateMeasurement, u"CreateMeasurement", INVOKE_FUNC,
          {u"bstrServer", u"bstrPort", u"bstrAnalyzerSystem", u"bstrGeneratorSystem", u"bstrDelaySystem", u"dDelay"}),
      Declare<&I::CreateMeasEx>(kCreateMeasEx, u"CreateMeasEx", INVOKE_FUNC),
  };
  Property<&I::get_Server, &I::put_Server>(m, kDispidServer, u"Server");
  Property<&I::get_ServerPort, &I::put_ServerPort>(m, kDispidServerPort, u"ServerPort");
  Property<&I::get_AnalyzerSystem, &I::put_AnalyzerSystem>(m, kDispidAnalyzerSystem, u"AnalyzerSystem");
  Property<&I::get_GeneratorSystem, &I::put_GeneratorSystem>(m, kDispidGeneratorSystem, u"GeneratorSystem");
  Property<&I::get_DelayStartSystem, &I::put_DelayStartSystem>(m, kDispidDelayStartSystem, u"DelayStartSystem");
  Property<&I::get_StartDelay, &I::put_StartDelay>(m, kDispidStartDelay, u"StartDelay");
  FlagProperty<&I::get_UseAnalyzerSettings, &I::put_UseAnalyzerSettings>(m, kDispidUseAnalyzerSettings,
                                                                     u"UseAnalyzerSettings");
  Property<&I::get_AnalyzerSystemSetting, &I::put_AnalyzerSystemSetting>(m, kDispidAnalyzerSystemSetting,
                                                                         u"AnalyzerSystemSetting");
  FlagProperty<&I::get_UseGeneratorSettings, &I::put_UseGeneratorSettings>(m, kDispidUseGeneratorSettings,
                                                                       u"UseGeneratorSettings");
  Property<&I::get_GeneratorSystemSetting, &I::put_GeneratorSystemSetting>(m, kDispidGeneratorSystemSetting,
                                                                           u"GeneratorSystemSetting");
  Property<&I::get_MaxComparedBits, &I::put_MaxComparedBits>(m, kDispidMaxComparedBits, u"MaxComparedBits");
  Property<&I::get_MaxError, &I::put_MaxError>(m, kDispidMaxError, u"MaxError");
  FlagProperty<&I::get_UseMaxError, &I::put_UseMaxError>(m, kDispidUseMaxError, u"UseMaxError");
  Property<&I::get_GridPrecision, &I::put_GridPrecision>(m, kDispidGridPrecision, u"GridPrecision");
  m.insert(m.end(), {
      Declare<&I::GetAnalyzerSettingsCount>(kGetAnalyzerSettingsCount, u"GetAnalyzerSettingsCount", INVOKE_FUNC),
      Declare<&I::GetAnalyzerSettingsName>(kGetAnalyzerSettingsName, u"GetAnalyzerSettingsName", INVOKE_FUNC,
                                           {u"sIndex"}),
      Declare<&I::GetGeneratorSettingsCount>(kGetGeneratorSettingsCount, u"GetGeneratorSettingsCount", INVOKE_FUNC),
      Declare<&I::GetGeneratorSettingsName>(kGetGeneratorSettingsName, u"GetGeneratorSettingsName", INVOKE_FUNC,
                                            {u"sIndex"}),
      FlagQuery<&I::IsFWSConnected>(kIsFWSConnected, u"IsFWSConnected"),
      Declare<&I::get_MeasPeriod>(kMeasPeriod, u"MeasPeriod", INVOKE_PROPERTYGET),
      Declare<&I::GetAnalyzerPortCount>(kGetAnalyzerPortCount, u"GetAnalyzerPortCount", INVOKE_FUNC),
      Declare<&I::GetAnalyzerTermCount>(kGetAnalyzerTermCount, u"GetAnalyzerTermCount", INVOKE_FUNC, {u"sPortId"}),
      Declare<&I::GetPortId>(kGetPortId, u"GetPortId", INVOKE_FUNC, {u"sIndex"}),
      Declare<&I::GetTerminalId>(kGetTerminalId, u"GetTerminalId", INVOKE_FUNC, {u"sIndex", u"sPortId"}),
      Declare<&I::GetAnalyzerPortName>(kGetAnalyzerPortName, u"GetAnalyzerPortName", INVOKE_FUNC, {u"sPortId"}),
      Declare<&I::GetAnalyzerTermName>(kGetAnalyzerTermName, u"GetAnalyzerTermName", INVOKE_FUNC,
                                       {u"sPortId", u"sTermId"}),
      FlagArgument<&I::SetTermInvolved>(kDispidSetTermInvolved, u"SetTermInvolved",
                                        {u"sPortId", u"sTermId", u"bInvolved"}, 2),
      FlagQuery<&I::GetTermInvolved>(kGetTermInvolved, u"GetTermInvolved", {u"sPortId", u"sTermId"}),
      FlagArgument<&I::SetPortInvolved>(kDispidSetPortInvolved, u"SetPortInvolved", {u"sPortId", u"bInvolved"}, 1),
      FlagQuery<&I::GetPortInvolved>(kGetPortInvolved, u"GetPortInvolved", {u"sPortId"}),
      com::DeclareWithOutputs<&I::GetLastMeasError>(kGetLastMeasError, u"GetLastMeasError", INVOKE_FUNC,
                                                     {u"plErrorCode", u"pbstrDescription"}),
      com::DeclareWithOutputs<&I::GetMeasData>(kGetMeasData, u"GetMeasData", INVOKE_FUNC,
                                               {u"sPortId", u"sTermId", u"lStartItem", u"lItemCount", u"plItemsRet",
                                                u"pvarData"}),
      Declare<&I::DataAvailable>(kDataAvailable, u"DataAvailable", INVOKE_FUNC, {u"sPortId", u"sTermId"}),
      Declare<&I::LoadMeasurement>(kLoadMeasurement, u"LoadMeasurement", INVOKE_FUNC, {u"bstrFileName"}),
      Declare<&I::SaveMeasurement>(kSaveMeasurement, u"SaveMeasurement", INVOKE_FUNC, {u"bstrFileName"}),
      FlagArgument<&I::CutToClipboard>(kCutToClipboard, u"CutToClipboard", {u"bEmpty"}, 0),
      FlagQuery<&I::IsCutAvailable>(kIsCutAvailable, u"IsCutAvailable"),
      FlagArgument<&I::CopyToClipboard>(kCopyToClipboard, u"CopyToClipboard", {u"bEmpty"}, 0),
      FlagQuery<&I::IsCopyAvailable>(kIsCopyAvailable, u"IsCopyAvailable"),
      FlagArgument<&I::PasteFromClipboard>(kPasteFromClipboard, u"PasteFromClipboard", {u"bEmpty"}, 0),
      FlagQuery<&I::IsPasteAvailable>(kIsPasteAvailable, u"IsPasteAvailable"),
      FlagArgument<&I::EditDelete>(kEditDelete, u"EditDelete", {u"bSelection"}, 0),
      FlagQuery<&I::IsEditDeleteAvailable>(kIsEditDeleteAvailable, u"IsEditDeleteAvailable"),
      Declare<&I::ExecuteExport>(kExecuteExport, u"ExecuteExport", INVOKE_FUNC),
      Declare<&I::ExecuteExportSample>(kExecuteExportSample, u"ExecuteExportSample", INVOKE_FUNC),
  });
  // The export settings, which the export and format dialogs edit by DISPID.
  Property<&I::get_ExportFileName, &I::put_ExportFileName>(m, exportdispid::kFileName, u"ExportFileName");
  FlagProperty<&I::get_ExportToClipboard, &I::put_ExportToClipboard>(m, exportdispid::kToClipboard,
                                                                      u"ExportToClipboard");
  Property<&I::get_ExportLocale, &I::put_ExportLocale>(m, exportdispid::kLocale, u"ExportLocale");
  Property<&I::get_ExportDelimiter, &I::put_ExportDelimiter>(m, exportdispid::kDelimiter, u"ExportDelimiter");
  Property<&I::get_ExportDataType, &I::put_ExportDataType>(m, exportdispid::kDataType, u"ExportDataType");
  FlagProperty<&I::get_ExportUseAll1s0s, &I::put_ExportUseAll1s0s>(m, exportdispid::kUseAll1s0s, u"ExportUseAll1s0s");
  FlagProperty<&I::get_ExportUse1s, &I::put_ExportUse1s>(m, exportdispid::kUse1s, u"ExportUse1s");
  FlagProperty<&I::get_ExportUse0s, &I::put_ExportUse0s>(m, exportdispid::kUse0s, u"ExportUse0s");
  FlagProperty<&I::get_ExportUseExtrapolatedFlag, &I::put_ExportUseExtrapolatedFlag>(
      m, exportdispid::kUseExtrapolatedFlag, u"ExportUseExtrapolatedFlag");
  FlagProperty<&I::get_RedrawingEnabled, &I::put_RedrawingEnabled>(m, kRedrawingEnabled, u"RedrawingEnabled");
  Property<&I::get_BackColor, &I::put_BackColor>(m, kBackColor, u"BackColor");
  Property<&I::get_ForeColor, &I::put_ForeColor>(m, kForeColor, u"ForeColor");
  m.push_back(Declare<&I::ShowProperties>(kShowProperties, u"ShowProperties", INVOKE_FUNC));
  Property<&I::get_PropertiesTitle, &I::put_PropertiesTitle>(m, kPropertiesTitle, u"PropertiesTitle");
  FlagProperty<&I::get_SilentMode, &I::put_SilentMode>(m, tavdispid::kSilentMode, u"SilentMode");
  m.push_back(Declare<&I::MeasureWinHelp>(kMeasureWinHelp, u"MeasureWinHelp", INVOKE_FUNC,
                                          {u"lWndHandle", u"bstrHelpPath", u"lCommand", u"lData"}));
  m.push_back(Declare<&I::get_DefaultHelpId>(kDefaultHelpId, u"DefaultHelpId", INVOKE_PROPERTYGET));
  Property<&I::get_MeasHelpPath, &I::put_MeasHelpPath>(m, kMeasHelpPath, u"MeasHelpPath");
  return m;
}

std::vector<com::MemberDecl> TavMeasureEventMembers() {
  using E = ITavMeasureEvents;
  return {Declare<&E::OnMeasurementComplete>(kDispidOnMeasurementComplete, u"OnMeasurementComplete", INVOKE_FUNC,
                                             {u"lStatus"}),
          Declare<&E::OnMeasDataAvailable>(kDispidOnMeasDataAvailable, u"OnMeasDataAvailable", INVOKE_FUNC,
                                           {u"lItemCount"}),
          Declare<&E::OnMeasurementState>(kDispidOnMeasurementState, u"OnMeasurementState", INVOKE_FUNC,
                                          {u"eMeasState"}),
          Declare<&E::OnMeasurementProgress>(kDispidOnMeasurementProgress, u"OnMeasurementProgress", INVOKE_FUNC,
                                             {u"eType", u"bstrStatus", u"dProgress"})};
}
