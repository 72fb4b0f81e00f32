// terminalarea.cpp - a terminal of a port: its rows, the labels and lines of its connectors, the
// highlighting of those connectors in the module pictures, and the terminal menu
#include "configviews/terminalarea.h"

#include <cstdio>

#include "basetypes/conditionlist.h"
#include "configviews/connparameters.h"
#include "configviews/modulearea.h"
#include "configviews/portarea.h"
#include "configviews/schemearea.h"
#include "configviews/schemedialogs.h"
#include "containers/rwcstring.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "panelcore/editdialog.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrdisplay.h"
#include "parser/chanlist.h"

// Shows one terminal of a port as a stack of text rows, with the labels and arrow lines of its
// connectors placed in the surrounding SchemeArea. GetInfo builds the rows; GetConnection sizes
// and positions its parts from those rows and from the boxes of the enclosing panels, so it
// belongs after GetInfo and the layout. The mouse handlers show the connected connectors in the
// module pictures and keep them in mHighlighted, so that the same ones can be switched off. Each
// Terminal row forwards its menu, mouse and tip events to its TerminalArea, which works through
// CPortInfo.
Dstring ConnectorLabel(const Dstring& pin) {
  int group = 0, module = 0, connector = 0;
  // The widths cut a pin into two digits of clock group, two of module and three of connector:
  // "0102003" gives "C1 M2 C3". A part that is missing keeps its 0, so "0102" gives "C1 M2 C0".
  std::sscanf(pin.c_str(), "%2d%2d%3d", &group, &module, &connector);
  Dstring label;
  label.sprintf("C%d M%d C%d", group, module, connector);
  return label;
}

// One row gives "3: CLK" for suffix 3 and name CLK. Four rows give "3a:CLK", "3b:", "3c:" and
// "3d:", with the name in the first row alone. A row count of 0 or less is treated as 1.
std::vector<Dstring> TerminalRowTexts(unsigned long suffix, const Dstring& name, int rows) {
  std::vector<Dstring> texts(std::size_t(rows > 0 ? rows : 1));
  if (texts.size() == 1) {
    texts[0].sprintf("%ld: %s", long(suffix), name.c_str());
    return texts;
  }
  for (std::size_t i = 0; i < texts.size(); ++i)
    texts[i].sprintf("%ld%c:%s", long(suffix), char('a' + i), i == 0 ? name.c_str() : "");
  return texts;
}

NDPFld TerminalArea::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};
void TerminalArea::CppRegister() { RegisterAs("TerminalArea", VyrPanel::Class()); }
TerminalArea::TerminalArea() : TerminalArea(Class(), nullptr) {}
TerminalArea::TerminalArea(NDRClas* klass, const NDResConstruct* c)
    : VyrKitClass<TerminalArea, VyrPanel>(klass, c), mHighlighted(std::make_unique<ChanList>()) {}
// Defaulted here, where chanlist.h makes ChanList a complete type, because the unique_ptr needs
// the full type to delete it.
TerminalArea::~TerminalArea() = default;

// Null when the parent is not a Port; the getters below then fall back to 0 or an empty text.
Port* TerminalArea::GetPort() const { return dynamic_cast<Port*>(GetParent()); }
unsigned long TerminalArea::GetPortSuffix() const { return GetPort() ? GetPort()->GetPortSuffix() : 0; }
// Never gives null, so the result can go straight into a "%s" format or a Dstring.
const char* TerminalArea::GetPortClass() const {
  const char* portClass = GetPort() ? GetPort()->GetPortClass() : nullptr;
  return portClass ? portClass : "";
}
Dstring TerminalArea::GetPortType() const { return GetPort() ? GetPort()->GetPortType() : Dstring(""); }

Dstring TerminalArea::GetPopupTitleFormat() const {
  return NDStrR::Load("SchemeArea", "TerminalPopupTitle").c_str();
}

