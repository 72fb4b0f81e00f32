// diagrams.cpp - the clock and input diagrams: their values, pictures, click cycles and bindings
#include "configviews/diagrams.h"

#include "basetypes/conditionlist.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrparamds.h"

namespace {

Dstring OnHandle(const char* tail) { return ":" + FrontdeskInst::GetAppHandle() + tail; }

NDRect16 Box(int x, int y, int w, int h) {
  return {{std::int16_t(x), std::int16_t(y)}, {std::int16_t(w), std::int16_t(h)}};
}

// A cycle through all states in order.
std::vector<int> Cycle(int states) {
  std::vector<int> next;
  for (int state = 0; state < states; ++state) next.push_back((state + 1) % states);
  return next;
}

// One icon per state in one area.
std::vector<std::vector<int>> OnePerState(int states) {
  std::vector<std::vector<int>> icons;
  for (int state = 0; state < states; ++state) icons.push_back({state});
  return icons;
}

}  // namespace

// ClkRefSrcDiagram

void ClkRefSrcDiagram::CppRegister() {
  static const char* const kIcons[] = {"mIconBottom", "mIconBottom1", "mIconDrop",  "mIconDrop1", "mIconInSw",
                                       "mIconInSw1",  "mIconInSw2",   "mIconInSw3", "mIconInSw4", "mIconInUp",
                                       "mIconInUp1",  "mIconInUp2",   "mIconOsc",   "mIconOsc1",  "mIconUp",
                                       "mIconUp1",    "mIconUpSw",    "mIconUpSw1", "mIconUpSw2", "mIconUpSw3"};
  RegisterIcons("ClkRefSrcDiagram", kIcons);
}

const BlockDiagram::Picture& ClkRefSrcDiagram::GetPicture() const {
  static const Picture picture{
      "clkrefdiag",
      {Box(56, 57, 9, 40), Box(2, 64, 54, 63), Box(2, 14, 93, 43), Box(2, 127, 9, 30), Box(11, 151, 195, 8),
       Box(95, 14, 155, 43), Box(180, 57, 48, 94)},
      {{"INT10"}, {"VXI10"}, {"EXT1"}, {"EXT2"}, {"EXT5"}, {"EXT10"}, {"EXT"}},
      {{3, 4, 17, 11, 0, 12, 14},
       {3, 4, 18, 11, 0, 12, 14},
       {2, 5, 19, 9, 0, 12, 14},
       {2, 6, 19, 9, 0, 12, 14},
       {2, 7, 19, 9, 0, 12, 14},
       {2, 8, 19, 9, 0, 12, 14},
       {3, 4, 16, 10, 1, 13, 15}},
      Cycle(7)};
  return picture;
}

Dstring ClkRefSrcDiagram::Header() const { return OnHandle(":SGEN:GLOB:TRIG"); }

// ClkRefSrcDiagram2357

void ClkRefSrcDiagram2357::CppRegister() {
  static const char* const kIcons[] = {"mIcon_int10", "mIcon_vxi10", "mIcon_ext10", "mIcon_ext", "mIcon_extd", "mIcon_cdr"};
  RegisterIcons("ClkRefSrcDiagram2357", kIcons);
}

const BlockDiagram::Picture& ClkRefSrcDiagram2357::GetPicture() const {
  static const Picture picture{"clkrefdiag",
                               {Box(2, 2, 248, 160)},
                               {{"INT10"}, {"VXI10"}, {"EXT10"}, {"EXT"}, {"EXTD"}, {"CDR"}},
                               OnePerState(6),
                               Cycle(6)};
  return picture;
}

Dstring ClkRefSrcDiagram2357::Header() const { return OnHandle(":SGEN:GLOB:TRIG"); }

const char* ClkRefSrcDiagram2357::NextValue(int state, ConditionList& conditions) const {
  constexpr int kExtd = 4;
  if (state == kExtd)
    if (VyrParamDs* recovery = Dte::GetDsByName(OnHandle(":SGEN:GLOB:TRIG:CDR"))) {
      Dstring chosen;
      if (recovery->QueryStrValue(chosen, conditions) == 0 && chosen == "\"\"") return "INT10";
    }
  return IconDiagram::NextValue(state, conditions);
}

// ExtInpSrcDiagram

