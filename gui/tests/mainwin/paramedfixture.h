// paramedfixture.h - the parameter editor opened through the window registry inside a test frame,
// on the demonstration system started by the start-up sequence
#pragma once

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "framefixture.h"
#include "mainwin/paramedwin.h"
#include "oikit/ndcbox.h"
#include "oikit/ndevent.h"
#include "oikit/ndmdi.h"
#include "oikit/ndnbook.h"
#include "oikit/ndrlib.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "panelcore/polling.h"
#include "panelcore/portinfo.h"
#include "paramedframe.h"
#include "parser/chanlist.h"
#include "riglink/vyrinstrument.h"
#include "startupfixture.h"
#include "vyrbuildtree.h"

class ParamEdTest : public StartUpTest {
protected:
  void SetUp() override {
    StartUpTest::SetUp();
    UseBackend();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
    ASSERT_EQ(1, LoadTestFrameLayouts()) << NDRLib::LastError();
    StoreSet("use");
    StartUp();
    ASSERT_NE(0u, FrontdeskInst::GetAppHandle().length());
    GiveUnitAttributes();
    ASSERT_TRUE(ShowEditorFrame(frame_, area_));
  }
  void TearDown() override {
    EndEditorFrame(frame_, area_);
    ConditionList conditions;
    CPortInfo::DeletePorts("PDAT", conditions);
    CPortInfo::DeletePorts("PPUL", conditions);
    StartUpTest::TearDown();
  }