// Builds the text rows and then grows the panel to hold them. The CAC mode is read only for an
// input port with at least one connected connector; otherwise mCacMode keeps the value it has and
// still decides the number of rows.
int TerminalArea::GetInfo(ConditionList& conditions) {
  FWBlocker blocker("TerminalArea::GetInfo", conditions);
  if (const int blocked = blocker.Block()) return blocked;
  // Copied before the panel is resized, since its height serves as the height of one row. With a
  // height of 20 and four rows, the rows start at 0, 20, 40 and 60 and the panel ends up 80 high.
  const NDRect16 own = GetBox();
  if (GetPortType() == "INPUT_PORT") {
    ChanList pins;
    if (const int result = CPortInfo::GetConnectedConns(GetPortClass(), GetPortSuffix(), mSuffix, pins, conditions))
      return result;
    if (pins.Length() != 0)
      if (const int result = CPortInfo::GetCACMode(GetPortClass(), GetPortSuffix(), mSuffix, mCacMode, conditions))
        return result;
  }
  // CACOther takes one row, CACD4 four, and every other mode two.
  const int rows = mCacMode == CACOther ? 1 : mCacMode == CACD4 ? 4 : 2;
  Dstring name;
  if (const int result = CPortInfo::GetTermName(GetPortClass(), GetPortSuffix(), mSuffix, name, conditions))
    return result;
  const std::vector<Dstring> texts = TerminalRowTexts(mSuffix, name, rows);
  for (int i = 0; i < rows; ++i) {
    auto* row = NewSchemePart<Terminal>("Terminal");
    NDRect16 box = row->GetBox();
    box.ori.y = std::int16_t(i * own.ext.y);
    row->SetBox(&box);
    row->SetText(texts[std::size_t(i)].c_str());
    // The first row alone keeps the focus colour it was loaded with.
    if (i > 0) row->SetFocusColor(nullptr);
    mRows.push_back(row);
    AddWgtAtIndex(row, GetWgtCount());
  }
  NDRect16 box = GetBox();
  box.ext.y = std::int16_t(rows * own.ext.y);
  SetBox(&box);
  return 0;
}

// Places one label and one arrow line per connected connector to the left of the scheme. The
// terminal must already sit inside port, port area and scheme, because the parents are followed
// without a check.
int TerminalArea::GetConnection(ConditionList& conditions) {
  FWBlocker blocker("TerminalArea::GetConnection", conditions);
  if (const int blocked = blocker.Block()) return blocked;
  ChanList pins;
  if (const int result = CPortInfo::GetAllConnectedConns(GetPortClass(), GetPortSuffix(), mSuffix, pins, conditions))
    return result;
  SchemeArea* area = SchemeAreaOf(this);
  if (pins.Length() == 0 || area == nullptr) return 0;
  // Parts of an earlier call go first; otherwise they would stay under the new ones and the old
  // label area's pointer would be overwritten.
  RemoveConnectionParts();
  const NDWgt* port = GetParent();
  const NDWgt* portArea = port->GetParent();
  const NDWgt* scheme = portArea->GetParent();
  const int x = scheme->GetBox().ori.x;
  // The parts become children of the scheme area, so the offsets of all levels between are added
  // up: scheme 10, port area 30, port 15 and terminal 40 give y = 95.
  const int y = scheme->GetBox().ori.y + portArea->GetBox().ori.y + port->GetBox().ori.y + GetBox().ori.y;
  mLabels = NewSchemePart<ConnLabelArea>("ConnLabelArea");
  const NDRect16 defaults = mLabels->GetBox();
  const NDRect16 labelBox{{std::int16_t(x - area->mConnTermDeltaX - defaults.ext.x), std::int16_t(y)},
                          {defaults.ext.x, std::int16_t(long(mRows.size()) * defaults.ext.y)}};
  mLabels->SetBox(&labelBox);
  mLabels->SetTerminalArea(this);
  area->AddWgtAtIndex(mLabels, area->GetWgtCount());
  mLabels->GetInfo(pins, conditions);
  int failure = 0;
  // Static, so that the pointers given to SetFgColor stay valid after this method returns.
  static NDColor yellow(NDColor::Stock("Yellow"));
  static NDColor black(NDColor::Stock("Black"));
  for (unsigned long i = 0; i < pins.Length(); ++i) {
    auto* line = dynamic_cast<VyrArrow*>(NDRes::LoadDetach("SchemeArea", "ConnTerminalLine"));
    if (line == nullptr) break;
    const NDRect16 box{{std::int16_t(x - area->mConnTermDeltaX), std::int16_t(y + long(i) * defaults.ext.y)},
                       {area->mConnTermDeltaX, line->GetBox().ext.y}};
    line->SetBox(&box);
    Dstring type;
    CONNSPECIES species = CONN_ELECTRICAL;
    // Once a query has failed, the remaining lines are still added but keep the arrows and colour
    // of their resource.
    if (failure == 0) failure = CPortInfo::GetPortType(GetPortClass(), GetPortSuffix(), type, conditions);
    if (failure == 0) failure = CPortInfo::GetPortSpecies(GetPortClass(), GetPortSuffix(), species, conditions);
    if (failure == 0) {
      line->SetStartArrow(type == "OUTPUT_PORT");
      line->SetEndArrow(!(type == "OUTPUT_PORT"));
      line->SetFgColor(species == CONN_OPTICAL ? &yellow : &black);
    }
    mLines.push_back(line);
    area->AddWgtAtIndex(line, area->GetWgtCount());
  }
  return failure;
}

