// vyrdscbox.cpp - the combo box base and the bound combo box with its value entries
#include <cmath>
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "display/keycodes.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrparamds.h"

namespace {

// The server's answers for a parameter without a value.
bool IsCBoxNoValue(const std::string& text, double number) { return text == "CLAS" || number == 9.91e37; }

}  // namespace

bool CBoxEnum::Parse(const std::string& stored, CBoxEnum& entry) {
  const size_t mark = stored.find_first_of("#$");
  if (mark == std::string::npos) return false;
  entry.kind = stored[mark] == '#' ? 1 : 0;
  const size_t equals = stored.find('=', mark + 1);
  entry.value = stored.substr(mark + 1, equals == std::string::npos ? std::string::npos : equals - mark - 1);
  entry.label = equals == std::string::npos ? "" : stored.substr(equals + 1);
  entry.number = entry.kind == 1 ? std::strtod(entry.value.c_str(), nullptr) : 0;
  return true;
}

// VyrCBox

NDPFld VyrCBox::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void VyrCBox::CppRegister() { RegisterAs("VyrCBox", NDCBox::Class()); }
VyrCBox::VyrCBox() : VyrCBox(Class(), nullptr) {}
VyrCBox::VyrCBox(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<VyrCBox, NDCBox>(klass, c) {}
VyrCBox::VyrCBox(const char* module, const char* name) : VyrKitClass<VyrCBox, NDCBox>(module, name) {
  ApplyLayoutFields(Class());
}

void VyrCBox::NfyKeyCirc(NDEventRec* event) {
  NDCBox::NfyKeyCirc(event);
  namespace kc = display::key_code;
  if (GetMaxElts() == 0 || (event->key != kc::kReturn && event->key != kc::kEnter)) return;
  KeyHandled();
  if (GetCurElt() != ND_NOT_FOUND) SelectElt(GetCurElt(), 0);
}

// VyrDsCBox

NDPFld VyrDsCBox::OiFields[] = {{"DsBaseName", 0, nd_field::kString, 2, 0, 0},
                                {"DsCmdName", 0, nd_field::kString, 2, 0, 0},
                                {"BgColorFailed", 0, nd_field::kRef, 2, 0, 0},
                                {"FgColorFailed", 0, nd_field::kRef, 2, 0, 0},
                                {"IsDisabled", 0, nd_field::kShort, 2, 0, 0},
                                {"IsSetupConfigFunction", 0, nd_field::kShort, 2, 0, 0},
                                {"IsSetupConfigParameter", 0, nd_field::kShort, 2, 0, 0},
                                {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void VyrDsCBox::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(VyrDsCBox, mDsBaseName);
  OiFields[1].offset = ND_FIELD_OFFSET(VyrDsCBox, mDsCmdName);
  OiFields[2].offset = ND_FIELD_OFFSET(VyrDsCBox, mBgColorFailed);
  OiFields[3].offset = ND_FIELD_OFFSET(VyrDsCBox, mFgColorFailed);
  OiFields[4].offset = ND_FIELD_OFFSET(VyrDsCBox, mIsDisabled);
  OiFields[5].offset = ND_FIELD_OFFSET(VyrDsCBox, mIsSetupConfigFunction);
  OiFields[6].offset = ND_FIELD_OFFSET(VyrDsCBox, mIsSetupConfigParameter);
  RegisterAs("VyrDsCBox", VyrCBox::Class(), NfyEltSelected);
}
VyrDsCBox::VyrDsCBox() : VyrDsCBox(Class(), nullptr) {}
VyrDsCBox::VyrDsCBox(NDRClas* klass, const NDResConstruct* c)
    : VyrKitClass<VyrDsCBox, VyrDsBound<VyrCBox>>(klass, c) {
  mEntries.reserve(64);
}
VyrDsCBox::VyrDsCBox(const char* module, const char* name)
    : VyrKitClass<VyrDsCBox, VyrDsBound<VyrCBox>>(module, name) {
  mEntries.reserve(64);
  ApplyLayoutFields(Class());
}
VyrDsCBox::~VyrDsCBox() = default;

void VyrDsCBox::SetIsDisabled(short disabled) {
  mIsDisabled = disabled;
  if (disabled) Disable();
  else Enable();
}

NDWgt& VyrDsCBox::Coloured() {
  if (GetKind() >= 3 && GetKind() <= 5 && GetSTEd()) return *GetSTEd();
  return *this;
}

void VyrDsCBox::ReInitList() {
  mEntries.clear();
  for (int i = 0; i < GetMaxElts();) {
    auto entry = std::make_unique<CBoxEnum>();
    if (!CBoxEnum::Parse(GetEltLabel(i), *entry)) {
      const std::string message = std::string(GetName()) + ": combo entry \"" + GetEltLabel(i) + "\" has no '#' or '$'";
      NDEvent::ReportError(2, 0, GetModuleName(), message.c_str());
      RemoveElt(i);
      continue;
    }
    SetEltLabel(i, entry->label.c_str());
    SetEltClientData(i, entry.get());
    mEntries.push_back(std::move(entry));
    ++i;
  }
}

void VyrDsCBox::NfyInit() {
  VyrCBox::NfyInit();
  RememberColours(Coloured());
  if (!IsInEditor()) {
    ReInitList();
    ConditionList conditions;
    Bind(conditions);
  }
  if (mIsDisabled) Disable();
}

void VyrDsCBox::NfyEnd() {
  ConditionList conditions;
  if (!IsInEditor()) Unbind(conditions);
  mEntries.clear();
  VyrCBox::NfyEnd();
}

int VyrDsCBox::Refresh(ConditionList& conditions) {
  VyrParamDs* source = IsInEditor() ? nullptr : Source();
  if (!source) return 0;
  Dstring read;
  const int result = ReadText(*source, read, conditions);
  const std::string text = read.c_str();
  const double number = std::strtod(text.c_str(), nullptr);
  if (!IsCBoxNoValue(text, number)) {
    mCur = ND_NOT_FOUND;
    int chosen = 0;
    bool numericChosen = false;
    double best = 0;
    for (int i = 0; i < GetMaxElts(); ++i) {
      const auto* entry = static_cast<const CBoxEnum*>(GetEltClientData(i));
      if (!entry) continue;
      if (entry->kind == 0 && entry->value == text) {
        chosen = i;
        break;
      }
      const double distance = std::fabs(entry->number - number);
      if (entry->kind == 1 && (!numericChosen || distance < best)) {
        chosen = i;
        best = distance;
        numericChosen = true;
      }
    }
    mRefreshing = true;
    SelectElt(chosen, 1);
    mRefreshing = false;
  } else if (GetSTEd()) {
    GetSTEd()->SetText("<No Value>");
  }
  ShowFailure(Coloured(), source->IsFailed() != 0);
  Invalidate();
  return result;
}

int VyrDsCBox::NfyEltSelected(NDRes* source, int nfy, void* data) {
  auto* box = dynamic_cast<VyrDsCBox*>(source);
  const auto* chosen = static_cast<const NDCBoxEltSelectedNfy*>(data);
  if (nfy != NDCBox::kNfyEltSelected || !box || !chosen || box->mRefreshing || box->IsInEditor()) return 0;
  const auto* entry = static_cast<const CBoxEnum*>(chosen->clientData);
  VyrParamDs* param = box->Source();
  if (!entry || !param) return 0;
  ConditionList conditions;
  box->WriteText(*param, entry->value.c_str(), conditions);
  return 0;
}
