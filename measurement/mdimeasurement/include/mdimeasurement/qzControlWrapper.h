// qzControlWrapper.h - the hosted control and the descriptions of its events
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "com/dispatch.h"
#include "com/variant.h"
#include "winlite/types.h"

struct IUnknown;
namespace mfclite {
class CArchive;
class COleControlSite;
}

// One function of the control's event interface.
struct CqzEventInfo {
  VARTYPE m_returnType = VT_EMPTY;
  std::string m_name;
  int m_invokeKind = 1;
  int m_paramCount = 0;
  std::vector<std::string> m_paramNames;
  std::vector<VARTYPE> m_paramTypes;
};

// Holds the control created by its class id, put in place in its container's window when it has
// a window side, and the map of its events, read from the control's class information: the
// functions of its default source interface, by DISPID.
class CqzControlWrapper {
 public:
  CqzControlWrapper();
  CqzControlWrapper(const CqzControlWrapper&) = delete;
  CqzControlWrapper& operator=(const CqzControlWrapper&) = delete;
  ~CqzControlWrapper();

  // Creates the control from the class id text ("{…}") and puts a control with a window side
  // in place over the container's client area; false when it cannot be made or activated.
  bool CreateControl(const std::string& classId, winlite::HWND container);
  // Whether the control's window lives in the container.
  bool IsInPlaceActive() const;
  IUnknown* GetControlUnknown() const { return control_; }
  // Fills the event map and remembers the event interface; true in every case (an empty map when
  // the control tells no class information).
  bool BuildEventMap();
  const CqzEventInfo* FindEventInfo(DISPID dispid) const;
  int EventCount() const { return m_eventCount; }
  // Writes the control's block (SaveControlBlock).
  void SaveControlToArchive(mfclite::CArchive& archive);
  // The event interface's id, valid once the map was built from class information.
  const IID& EventInterface() const { return eventInterface_; }

  int m_eventCount = 0;
  std::map<WORD, CqzEventInfo> m_eventMap;

 private:
  IUnknown* control_ = nullptr;
  std::unique_ptr<mfclite::COleControlSite> site_;
  IID eventInterface_{};
};