// Ends, detaches and deletes each part, in that order. The parts are deleted even when no scheme
// area is found, and clearing mLines and mLabels makes a second call do nothing.
void TerminalArea::RemoveConnectionParts() {
  SchemeArea* area = SchemeAreaOf(this);
  for (VyrArrow* line : mLines) {
    line->End();
    if (area != nullptr) area->RemoveWgt(line);
    NDResDelete(line);
  }
  mLines.clear();
  if (mLabels != nullptr) {
    mLabels->End();
    if (area != nullptr) area->RemoveWgt(mLabels);
    NDResDelete(mLabels);
    mLabels = nullptr;
  }
}

// Walking the list moves its cursor; a const method can do this because the unique_ptr does not
// pass its constness on to the list.
std::vector<Dstring> TerminalArea::GetHighlighted() const {
  std::vector<Dstring> pins;
  for (mHighlighted->Reset(); !mHighlighted->IsDone(); mHighlighted->Next()) pins.push_back(mHighlighted->CurrentItem());
  return pins;
}

// Switches the given connectors on (1) or off (0) in the module pictures, and does nothing when
// there is no scheme area or module area. The list is not const because the walk moves its cursor.
void TerminalArea::Highlight(ChanList& connectors, unsigned int show) const {
  SchemeArea* area = SchemeAreaOf(this);
  ModuleArea* modules = area ? area->GetModuleArea() : nullptr;
  if (modules == nullptr) return;
  for (connectors.Reset(); !connectors.IsDone(); connectors.Next()) {
    unsigned long group = 0, module = 0, connector = 0;
    connectors.CurrentItem(group, module, connector);
    modules->ShowConnection(group, module, connector, show);
  }
}

// Asks for the connectors again on every move, so a changed connection is picked up. Errors are
// dropped: a failed query merely highlights nothing new.
void TerminalArea::NfyMouseMove(NDEventRec* event) {
  VyrPanel::NfyMouseMove(event);
  mHighlighted->Clear();
  ConditionList ignored;
  if (CPortInfo::GetAllConnectedConns(GetPortClass(), GetPortSuffix(), mSuffix, *mHighlighted, ignored) == 0)
    Highlight(*mHighlighted, 1);
}

// Uses the remembered list instead of a new query, so it switches off what the last move switched
// on even if the connections have changed since.
void TerminalArea::NfyMouseOut() { Highlight(*mHighlighted, 0); }

void TerminalArea::EndTip() {
  ChanList pins;
  ConditionList ignored;
  if (CPortInfo::GetAllConnectedConns(GetPortClass(), GetPortSuffix(), mSuffix, pins, ignored) == 0)
    Highlight(pins, 0);
}

// The highlighting goes first, while the scheme area can still be reached through the parents. The
// labels and lines need their own removal because they are children of the scheme area, not of
// this panel.
void TerminalArea::NfyEnd() {
  Highlight(*mHighlighted, 0);
  for (Terminal* row : mRows) {
    row->End();
    RemoveWgt(row);
    NDResDelete(row);
  }
  mRows.clear();
  RemoveConnectionParts();
  VyrPanel::NfyEnd();
}

// Sets connected in every case, to false when the query fails; the result tells a failure from a
// terminal without connectors.
int TerminalArea::Connected(bool& connected, ConditionList& conditions) const {
  ChanList pins;
  const int result = CPortInfo::GetConnectedConns(GetPortClass(), GetPortSuffix(), mSuffix, pins, conditions);
  connected = result == 0 && pins.Length() != 0;
  return result;
}

// Ending the rows' tips also switches off the connector highlighting, through Terminal::EndTip.
// The focus is then taken because GeneralScheme routes menu items by it.
void TerminalArea::NfyPopupMenuUpdate() {
  for (Terminal* row : mRows) row->EndTip();
  SetFocus();
  NDMnu* menu = GetPopupMenu();
  ConditionList conditions;
  Dstring name;
  // The first menu item serves as the title; it keeps its text when the name cannot be read.
  if (menu != nullptr && !menu->Items().empty() &&
      CPortInfo::GetTermName(GetPortClass(), GetPortSuffix(), mSuffix, name, conditions) == 0) {
    std::string title;
    NDStrR::Format(title, GetPopupTitleFormat().c_str(), {name.c_str()});
    menu->Items()[0].label = title;
  }
}

