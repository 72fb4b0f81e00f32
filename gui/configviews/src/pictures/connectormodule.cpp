// connectormodule.cpp - the connector column of a module picture: icons by front-end kind and
// species, labels, connected marks and the channel combination panel, from the instrument
#include "configviews/connectormodule.h"

#include <memory>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "configviews/cacpan.h"
#include "configviews/connparameters.h"
#include "configviews/focusroute.h"
#include "configviews/frontendconnector.h"
#include "configviews/frontendname.h"
#include "configviews/modulearearesources.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "parser/parserexpression.h"
#include "parser/parseroutput.h"

namespace {

// Where the parts of a connector row sit before they are moved down to their row.
constexpr NDRect16 kLabelBox{{0, 0}, {70, 16}};
constexpr NDRect16 kConnectorBox{{262, 0}, {16, 16}};

NDRect16 Moved(NDRect16 box, int dx, int dy) {
  box.ori.x = std::int16_t(box.ori.x + dx);
  box.ori.y = std::int16_t(box.ori.y + dy);
  return box;
}

// The first item of an answer read as a response ("\"OPT\"" gives OPT); empty when none.
Dstring FirstItem(const Dstring& answer) {
  ConditionList ignored;
  ParserOutput reader(answer, ignored);
  DataParcel items;
  if (reader.Parse(items) < 0 || items.length() == 0 || items[0].ValueType() != DIstringT) return "";
  return items[0].s();
}

Dstring ConnectorCommand(int group, int module, unsigned long connector, const char* tail, bool colon = true) {
  Dstring command;
  command.sprintf("%s%s:CGR%d:MOD%d:CONN%lu:%s", colon ? ":" : "", FrontdeskInst::GetAppHandle().c_str(), group,
                  module, connector, tail);
  return command;
}

// The icon kind of a connector's detailed information; -1 leaves the icon as it is.
int FrontendKind(const DataParcel& items) {
  if (items.length() > 0 && items[0].ValueType() == DIstringT && FrontendName(items).length() == 0) return FECNone;
  const auto text = [&](unsigned long i) {
    return i < items.length() && items[i].ValueType() == DIstringT ? items[i].s() : Dstring("");
  };
  const Dstring kind = text(2);
  const Dstring arrangement = text(5);
  const bool analyzer = kind == "ANALYZER";
  if (!analyzer && !(kind == "GENERATOR")) return -1;
  if (arrangement == "S1") return analyzer ? FECAnaNorm : FECGenNorm;
  if (arrangement == "D1") return analyzer ? FECAnaAux : FECGenAux;
  if (arrangement == "D2") return analyzer ? FECAnaMain : FECGenMain;
  return -1;
}

}  // namespace

VyrConnectorModule::~VyrConnectorModule() {
  if (!mPanelShown) NDResDelete(mPanel);
}

void VyrConnectorModule::Forget() {
  mConnectors.clear();
  mLabels.clear();
  mMarks.clear();
}

int VyrConnectorModule::GetConns(ConditionList& conditions) {
  const std::string scope = std::string(Model().className) + "::GetConns";
  FWBlocker blocker(scope.c_str(), conditions);
  if (const int blocked = blocker.Block()) return blocked;
  Forget();
  if (!mPanelShown) NDResDelete(mPanel);
  mPanel = new CCacPan;
  mPanelShown = false;
  if (const int result = mPanel->Initialise(unsigned(mClockGroup), unsigned(mModule), Model().mode, conditions,
                                            Model().configuration))
    return result;
  mPanel->SetPopupMenu(ModuleAreaMenu("MenuCAC"));
  mPanel->SetDoubleClickAction(299);
  mPanel->SetCursor(dynamic_cast<const NDCursor*>(NDRLib::Find("vyrcursors", "PopupArrow")));
  int offset = 22;
  for (unsigned long n = 1; n <= mPanel->GetNumConns(); ++n)
    if (const int result = AddConnector(n, offset, conditions)) return result;
  if (mPanel->GetNumConns() != 0) Layout(offset);
  return 0;
}