  // The demonstration server keeps no unit attributes of its own: they are given as the
  // firmware gives them, for the headers the numeric fields of the layouts show.
  virtual void GiveUnitAttributes() {
    GiveGlobalUnitAttributes();
    // Generator connectors (module 2) and analyzer connectors (module 3).
    const char* const kConnectorHeaders[][3] = {
        {"2", ":VOLT:HIGH", "\"V\",-3,0,0,0.1d"}, {"2", ":VOLT:LOW", "\"V\",-3,0,0,0.1d"},
        {"2", ":PULS:DEL", "\"s\",-12,0,-12,1.0d"}, {"2", ":MUX", "\"\",0,0,0,1.0d"},
        {"2", ":PULS:CROS", "\"%\",0,0,0,1.0d"}, {"2", ":PULS:DEL:CYCL", "\"\",0,0,0,1.0d"},
        {"3", ":INP:DEL:CYCL", "\"\",0,0,0,1.0d"}, {"3", ":INP:DEL:TIME", "\"s\",-12,0,-12,1.0d"},
        {"3", ":INP:DEL:ACT", "\"s\",-12,0,-12,1.0d"},
        {"3", ":INP:THR", "\"V\",-3,0,0,0.1d"},   {"3", ":INP:DEL", "\"s\",-12,0,-12,1.0d"},
        {"3", ":INP:DEL:SWE", "\"s\",-12,0,-12,1.0d"},
        {"3", ":MUX", "\"\",0,0,0,1.0d"}};
    ConditionList conditions;
    Dstring answer;
    for (const char* connector : {"1", "2"})
      for (const auto& h : kConnectorHeaders) {
        const Dstring header = Cmd(":CGR1:MOD") + h[0] + ":CONN" + connector + h[1];
        ASSERT_EQ(0, FrontdeskInst::Call(header + ":ATTR (" + h[2] + ")", answer, conditions)) << header.c_str();
      }
  }
  // The system's own headers, which every system has.
  static void GiveGlobalUnitAttributes() {
    const char* const kHeaders[][2] = {
        {":SGEN:GLOB:FREQ", "\"Hz\",0,9,6,1.0d"}, {":SGEN:GLOB:PER", "\"s\",-12,0,-9,1.0d"},
        {":SGEN:GLOB:MUX", "\"\",0,0,0,1.0d"}, {":SGEN:GLOB:TRIG:CLOC:DIV", "\"\",0,0,0,1.0d"},
        {":SGEN:GLOB:TRIG:CLOC:MULT", "\"\",0,0,0,1.0d"}};
    ConditionList conditions;
    Dstring answer;
    for (const auto& h : kHeaders)
      ASSERT_EQ(0, FrontdeskInst::Call(Cmd(h[0]) + ":ATTR (" + h[1] + ")", answer, conditions)) << h[0];
  }
  // A window of a test layout on the generator connector's path without the connector's layout:
  // the window closes at once, and its handlers still work on the path.
  static void ShowGeneratorPath(ParameditParamEdWin& window) {
    ParamInstanceInfo info;
    info.SetCmdPath(Path(":CGR1:MOD2:CONN1").c_str());
    info.SetResType(PARAMEDIT_NONE);
    window.SetInstanceInfo(&info);
  }
  // The editor's widget of that dotted name and class; a failure when it has none.
  template <class Widget>
  static Widget* Named(ParameditParamEdWin& editor, const char* name) {
    auto* wgt = dynamic_cast<Widget*>(editor.GetNamedWgt(name));
    EXPECT_NE(nullptr, wgt) << name;
    return wgt;
  }
  // The labels of a combo box's entries, each followed by "|", and the chosen one's.
  static std::string Offered(NDCBox& box) {
    std::string labels;
    for (int i = 0; i < box.GetMaxElts(); ++i) labels += std::string(box.GetEltLabel(i)) + "|";
    return labels;
  }
  static std::string Chosen(NDCBox& box) { return box.GetCurElt() >= 0 ? box.GetEltLabel(box.GetCurElt()) : ""; }
  // The picture tests draw on Qt's backend instead of the headless one.
  virtual void UseBackend() {}
  static Dstring Path(const char* tail) { return Cmd(tail); }
  // Opens the editor on a resource through the registry, as the connection window does.
  static ParameditParamEdWin* Open(ParameditResType type, const char* tail, unsigned long startPage = 0) {
    return OpenEditor(type, Path(tail), startPage);
  }
  // The editors that are open (not terminated), bottom-most first.
  std::vector<ParameditParamEdWin*> OpenEditors() const {
    std::vector<ParameditParamEdWin*> editors;
    for (int i = 0; i < area_->GetChildCount(); ++i)
      if (auto* editor = dynamic_cast<ParameditParamEdWin*>(area_->GetChild(i)))
        if (editor->IsTerminated() == 0) editors.push_back(editor);
    return editors;
  }
  // A data port of three terminals of which only the second is connected (generator connector 1).
  static void PortWithOneConnectedTerminal() {
    ConditionList conditions;
    ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 3, "Data", conditions));
    ChanList generator;
    generator.Append("0102001", nullptr);
    ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 2, generator, conditions));
  }
  // Besides that data port: a pulse port on generator connector 2 and an idle data port.
  static void PortsOfEveryKind() {
    PortWithOneConnectedTerminal();
    ConditionList conditions;
    ASSERT_EQ(0, CPortInfo::AppendPort("PPUL", "INPUT_PORT", CONN_ELECTRICAL, 1, "Pulse", conditions));
    ChanList generator;
    generator.Append("0102002", nullptr);
    ASSERT_EQ(0, CPortInfo::ConnectConns("PPUL", 1, 1, generator, conditions));
    ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 2, "Idle", conditions));
  }
  // The program headers of the data widgets of a panel and the panels it holds; a disabled page of
  // a notebook (the optical page of a front end in its electrical state) is left out.
  static void CollectHeaders(const NDPanel& panel, std::vector<std::string>& headers) {
    const auto* book = dynamic_cast<const NDNBook*>(&panel);
    for (int i = 0; i < panel.GetWgtCount(); ++i) {
      NDWgt* wgt = panel.GetWgt(i);
      if (book != nullptr && IsDisabledPage(*book, wgt)) continue;
      const Dstring header = ParameditParamEdWin::BoundHeader(wgt);
      if (header.length() != 0) headers.emplace_back(header.c_str());
      if (wgt->IsPanel()) CollectHeaders(*static_cast<NDPanel*>(wgt), headers);
    }
  }
  static bool IsDisabledPage(const NDNBook& book, const NDWgt* wgt) {
    for (int p = 0; p < book.GetPageCount(); ++p)
      if (book.GetPage(p) == wgt) return book.IsPageEnabled(p) == 0;
    return false;
  }
  // Every header the editor's widgets are bound to is complete (no unbound command name) and
  // the server answers its query; a layout binds a few at least.
  static void ExpectBoundHeadersAnswer(const ParameditParamEdWin& editor, const char* where) {
    std::vector<std::string> headers;
    CollectHeaders(editor, headers);
    EXPECT_GE(headers.size(), 3u) << where;
    for (const std::string& header : headers) {
      EXPECT_EQ(0u, header.find(std::string(":") + FrontdeskInst::GetAppHandle().c_str() + ":")) << header;
      ConditionList conditions;
      Dstring answer;
      EXPECT_EQ(0, FrontdeskInst::Call((header + "?").c_str(), answer, conditions))
          << where << " " << header << " " << (conditions.length() ? conditions[0].message.c_str() : "");
    }
  }
  static void Poll() {
    panelcore::AsyncAlarmProc(nullptr);
    panelcore::SyncAlarmProc();
  }
  // Another client's command below its own handle, then the poll that tells this client.
  void OtherClientSends(const std::string& command) {
    Dstring handle, answer;
    auto client = OtherClient(handle);
    ASSERT_EQ(0, client->Call(":" + handle + command.c_str(), answer)) << command << " " << answer.c_str();
    Poll();
    NDEvent::ProcessPending();
  }

  TestFrame* frame_ = nullptr;
  NDMDIArea* area_ = nullptr;
};