// Connect and Disconnect exclude each other: the one that does not fit is hidden, and a failed
// query hides both. Parameters is greyed instead, and returns early so that the editing state does
// not affect it.
unsigned long TerminalArea::NfyGetMenuItemState(unsigned short item) {
  ConditionList conditions;
  bool connected = false;
  unsigned long state = 0;
  switch (item) {
    case scheme_item::kDelete:
    case scheme_item::kMove:
    case scheme_item::kRename:
      state = scheme_state::kEnabled;
      break;
    case scheme_item::kConnect:
      state = Connected(connected, conditions) == 0 && !connected ? scheme_state::kEnabled : scheme_state::kHidden;
      break;
    case scheme_item::kDisconnect:
      state = Connected(connected, conditions) == 0 && connected ? scheme_state::kEnabled : scheme_state::kHidden;
      break;
    case scheme_item::kParameters:
      return Connected(connected, conditions) == 0 && connected ? scheme_state::kEnabled : scheme_state::kGrey;
    default:
      return 0;
  }
  // Editing items are greyed outside the programming state; hidden ones stay hidden.
  if (item != scheme_item::kRename && !SchemeEditable() && state == scheme_state::kEnabled) state = scheme_state::kGrey;
  return state;
}

// The dialog works with an absolute position, while MoveTerm takes a signed distance: terminal 5
// moved to position 3 passes -2. Cancel gives 0, as a success without a change.
int TerminalArea::MoveTerminal(ConditionList& conditions) {
  MoveTerminalRequest request;
  if (const int result = CPortInfo::GetTermName(GetPortClass(), GetPortSuffix(), mSuffix, request.termName, conditions))
    return result;
  request.position = long(mSuffix);
  if (SchemeAreaMoveTerminalDialog::LoadProcess(&request) == nullptr) return 0;
  return CPortInfo::MoveTerm(GetPortClass(), GetPortSuffix(), mSuffix, request.position - long(mSuffix), conditions);
}

int TerminalArea::ConnectToConn(ConditionList& conditions) {
  FWBlocker blocker("TerminalArea::ConnectToConn", conditions);
  if (const int blocked = blocker.Block()) return blocked;
  ConnectToConnRequest request;
  if (SchemeAreaWinConnectToConn::LoadProcess(&request) == nullptr) return 0;
  Dstring pin;
  // Builds the pin form that ConnectorLabel takes apart: 1, 2 and 3 become "0102003".
  pin.sprintf("%02lu%02lu%03lu", request.clockGroup, request.module, request.connector);
  ChanList pins;
  pins.Append(pin, nullptr);
  return CPortInfo::ConnectConns(GetPortClass(), GetPortSuffix(), mSuffix, pins, conditions);
}

int TerminalArea::RenameTerminal(ConditionList& conditions) {
  FWBlocker blocker("TerminalArea::RenameTerminal", conditions);
  if (const int blocked = blocker.Block()) return blocked;
  VyreddlgEditDialogTransferBufferTAG record;
  const auto* texts = dynamic_cast<NDStrL*>(NDRLib::Find("SchemeArea", "RenameTerminal"));
  // The title and the prompt are set only if the string list holds both; otherwise the record
  // keeps its defaults.
  if (texts != nullptr && texts->Items().size() >= 2) {
    record.title = texts->Items()[0].c_str();
    record.info = texts->Items()[1].c_str();
  }
  Dstring name;
  if (const int result = CPortInfo::GetTermName(GetPortClass(), GetPortSuffix(), mSuffix, name, conditions))
    return result;
  record.text = name.c_str();
  if (VyreddlgEditDialog::LoadProcess(&record) == nullptr) return 0;
  return CPortInfo::RenameTerm(GetPortClass(), GetPortSuffix(), mSuffix, record.text.data(), conditions);
}