int VyrConnectorModule::AddConnector(unsigned long number, int& offset, ConditionList& conditions) {
  // Owned here until it is shown: a connector whose details fail is not.
  std::unique_ptr<VyrFrontendConnector, void (*)(NDRes*)> owned(new VyrFrontendConnector, NDResDelete);
  VyrFrontendConnector* connector = owned.get();
  Dstring name;
  name.sprintf("%02d%02d%03lu", int(mClockGroup), int(mModule), number);
  connector->SetConnName(name);
  Dstring answer;
  if (Model().speciesQueries) {
    // The species come as quoted texts: their first item is compared.
    ConditionList ignored;
    if (FrontdeskInst::Call(ConnectorCommand(mClockGroup, mModule, number, "SPEC?"), answer, ignored) == 0) {
      const Dstring species = FirstItem(answer);
      connector->SetSpecies(species == "ELEC" ? CONN_ELECTRICAL : species == "OPT" ? CONN_OPTICAL : CONN_SELECTABLE);
    }
    if (FrontdeskInst::Call(ConnectorCommand(mClockGroup, mModule, number, "SPEC:STAT?"), answer, ignored) == 0)
      connector->SetSpeciesState(FirstItem(answer) == "ELEC" ? CONN_ELECTRICAL : CONN_OPTICAL);
  }
  if (const int result =
          FrontdeskInst::Call(ConnectorCommand(mClockGroup, mModule, number, "CINF? DET"), answer, conditions))
    return result;
  DataParcel items;
  ParserExpression reader(answer, conditions);
  if (reader.Parse(items) != 0) return -1;
  const int kind = FrontendKind(items);
  if (kind >= 0) connector->SetFrontend(kind);
  NDRect16 box = Moved(kConnectorBox, 5, offset - 1);
  connector->SetBox(&box);
  AddWgtAtIndex(owned.release(), GetWgtCount());
  mConnectors.push_back(connector);

  auto* label = new VyrConnParameters;
  mLabels.push_back(label);
  label->SetLabel(mPanel->GetConnName(number - 1).c_str());
  box = Moved(kLabelBox, 5, offset);
  label->SetBox(&box);
  label->SetClockGroup(mClockGroup);
  label->SetModule(mModule);
  label->SetConn(int(number));
  AddWgtAtIndex(label, GetWgtCount());
  connector->SetParameters(label);

  mMarks.push_back(nullptr);
  if (!(mPanel->GetFrontend(number - 1) == "\"\"")) {
    if (const int result = FrontdeskInst::Call(ConnectorCommand(mClockGroup, mModule, number, "TNAM?", false),
                                               answer, conditions))
      return result;
    ParserOutput terminal(answer, conditions);
    DataParcel names;
    if (terminal.Parse(names) < 0) return -1;
    if (names.length() != 0 && names[0].ValueType() == DIstringT && names[0].s().length() != 0) {
      auto* mark = dynamic_cast<NDIArea*>(NDRes::LoadDetach("ModuleArea", "IAreaConnectIconTemplate"));
      if (mark != nullptr) {
        box = Moved(mark->GetBox(), 5, offset);
        mark->SetBox(&box);
        std::string help;
        NDStrR::Format(help, NDStrR::Load("ModuleArea", "StrRConnectedTo").c_str(), {names[0].s().c_str()});
        mark->SetHelp(help.c_str());
        AddWgtAtIndex(mark, GetWgtCount());
        mMarks.back() = mark;
      }
    }
  }
  offset += label->GetBox().ext.y + 2;
  return 0;
}

void VyrConnectorModule::Layout(int offset) {
  NDRect16 box = GetBox();
  box.ext.y = std::int16_t(offset);
  SetBox(&box);
  const NDRect16& label = mLabels.back()->GetBox();
  const NDRect16 panel{{std::int16_t(label.ext.x + GetBox().ori.x + Model().panelOffset), std::int16_t(GetBox().ori.y + 22)},
                       {std::int16_t(GetBox().ext.x - label.ext.x - 45),
                        std::int16_t(long(mLabels.size()) * (label.ext.y + 2) - 2)}};
  mPanel->SetBox(&panel);
  mPanelShown = true;
  AddWgtAtIndex(mPanel, GetWgtCount());
}

void VyrConnectorModule::SetFrontends() {
  if (mPanel == nullptr) return;
  for (unsigned long i = 0; i < mPanel->GetNumConns() && i < mConnectors.size(); ++i) {
    mConnectors[i]->SetConnectable(mPanel->IsConnectable(i));
    mConnectors[i]->SetFrontend(mConnectors[i]->GetFrontend());
  }
}

void VyrConnectorModule::ShowConnection(unsigned long connector, unsigned int show) {
  if (connector >= 1 && connector <= mLabels.size()) mLabels[connector - 1]->ShowConnection(show);
}

unsigned long VyrConnectorModule::NfyGetMenuItemState(unsigned short item) {
  for (VyrConnParameters* label : mLabels)
    if (label == FocusedComponent(this)) return label->NfyGetMenuItemState(item);
  return 0;
}

unsigned int VyrConnectorModule::NfyItemHit(unsigned short item) {
  for (VyrConnParameters* label : mLabels)
    if (label == FocusedComponent(this)) return label->NfyItemHit(item);
  return 0;
}
