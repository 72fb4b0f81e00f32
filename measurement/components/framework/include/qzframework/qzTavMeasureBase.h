// qzTavMeasureBase.h - the base dual interface of every measurement control, its custom companion
// and the DISPIDs under which the base interface's members answer IDispatch
#pragma once

#include <vector>

#include "com/dispatch.h"
#include "com/variant.h"

namespace com {
struct MemberDecl;
struct InterfaceDecl;
}  // namespace com

// The grid's digits after the point, 0 to 10.
using PrecisionEnums = LONG;

// DISPIDs of the base interface's members (the setup's property DISPIDs are those its setters
// announce).
namespace tavdispid {
constexpr DISPID kRun = 0x3A98;
constexpr DISPID kSynchronousRun = 0x3A99;
constexpr DISPID kDownload = 0x3A9A;
constexpr DISPID kStop = 0x3A9B;
constexpr DISPID kMeasState = 0x3A9C;
constexpr DISPID kCreateMeasurement = 0x3A9D;
constexpr DISPID kCreateMeasEx = 0x3A9E;
constexpr DISPID kGetAnalyzerSettingsCount = 0x3B08;
constexpr DISPID kGetAnalyzerSettingsName = 0x3B09;
constexpr DISPID kGetGeneratorSettingsCount = 0x3B0A;
constexpr DISPID kGetGeneratorSettingsName = 0x3B0B;
constexpr DISPID kIsFWSConnected = 0x3B0D;
constexpr DISPID kMeasPeriod = 0x3B63;
constexpr DISPID kGetAnalyzerPortCount = 0x3B64;
constexpr DISPID kGetAnalyzerTermCount = 0x3B65;
constexpr DISPID kGetPortId = 0x3B66;
constexpr DISPID kGetTerminalId = 0x3B67;
constexpr DISPID kGetAnalyzerPortName = 0x3B68;
constexpr DISPID kGetAnalyzerTermName = 0x3B69;
constexpr DISPID kGetTermInvolved = 0x3B6B;
constexpr DISPID kGetPortInvolved = 0x3B6D;
constexpr DISPID kGetLastMeasError = 0x3B6F;
constexpr DISPID kGetMeasData = 0x3B70;
constexpr DISPID kDataAvailable = 0x3B71;
constexpr DISPID kLoadMeasurement = 0x3B72;
constexpr DISPID kSaveMeasurement = 0x3B73;
constexpr DISPID kExecuteExport = 0x3C96;
constexpr DISPID kExecuteExportSample = 0x3C97;
constexpr DISPID kCutToClipboard = 0x3D00;
constexpr DISPID kIsCutAvailable = 0x3D01;
constexpr DISPID kCopyToClipboard = 0x3D02;
constexpr DISPID kIsCopyAvailable = 0x3D03;
constexpr DISPID kPasteFromClipboard = 0x3D04;
constexpr DISPID kIsPasteAvailable = 0x3D05;
constexpr DISPID kEditDelete = 0x3D06;
constexpr DISPID kIsEditDeleteAvailable = 0x3D07;
constexpr DISPID kRedrawingEnabled = 0x3CF0;
constexpr DISPID kBackColor = 0x3CF1;
constexpr DISPID kForeColor = 0x3CF2;
constexpr DISPID kShowProperties = 0x3D22;
constexpr DISPID kSilentMode = 0x3D23;
constexpr DISPID kMeasureWinHelp = 0x3D24;
constexpr DISPID kPropertiesTitle = 0x3D25;
constexpr DISPID kDefaultHelpId = 0x3D26;
constexpr DISPID kMeasHelpPath = 0x3D27;
}  // namespace tavdispid

// DISPIDs of the base interface's export settings, by which the export dialogs edit them.
namespace exportdispid {
constexpr DISPID kFileName = 15500;
constexpr DISPID kToClipboard = 15501;
constexpr DISPID kLocale = 15502;
constexpr DISPID kDelimiter = 15503;
constexpr DISPID kDataType = 15504;
constexpr DISPID kUseAll1s0s = 15505;
constexpr DISPID kUse1s = 15506;
constexpr DISPID kUse0s = 15507;
constexpr DISPID kUseExtrapolatedFlag = 15508;
}  // namespace exportdispid

