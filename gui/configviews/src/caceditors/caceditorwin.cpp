// caceditorwin.cpp - what both channel combination editors share: the combination panel, the
// connector list beside it, and the close button that ends the editor and sends its notice
#include <string>

#include "../schemedialogs/dialogsupport.h"
#include "basetypes/conditionlist.h"
#include "configviews/cacedit.h"
#include "configviews/cacpan.h"
#include "configviews/frontendconnector.h"
#include "configviews/schemearea.h"
#include "configviews/schemedialogs.h"
#include "oikit/ndwidgets.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/portinfo.h"
#include "panelcore/vyrdswidgets.h"

namespace {

constexpr char kCacEditorModule[] = "CacEditor";

NDTArea* RowTemplate(const char* name) { return dynamic_cast<NDTArea*>(NDRes::LoadDetach(kCacEditorModule, name)); }

void MoveTo(NDWgt& wgt, int x, int y) {
  NDRect16 box = wgt.GetBox();
  box.ori = {std::int16_t(x), std::int16_t(y)};
  wgt.SetBox(&box);
}

int Right(const NDWgt& wgt) { return wgt.GetBox().ori.x + wgt.GetBox().ext.x; }

}  // namespace

CacEditorWin::CacEditorWin(const char* name, unsigned long clockGroup, unsigned long module, unsigned long closeNotice)
    : NDWin(kCacEditorModule, name), mClockGroup(clockGroup), mModule(module), mCloseNotice(closeNotice) {
  SetWgtNfyHandler("PButClose", NDPBut::kNfyHit, HitPButClose, this);
  BindHelp(*this);
}

CacEditorWin::~CacEditorWin() {
  if (mPanel != nullptr && mPanel->GetParent() == nullptr) NDResDelete(mPanel);
}

bool CacEditorWin::CreatePanel(CHANCONFMODE configuration, ConditionList& conditions) {
  mPanel = new CCacPan;
  return mPanel->Initialise(mClockGroup, mModule, CacModeEditor, conditions, configuration) == 0;
}

bool CacEditorWin::BindButtons(unsigned long record, std::initializer_list<const char*> buttons,
                               ConditionList& conditions) {
  Dstring base;
  base.sprintf(":%s:CGR%lu:MOD%lu:CONN%lu", FrontdeskInst::GetAppHandle().c_str(), mClockGroup, mModule, record + 1);
  for (const char* name : buttons) {
    auto* button = Named<VyrDsRBut>(*this, name);
    if (button == nullptr || button->SetDsBaseName(base.c_str(), conditions) != 0) return false;
  }
  return true;
}

void CacEditorWin::LayOut(int top) {
  const CacRecords& records = mPanel->GetRecords();
  const unsigned long count = records.GetNumConns();
  NDTArea* lastName = nullptr;
  for (unsigned long i = 0; i < count; ++i) {
    const CacRecord& record = records[i];
    NDTArea* channel = RowTemplate("VyrChanTemplate");
    NDTArea* name = RowTemplate("VyrConnTemplate");
    if (channel == nullptr || name == nullptr) {
      NDResDelete(channel);
      NDResDelete(name);
      return;
    }
    const int y = top + 20 + int(i) * (name->GetBox().ext.y + 2);
    Dstring label;
    label.sprintf(record.connType == ConnTypeMain ? "Ch.%lu Main" : "Ch.%lu Aux", record.channel + 1);
    channel->SetLabel(label.c_str());
    MoveTo(*channel, 10, y);
    name->SetLabel(record.connName.c_str());
    MoveTo(*name, Right(*channel) + 5, y);
    // The icon sits on the right end of the name's row, added after the name: a text area
    // paints its whole box, so an icon below it would be hidden.
    auto* icon = new VyrFrontendConnector;
    MoveTo(*icon, Right(*name) - icon->GetBox().ext.x - 2, y - 1);
    if (const int kind = IconKind(record); kind >= 0) icon->SetFrontend(kind);
    AddWgtAtIndex(channel, GetWgtCount());
    AddWgtAtIndex(name, GetWgtCount());
    AddWgtAtIndex(icon, GetWgtCount());
    mChannelLabels.push_back(channel);
    mIcons.push_back(icon);
    mConnectorNames.push_back(name);
    lastName = name;
  }
  const int rowHeight = lastName != nullptr ? lastName->GetBox().ext.y : 0;
  const NDRect16 panelBox{{std::int16_t(lastName != nullptr ? Right(*lastName) + 2 : 10), std::int16_t(top + 20)},
                          {91, std::int16_t(int(count) * (rowHeight + 2) - 2)}};
  mPanel->SetBox(&panelBox);
  AddWgtAtIndex(mPanel, GetWgtCount());
  if (NDWgt* close = GetNamedWgt("PButClose")) {
    MoveTo(*close, close->GetBox().ori.x, panelBox.ori.y + panelBox.ext.y + 30);
    NDRect16 box = GetBox();
    box.ext.y = std::int16_t(close->GetBox().ori.y + close->GetBox().ext.y + 10);
    SetBox(&box);
  }
}

void CacEditorWin::SetFrontends() {
  for (unsigned long i = 0; i < mIcons.size(); ++i) mIcons[i]->SetConnectable(mPanel->IsConnectable(i));
}

void CacEditorWin::NfyEnd() {
  if (mPanel != nullptr) {
    mIcons.clear();
    mChannelLabels.clear();
    mConnectorNames.clear();
    if (mPanel->GetParent() == this) {
      mPanel->End();
      RemoveWgt(mPanel);
    }
    NDResDelete(mPanel);
    mPanel = nullptr;
  }
  NDWin::NfyEnd();
}

int CacEditorWin::HitPButClose(NDRes* source, int nfy, void*) {
  auto* editor = static_cast<CacEditorWin*>(DialogOf(source, nfy));
  editor->EndModal(nullptr);
  ConditionList conditions;
  CPortInfo::SetDsNfyData(nullptr);
  ShowSchemeError(conditions, CPortInfo::SendNotifications("", editor->mCloseNotice, conditions));
  return 0;
}
