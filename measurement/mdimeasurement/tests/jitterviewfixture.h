// jitterviewfixture.h - a measurement window's world: the spectral-jitter control registered, the
// firmware server program on loopback with its DEMO system, the connection open and the system
// ready, message boxes recorded
#pragma once

#include <string>
#include <vector>

#include "com/activation.h"
#include "com/server.h"
#include "framework/qzTavGlobals.h"
#include "systemstatereset.h"
#include "mdimeasurement/qzMeasureItem.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "mdimeasurement/qzMeasureView.h"
#include "sharedserver.h"
#include "statusbarfixture.h"
#include "testsupport/demoserver.h"
#include "vyrbuildtree.h"
#include "winlite/msgbox.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

inline constexpr char kJitterControl[] = "{CB861B88-543F-48D2-9FD7-96FD12194231}";
// The caption of a measurement's property sheet: the measurement's title.
inline std::string PropertiesTitle(const std::string& measurement) { return measurement + " Properties"; }

// Bar: the program's status bar or a class derived from it.
template <class Bar>
class JitterViewFixtureOn : public StatusBarFixture<Bar> {
 protected:
  void SetUp() override {
    StatusBarFixture<Bar>::SetUp();
    ASSERT_TRUE(demo_.Open());
    library_ = VyrBuildTreePath("lib/libwobblegauge_server.so");
    ASSERT_EQ(com::RegisterServerLibrary(library_, false), S_OK);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes_.push_back(request.text);
      return answer_;
    });
    CqzSystemState* state = GetSystemState();
    if (!state->IsInitialized()) state->SetInitialized();
    CqzFWSConnect& connection = GetWorkspaceModel()->m_serverMgr.m_connection;
    ASSERT_GE(connection.OpenConnection("127.0.0.1", DemoJitterSession::Port().c_str()), 0);
    state->SetReady();
  }
  void TearDown() override {
    view_.reset();
    CqzWorkspaceModel::ReleaseInstance();
    ResetSystemState();
    winlite::SetMessageBoxHandler(nullptr);
    CoFreeUnusedLibraries();
    CoUninitialize();
    com::RegisterServerLibrary(library_, true);
    demo_.Close();
    StatusBarFixture<Bar>::TearDown();
  }

  // The pending item: a spectral-jitter measurement "Jitter1" on the system DEMO; false when
  // the controls cannot be listed.
  bool PendJitter(unsigned short measType) {
    if (!measurements_.EnumMeasurementControls()) return false;
    for (const CqzMeasureCtlInfo& control : measurements_.GetControlList())
      if (control.clsidText == kJitterControl) measurements_.m_pendingItem.control = control;
    measurements_.m_pendingItem.name = "Jitter1";
    measurements_.m_pendingItem.analyzerSystem = "DEMO";
    measurements_.m_pendingItem.generatorSystem = "DEMO";
    measurements_.m_pendingItem.measType = measType;
    return true;
  }
  // A view of the pending jitter measurement through the template, active and bound; false
  // when the template gave none.
  bool OpenView(unsigned short measType = 1) {
    if (!PendJitter(measType)) return false;
    view_ = measurements_.OpenNewMeasurement(this->frame_);
    return view_ != nullptr;
  }


  DemoJitterSession demo_;
  std::string library_;
  std::vector<std::string> boxes_;
  int answer_ = winlite::IDOK;
  CqzMeasureMultiDocTemplate measurements_;
  std::unique_ptr<CqzMeasureView> view_;
};

using JitterViewFixture = JitterViewFixtureOn<CqzTavStatusBar>;
