// workspacecommands.cpp - the workspace's menu commands: when each is enabled, and Save
// Workspace As
#include "framework/qzTavGlobals.h"
#include "framework/qzTavMainFrame.h"
#include "mdimeasurement/qzMeasureChildFrame.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "mdimeasurement/qzMeasureView.h"
#include "mfclite/cwnd.h"
#include "otlite/secworksheet.h"
#include "winlite/placement.h"
#include "workspacemodel/qzSaveFileDialog.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

constexpr unsigned kEditCut = 57635;
constexpr unsigned kEditCopy = 57634;
constexpr unsigned kEditPaste = 57637;
constexpr unsigned kEditDelete = 32782;

enum class Needs { kNotRunning, kNotRunningWithStorage, kIdleMeasurement, kRunningConnected };

struct CommandRule {
  unsigned id;
  Needs needs;
};

// The workspace, measurement and print commands; the edit commands follow the clipboard's
// focus and every other command is always enabled.
constexpr CommandRule kRules[] = {
    {32808, Needs::kNotRunning},            // New Workspace
    {32807, Needs::kNotRunning},            // Open Workspace
    {32775, Needs::kNotRunningWithStorage}, // Close Workspace
    {32771, Needs::kNotRunningWithStorage}, // Save Workspace
    {32773, Needs::kNotRunningWithStorage}, // Save Workspace As
    {32777, Needs::kIdleMeasurement},       // Save Measurement
    {32778, Needs::kIdleMeasurement},       // Save Measurement As
    {57603, Needs::kIdleMeasurement},       // the framework's Save (Ctrl+S)
    {57604, Needs::kIdleMeasurement},       // the framework's Save As
    {32835, Needs::kIdleMeasurement},       // View from Browser
    {32816, Needs::kIdleMeasurement},       // Close Measurement
    {32814, Needs::kIdleMeasurement},       // Remove Measurement
    {32792, Needs::kRunningConnected},      // Stop
    {32793, Needs::kNotRunning},            // Server Connection
    {32785, Needs::kNotRunning},            // Preferences
    {57607, Needs::kIdleMeasurement},       // Print
    {57608, Needs::kIdleMeasurement},       // Print without the dialog
    {57609, Needs::kIdleMeasurement},       // Print Preview
};

}  // namespace

bool CqzWorkspaceModel::IsCommandEnabled(unsigned id) const {
  switch (id) {
    case kEditCut:
      return m_clipboardFocus.CanCut();
    case kEditCopy:
      return m_clipboardFocus.CanCopy();
    case kEditPaste:
      return m_clipboardFocus.CanPaste();
    case kEditDelete:
      return m_clipboardFocus.CanDelete();
  }
  const CqzSystemState& state = *GetSystemState();
  for (const CommandRule& rule : kRules) {
    if (rule.id != id) continue;
    switch (rule.needs) {
      case Needs::kNotRunning:
        return !state.IsRunning();
      case Needs::kNotRunningWithStorage:
        return !state.IsRunning() && m_lpRootStg != nullptr;
      case Needs::kIdleMeasurement: {
        // A child window is active and the active measurement, if any, is not busy.
        const CqzMeasureView* active = m_activeMeasurement.Value();
        return GetActiveChildFrame() != nullptr && (active == nullptr || !active->m_busy.Value());
      }
      case Needs::kRunningConnected:
        return state.IsRunning() && state.IsConnected();
    }
  }
  return true;
}

otlite::SECWorksheet* CqzWorkspaceModel::GetActiveChildFrame(bool* maximized) const {
  const winlite::HWND child = HasMainFrame() ? GetMainFrame()->GetActiveWorksheet() : nullptr;
  otlite::SECWorksheet* frame = child ? dynamic_cast<otlite::SECWorksheet*>(mfclite::CWnd::FromHandlePermanent(child)) : nullptr;
  if (maximized) *maximized = frame && winlite::IsZoomed(child);
  return frame;
}

CqzMeasureDoc* CqzWorkspaceModel::GetActiveMeasurementDocument(bool* maximized) const {
  if (maximized) GetActiveChildFrame(maximized);
  // The active measurement is the one whose window was activated last.
  const CqzMeasureChildFrame* window = m_measurements ? m_measurements->FindWindow(m_activeMeasurement.Value()) : nullptr;
  return window ? window->GetDocument() : nullptr;
}

bool CqzWorkspaceModel::DoSave(const std::string& path, bool replace) {
  std::string target = path;
  if (target.empty() && !AskSaveFileName(GetTitle(), "Save Workspace",
                                         {{"Workspace (*.mws)", "*.mws"}, {"All Files (*.*)", "*.*"}}, "mws", target))
    return false;
  return SaveUnderPath(target, replace);
}