using OLE_COLOR = DWORD;

// Every member returns an HRESULT and, when it fails, leaves COM error information of this
// interface. Texts are BSTRs the caller frees; flags VARIANT_BOOL.
struct ITavMeasureBase : IDispatch {
  static constexpr IID Iid() {
    return {0x2548C0E0, 0x9638, 0x11D4, {0x81, 0x33, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};
  }
  virtual HRESULT Run() = 0;
  virtual HRESULT SynchronousRun() = 0;
  virtual HRESULT Download() = 0;
  virtual HRESULT Stop() = 0;
  virtual HRESULT get_MeasState(BSTR* state) = 0;
  virtual HRESULT CreateMeasurement(BSTR server, BSTR port, BSTR analyzerSystem, BSTR generatorSystem,
                                    BSTR delaySystem, double delay) = 0;
  virtual HRESULT CreateMeasEx() = 0;
  virtual HRESULT get_Server(BSTR* server) = 0;
  virtual HRESULT put_Server(BSTR server) = 0;
  virtual HRESULT get_ServerPort(BSTR* port) = 0;
  virtual HRESULT put_ServerPort(BSTR port) = 0;
  virtual HRESULT get_AnalyzerSystem(BSTR* system) = 0;
  virtual HRESULT put_AnalyzerSystem(BSTR system) = 0;
  virtual HRESULT get_GeneratorSystem(BSTR* system) = 0;
  virtual HRESULT put_GeneratorSystem(BSTR system) = 0;
  virtual HRESULT get_DelayStartSystem(BSTR* system) = 0;
  virtual HRESULT put_DelayStartSystem(BSTR system) = 0;
  virtual HRESULT get_StartDelay(double* delay) = 0;
  virtual HRESULT put_StartDelay(double delay) = 0;
  virtual HRESULT get_UseAnalyzerSettings(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseAnalyzerSettings(VARIANT_BOOL use) = 0;
  virtual HRESULT get_AnalyzerSystemSetting(BSTR* name) = 0;
  virtual HRESULT put_AnalyzerSystemSetting(BSTR name) = 0;
  virtual HRESULT get_UseGeneratorSettings(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseGeneratorSettings(VARIANT_BOOL use) = 0;
  virtual HRESULT get_GeneratorSystemSetting(BSTR* name) = 0;
  virtual HRESULT put_GeneratorSystemSetting(BSTR name) = 0;
  virtual HRESULT GetAnalyzerSettingsCount(SHORT* count) = 0;
  virtual HRESULT GetAnalyzerSettingsName(SHORT index, BSTR* name) = 0;
  virtual HRESULT GetGeneratorSettingsCount(SHORT* count) = 0;
  virtual HRESULT GetGeneratorSettingsName(SHORT index, BSTR* name) = 0;
  virtual HRESULT IsFWSConnected(VARIANT_BOOL* connected) = 0;
  virtual HRESULT get_MaxComparedBits(double* bits) = 0;
  virtual HRESULT put_MaxComparedBits(double bits) = 0;
  virtual HRESULT get_MaxError(double* errors) = 0;
  virtual HRESULT put_MaxError(double errors) = 0;
  virtual HRESULT get_UseMaxError(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseMaxError(VARIANT_BOOL use) = 0;
  virtual HRESULT get_MeasPeriod(double* period) = 0;
  virtual HRESULT get_GridPrecision(PrecisionEnums* precision) = 0;
  virtual HRESULT put_GridPrecision(PrecisionEnums precision) = 0;
  // Writes the last error's code and text; the code passed in is ignored.
  virtual HRESULT GetLastMeasError(LONG* code, BSTR* description) = 0;
  virtual HRESULT GetAnalyzerPortCount(SHORT* count) = 0;
  virtual HRESULT GetAnalyzerTermCount(SHORT portId, SHORT* count) = 0;
  virtual HRESULT GetPortId(SHORT index, SHORT* portId) = 0;
  virtual HRESULT GetTerminalId(SHORT index, SHORT portId, SHORT* termId) = 0;
  virtual HRESULT GetAnalyzerPortName(SHORT portId, BSTR* name) = 0;
  virtual HRESULT GetAnalyzerTermName(SHORT portId, SHORT termId, BSTR* name) = 0;
  virtual HRESULT SetTermInvolved(SHORT portId, SHORT termId, VARIANT_BOOL involved) = 0;
  virtual HRESULT GetTermInvolved(SHORT portId, SHORT termId, VARIANT_BOOL* involved) = 0;
  virtual HRESULT SetPortInvolved(SHORT portId, VARIANT_BOOL involved) = 0;
  virtual HRESULT GetPortInvolved(SHORT portId, VARIANT_BOOL* involved) = 0;
  // data: a two-dimensional array of VARIANT addressed (field, item).
  virtual HRESULT GetMeasData(SHORT portId, SHORT termId, LONG first, LONG count, LONG* returned,
                              VARIANT* data) = 0;
  virtual HRESULT DataAvailable(SHORT portId, SHORT termId, LONG* count) = 0;
  virtual HRESULT LoadMeasurement(BSTR file) = 0;
  virtual HRESULT SaveMeasurement(BSTR file) = 0;
  // The results written with the export settings below into their file or onto the clipboard;
  // the sample puts a few lines of that text on the clipboard under "Sample Export Internal
  // Format".
  virtual HRESULT ExecuteExport() = 0;
  virtual HRESULT ExecuteExportSample() = 0;
  virtual HRESULT get_ExportFileName(BSTR* name) = 0;
  virtual HRESULT put_ExportFileName(BSTR name) = 0;
  virtual HRESULT get_ExportToClipboard(VARIANT_BOOL* flag) = 0;
  virtual HRESULT put_ExportToClipboard(VARIANT_BOOL flag) = 0;
  // The locale whose number format the export text takes; the caller switches to it around
  // ExecuteExport.
  virtual HRESULT get_ExportLocale(BSTR* locale) = 0;
  virtual HRESULT put_ExportLocale(BSTR locale) = 0;
  virtual HRESULT get_ExportDelimiter(BSTR* delimiter) = 0;
  virtual HRESULT put_ExportDelimiter(BSTR delimiter) = 0;
  // ExportDataEnums: BER 0, ALL 1.
  virtual HRESULT get_ExportDataType(LONG* type) = 0;
  virtual HRESULT put_ExportDataType(LONG type) = 0;
  virtual HRESULT get_ExportUseAll1s0s(VARIANT_BOOL* flag) = 0;
  virtual HRESULT put_ExportUseAll1s0s(VARIANT_BOOL flag) = 0;
  virtual HRESULT get_ExportUse1s(VARIANT_BOOL* flag) = 0;
  virtual HRESULT put_ExportUse1s(VARIANT_BOOL flag) = 0;
  virtual HRESULT get_ExportUse0s(VARIANT_BOOL* flag) = 0;
  virtual HRESULT put_ExportUse0s(VARIANT_BOOL flag) = 0;
  virtual HRESULT get_ExportUseExtrapolatedFlag(VARIANT_BOOL* flag) = 0;
  virtual HRESULT put_ExportUseExtrapolatedFlag(VARIANT_BOOL flag) = 0;
  virtual HRESULT CutToClipboard(VARIANT_BOOL emptyFirst) = 0;
  virtual HRESULT IsCutAvailable(VARIANT_BOOL* available) = 0;
  virtual HRESULT CopyToClipboard(VARIANT_BOOL emptyFirst) = 0;
  virtual HRESULT IsCopyAvailable(VARIANT_BOOL* available) = 0;
  virtual HRESULT PasteFromClipboard(VARIANT_BOOL emptyFirst) = 0;
  virtual HRESULT IsPasteAvailable(VARIANT_BOOL* available) = 0;
  virtual HRESULT EditDelete(VARIANT_BOOL selection) = 0;
  virtual HRESULT IsEditDeleteAvailable(VARIANT_BOOL* available) = 0;
  // Off holds the model's updates back while a caller writes many settings; on lets them through.
  virtual HRESULT get_RedrawingEnabled(VARIANT_BOOL* enabled) = 0;
  virtual HRESULT put_RedrawingEnabled(VARIANT_BOOL enabled) = 0;
  // A colour with the high bit set is a system colour, stored as its current RGB value.
  virtual HRESULT get_BackColor(OLE_COLOR* colour) = 0;
  virtual HRESULT put_BackColor(OLE_COLOR colour) = 0;
  virtual HRESULT get_ForeColor(OLE_COLOR* colour) = 0;
  virtual HRESULT put_ForeColor(OLE_COLOR colour) = 0;
  virtual HRESULT ShowProperties() = 0;
  virtual HRESULT get_PropertiesTitle(BSTR* title) = 0;
  virtual HRESULT put_PropertiesTitle(BSTR title) = 0;
  // Silent: message boxes are not shown, their default answer is taken.
  virtual HRESULT get_SilentMode(VARIANT_BOOL* silent) = 0;
  virtual HRESULT put_SilentMode(VARIANT_BOOL silent) = 0;
  // The window handle is not used; the help path counts when the control knows no help file.
  virtual HRESULT MeasureWinHelp(LONG window, BSTR helpPath, LONG command, LONG data) = 0;
  virtual HRESULT get_DefaultHelpId(LONG* id) = 0;
  virtual HRESULT get_MeasHelpPath(BSTR* path) = 0;
  virtual HRESULT put_MeasHelpPath(BSTR path) = 0;
};

// The custom companion: in no type library, called through its table only.
struct ITavMeasureBaseCustom : IUnknown {
  static constexpr IID Iid() {
    return {0xD8A8C109, 0x02DB, 0x4CE0, {0xAB, 0x8D, 0x2A, 0x6D, 0xFF, 0x7A, 0x21, 0x72}};
  }
  // The instance handle of the control's in-process server, whose message table holds the
  // component's error texts, and of the library of its resources.
  virtual HRESULT GetModuleInstance(HINSTANCE* instance) = 0;
  virtual HRESULT GetResourceInstance(HINSTANCE* instance) = 0;
  virtual HRESULT put_Offline(VARIANT_BOOL offline) = 0;
  virtual HRESULT get_Offline(VARIANT_BOOL* offline) = 0;
  // MeasTypeElectrical 0, MeasTypeOptical 1, MeasTypeAll 2.
  virtual HRESULT put_MeasurementType(LONG type) = 0;
  virtual HRESULT get_MeasurementType(LONG* type) = 0;
  // Volts 0, Watts 1, dBm 2.
  virtual HRESULT put_DisplayThresholdUnits(LONG units) = 0;
  virtual HRESULT get_DisplayThresholdUnits(LONG* units) = 0;
  virtual HRESULT GetMeasRatioPrecision(LONG units, double* precision) = 0;
  virtual HRESULT GetMeasPowerPrecision(LONG units, double* precision) = 0;
  virtual HRESULT GetMeasFreqPrecision(double* precision) = 0;
  // Volts 0, Watts 1, dBm 2; unit intervals 0, seconds 1.
  virtual HRESULT GetMeasThresholdPrecision(LONG units, double* precision) = 0;
  virtual HRESULT GetMeasTimingPrecision(LONG units, double* precision) = 0;
  // The export dialog, modal over the active window: S_OK when the user confirmed it, E_FAIL
  // otherwise. It exports nothing itself.
  virtual HRESULT ShowExportDialog() = 0;
};

// The events every control fires, as a sink's dispatch interface answers them (each component
// names its own event interface id); declared for the class's type information.
struct ITavMeasureEvents : IDispatch {
  virtual HRESULT OnMeasurementComplete(LONG status) = 0;
  virtual HRESULT OnMeasDataAvailable(LONG itemCount) = 0;
  virtual HRESULT OnMeasurementState(LONG state) = 0;
  virtual HRESULT OnMeasurementProgress(LONG type, BSTR status, double progress) = 0;
};

// The event interface's members with their DISPIDs 20000 to 20003.
std::vector<com::MemberDecl> TavMeasureEventMembers();

// The base interface's members as they answer IDispatch, for a component's own table to begin
// with. GetMeasData and GetLastMeasError take their outputs by reference (VT_BYREF variants).
std::vector<com::MemberDecl> TavMeasureBaseMembers();
