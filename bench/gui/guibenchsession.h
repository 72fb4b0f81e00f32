// guibenchsession.h - the GUI's session on a firmware server program that a benchmark starts:
// the server logging every command, the connection and handle, the data sources, the kit with
// the GUI's classes and resources and the port information; all ended in reverse order
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "panelcore/classregistration.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/portinfo.h"
#include "registry/scopedregistryroot.h"
#include "riglink/vyrinstrument.h"
#include "testsupport/demoserver.h"
#include "vyrbuildtree.h"

namespace display {
class Backend;
}

// A failed start skips the benchmark with its reason; Ready() tells whether the session stands.
//   GuiBenchSession session(state, backend, "/tmp/x.log", "my_bench");
//   if (!session.Ready()) return;
class GuiBenchSession {
public:
  GuiBenchSession(benchmark::State& state, display::Backend& backend, const std::string& commandLog, const char* app)
      : server_({"LorvoDebug=scpilogall", "LorvoDebugFile=" + commandLog}) {
    if (!server_.Listening()) {
      state.SkipWithError("the firmware server did not start");
      return;
    }
    VYREnvironment::SetEnv(VYRKESSLOGDIR, server_.Directory().c_str());
    FrontdeskInst::Init();
    auto* instrument = new riglink::VyrInstrument;
    Dstring handle;
    if (instrument->ConnectToServer(server_.Address().c_str()) != 0 ||
        instrument->Call(":VYR:INST:HAND:CRE? GUI,\"KESS\",\"DEMO\"", handle) != 0) {
      delete instrument;
      state.SkipWithError("no GUI session on the server");
      return;
    }
    FrontdeskInst::mInstrument = instrument;
    FrontdeskInst::SetAppHandle(handle);
    CoreSources::Create();
    Dte::Init();
    CORE_SetNDApp(app, &backend);
    RES_LibInstall();
    panelcore::RegisterClasses();
    NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str());
    CPortInfo::Init();
    ready_ = true;
  }
  ~GuiBenchSession() {
    if (!ready_) return;
    ConditionList conditions;
    CPortInfo::DeletePorts("PDAT", conditions);
    CPortInfo::End();
    RES_LibExit();
    Dte::End();
    CoreSources::Release();
    FrontdeskInst::End();
  }
  GuiBenchSession(const GuiBenchSession&) = delete;
  GuiBenchSession& operator=(const GuiBenchSession&) = delete;
  bool Ready() const { return ready_; }

private:
  registry::ScopedRegistryRoot root_;
  DemoServer server_;
  bool ready_ = false;
};