// Returns 1 for a known item, even when it was blocked, declined or failed, and 0 for an unknown
// one. Each case asks the blocker before it acts, so an unknown item never reaches it.
unsigned int TerminalArea::NfyItemHit(unsigned short item) {
  ConditionList conditions;
  FWBlocker blocker("TerminalArea::NfyItemHit", conditions);
  const auto ask = [](const char* question) {
    // Only the answer 2 counts as consent; any other leaves the result at 0 and the terminal
    // unchanged.
    return NDAlrtW::ShowQuestion(NDStrR::Load("SchemeArea", question).c_str()) == 2;
  };
  int result = 0;
  switch (item) {
    case scheme_item::kDelete:
      result = blocker.Block();
      if (result == 0 && ask("StrRDeleteTerminal"))
        result = CPortInfo::DeleteTerm(GetPortClass(), GetPortSuffix(), mSuffix, conditions);
      break;
    case scheme_item::kConnect:
      result = blocker.Block();
      if (result == 0) result = ConnectToConn(conditions);
      break;
    case scheme_item::kDisconnect:
      result = blocker.Block();
      if (result == 0 && ask("StrRDisconnectTerminal"))
        result = CPortInfo::DisconnectConns(GetPortClass(), GetPortSuffix(), mSuffix, conditions);
      break;
    case scheme_item::kMove:
      // MoveTerminal has no blocker of its own, so this check has to come before it.
      if (blocker.Block() != 0) return 1;
      result = MoveTerminal(conditions);
      break;
    case scheme_item::kRename:
      result = blocker.Block();
      if (result == 0) result = RenameTerminal(conditions);
      break;
    case scheme_item::kParameters: {
      if (blocker.Block() != 0) return 1;
      Dstring path;
      path.sprintf(":%s:SGEN:%s%lu:TERM%lu", FrontdeskInst::GetAppHandle().c_str(), GetPortClass(), GetPortSuffix(),
                   mSuffix);
      OpenParameterEditor(path.c_str(), Dstring(GetPortClass()) == "PDAT" ? 4 : 5, 0);
      return 1;
    }
    default:
      return 0;
  }
  ShowSchemeError(conditions, result);
  return 1;
}

// Terminal

NDPFld Terminal::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};
void Terminal::CppRegister() { RegisterAs("Terminal", VyrTextLabel::Class()); }
Terminal::Terminal() : Terminal(Class(), nullptr) {}
Terminal::Terminal(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<Terminal, VyrTextLabel>(klass, c) {}

// Null when the row has no TerminalArea as parent; the forwarding methods then skip the area.
TerminalArea* Terminal::Area() const { return dynamic_cast<TerminalArea*>(GetParent()); }

// The area goes first, so the menu title is already set when the base class handles the update.
void Terminal::NfyPopupMenuUpdate() {
  if (TerminalArea* area = Area()) area->NfyPopupMenuUpdate();
  VyrTextLabel::NfyPopupMenuUpdate();
}
unsigned long Terminal::NfyGetMenuItemState(unsigned short item) {
  TerminalArea* area = Area();
  return area ? area->NfyGetMenuItemState(item) : 0;
}
unsigned int Terminal::NfyItemHit(unsigned short item) {
  TerminalArea* area = Area();
  return area && IsInitialized() ? area->NfyItemHit(item) : 0;
}
void Terminal::NfyMouseMove(NDEventRec* event) {
  VyrTextLabel::NfyMouseMove(event);
  if (TerminalArea* area = Area()) area->NfyMouseMove(event);
}

void Terminal::EndTip() {
  if (TerminalArea* area = Area()) area->EndTip();
  VyrTextLabel::EndTip();
}

// Connector labels

NDPFld ConnLabelArea::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};
void ConnLabelArea::CppRegister() { RegisterAs("ConnLabelArea", VyrPanel::Class()); }
ConnLabelArea::ConnLabelArea() : ConnLabelArea(Class(), nullptr) {}
ConnLabelArea::ConnLabelArea(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<ConnLabelArea, VyrPanel>(klass, c) {}

// Stacks one label per connector by the label's own height: 0, 20, 40 for a height of 20. Labels
// are appended without clearing, which fits GetConnection, as it fills a newly created area once.
int ConnLabelArea::GetInfo(ChanList& connectors, ConditionList&) {
  int i = 0;
  for (connectors.Reset(); !connectors.IsDone(); connectors.Next(), ++i) {
    auto* label = NewSchemePart<ConnLabel>("ConnLabel");
    NDRect16 box = label->GetBox();
    box.ori.y = std::int16_t(i * box.ext.y);
    label->SetBox(&box);
    label->SetLabel(ConnectorLabel(connectors.CurrentItem()).c_str());
    mLabels.push_back(label);
    AddWgtAtIndex(label, GetWgtCount());
  }
  return 0;
}

const char* ConnLabelArea::GetLabelText(unsigned long index) const {
  return index < mLabels.size() ? mLabels[index]->GetLabel() : "";
}

// Takes the labels out and deletes them before the base class ends the panel itself.
void ConnLabelArea::NfyEnd() {
  for (VyrTArea* label : mLabels) {
    label->End();
    RemoveWgt(label);
    NDResDelete(label);
  }
  mLabels.clear();
  VyrPanel::NfyEnd();
}

NDPFld ConnLabel::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};
void ConnLabel::CppRegister() { RegisterAs("ConnLabel", VyrTArea::Class()); }
ConnLabel::ConnLabel() : ConnLabel(Class(), nullptr) {}
ConnLabel::ConnLabel(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<ConnLabel, VyrTArea>(klass, c) {}