void ExtInpSrcDiagram::CppRegister() {
  static const char* const kIcons[] = {"mIconExtSrc1", "mIconExtSrc2",  "mIconExtSrc2a", "mIconExtSrc3",
                                       "mIconExtSrc3a", "mIconExtSrc4", "mIconExtSrc4a"};
  RegisterIcons("ExtInpSrcDiagram", kIcons);
}

const BlockDiagram::Picture& ExtInpSrcDiagram::GetPicture() const {
  // Our server answers the sense as POS and NEG.
  static const Picture picture{"extinpdiag",
                               {Box(5, 0, 110, 21), Box(5, 30, 110, 21), Box(5, 60, 110, 21), Box(5, 90, 110, 21)},
                               {{"PLEV", "POS"}, {"NLEV", "NEG"}},
                               {{0, 1, 3, 5}, {0, 2, 4, 6}},
                               {}};
  return picture;
}

Dstring ExtInpSrcDiagram::Header() const { return OnHandle(":SGEN:GLOB:ARM:SENS"); }

// ModuleDiagram

template <class Self, int Icons>
int ModuleDiagram<Self, Icons>::SetDsBaseName(const char* base, ConditionList& conditions) {
  FWBlocker blocker("ModuleDiagram::SetDsBaseName", conditions);
  if (int result = blocker.Block()) return result;
  // A failed unregistration keeps the old base: the view is still where it was.
  if (int result = this->Unbind(Header(), conditions)) return result;
  mBase = base != nullptr ? base : "";
  return this->Bind(Header(), conditions);
}

// SubClkOutDiagram

void SubClkOutDiagram::CppRegister() {
  static const char* const kIcons[] = {"mIconOut600M", "mIconOut2P5G"};
  RegisterIcons("SubClkOutDiagram", kIcons);
}

const BlockDiagram::Picture& SubClkOutDiagram::GetPicture() const {
  static const Picture picture{"extclkinpdiag", {Box(1, 1, 130, 50)}, {{"OUT600M"}, {"OUT2P5G"}}, OnePerState(2), Cycle(2)};
  return picture;
}

// ExtClkInpDiagram

void ExtClkInpDiagram::CppRegister() {
  static const char* const kIcons[] = {"mIconInt", "mIconExt10G", "mIconExt20G"};
  RegisterIcons("ExtClkInpDiagram", kIcons);
}

const BlockDiagram::Picture& ExtClkInpDiagram::GetPicture() const {
  static const Picture picture{"extclkinpdiag", {Box(1, 1, 140, 80)}, {{"INT"}, {"EXT10G"}, {"EXT20G"}}, OnePerState(3), Cycle(3)};
  return picture;
}

// DiffZDiagram

void DiffZDiagram::CppRegister() {
  static const char* const kIcons[] = {"mIconTermCenterTapped", "mIconTermFloating", "mIconTermCenterTappedIn",
                                       "mIconTermFloatingIn", "mIconTermMixed"};
  RegisterIcons("DiffZDiagram", kIcons);
}

const BlockDiagram::Picture& DiffZDiagram::GetPicture() const {
  // A click on a floating or mixed termination goes back to the center-tapped one.
  static const Picture picture{"DiffZPic", {Box(4, 4, 65, 51)}, {{"VOLT"}, {"DIFF"}, {"CLAS"}}, {{0}, {1}, {4}}, {1, 0, 0}};
  return picture;
}

int DiffZDiagram::IconOf(int state, int area) const {
  constexpr int kInputIcons = 2;  // the input's center-tapped and floating icons follow the output's
  const int icon = IconDiagram::IconOf(state, area);
  return mInput != 0 && (state == 0 || state == 1) ? icon + kInputIcons : icon;
}

int DiffZDiagram::SetCmdPath(const Dstring& path, ConditionList& conditions) {
  FWBlocker blocker("DiffZDiagram::SetCmdPath", conditions);
  if (int result = blocker.Block()) return result;
  // A failed unregistration keeps the old path: the view is still where it was.
  if (int result = Unbind(mPath, conditions)) return result;
  mPath = path;
  return Bind(mPath, conditions);
}

template class ModuleDiagram<SubClkOutDiagram, 2>;
template class ModuleDiagram<ExtClkInpDiagram, 3>;
