// segmentpropertiesdialog.cpp - the segment properties dialog: the record shown by type and
// kind, the base switch of the SFI-5 headers, the typed name and header, and OK
#include "segments/editor/segmentpropertiesdialog.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "guidebook/ndhelp.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndstedkey.h"
#include "oikit/ndwidgets.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/smallrecords.h"
#include "segments/editor/segmentsavename.h"
#include "segments/segmentproperties.h"

namespace {

constexpr const char* kPropertiesModule = "dataedit";
// Tested in this order, each by its length.
constexpr const char* kPropertiesPools[] = {"Segments", "LocalSegments", "GlobalSegments", "Analyzer", "Unrolled"};

struct PropertiesElement {
  const char* label;
  int id;
};
constexpr PropertiesElement kPropertiesTypes[] = {{"Memory", SEGMENT_MEM}, {"PRBS", SEGMENT_PRBS}, {"PRWS", SEGMENT_PRWS}, {"SFI-5", SEGMENT_SFI5}};
constexpr PropertiesElement kPropertiesKinds[] = {{"Pure", PRXS_PURE},
                              {"With inserted errors", PRXS_ERRORED},
                              {"With variable mark density", PRXS_DENSITY},
                              {"Extended (variant zero)", PRXS_EXTENDED_ZERO},
                              {"Extended (variant one)", PRXS_EXTENDED_ONE}};
constexpr PropertiesElement kPropertiesDensities[] = {
    {"1/8", DENSITY_1_8}, {"1/4", DENSITY_1_4}, {"1/2", DENSITY_1_2}, {"3/4", DENSITY_3_4}, {"7/8", DENSITY_7_8}};
constexpr long kBaseHex = 0;
constexpr long kBaseBinary = 1;
constexpr PropertiesElement kPropertiesBases[] = {{"Hex", kBaseHex}, {"Bin", kBaseBinary}};

constexpr const char* kTypePanels[] = {"PanelMemory", "PanelPRxS", "PanelSFI5"};
constexpr const char* kKindPanels[] = {"PanelPRxSPure", "PanelPRxSErrored", "PanelPRxSDensity", "PanelPRxSExtended"};
// Disabled for an existing segment.
constexpr const char* kFixedOfExisting[] = {"CBoxPool", "TAreaPool", "TAreaName", "STEdName", "TAreaWidth",
                                            "TAreaLength", "STEdWidth", "STEdLength", "TAreaTraces", "TAreaVectors",
                                            "CBoxCoding", "TAreaType", "TAreaCoding"};

DataeditSegmentPropertiesDialog* PropertiesDialogOf(NDRes* source, int nfy) {
  return static_cast<DataeditSegmentPropertiesDialog*>(source->GetNfyHandlerClientData(nfy));
}

struct NamedSearch {
  const char* name;
  NDWgt* found;
};

void ShowPropertiesWgt(NDWgt* wgt, bool shown) {
  if (!wgt) return;
  if (shown) wgt->Show();
  else wgt->Hide();
}

// Chooses the element of the id (or label) without telling the box's handler: the dialog sets
// up the panels itself.
void ChoosePropertyId(NDCBox* box, int id) {
  const int index = box ? NDCBoxGetIdIndex(box, id) : ND_NOT_FOUND;
  if (index != ND_NOT_FOUND) box->SelectElt(index, 0);
}

void ChoosePropertyLabel(NDCBox* box, const char* label) {
  const int index = box ? NDCBoxGetStringIndex(box, label) : ND_NOT_FOUND;
  if (index != ND_NOT_FOUND) box->SelectElt(index, 0);
}

// The field's text padded with "0" at its end to its maximum length (written back).
std::string PaddedHeader(NDSTEd* field) {
  if (!field) return "";
  std::string text = field->GetText();
  if (int(text.size()) < field->GetMaxLength()) text.append(std::size_t(field->GetMaxLength()) - text.size(), '0');
  field->SetText(text.c_str());
  return text;
}

}  // namespace

std::string HexToBinaryDigits(const std::string& hex) {
  std::string binary;
  for (char c : hex) {
    const int value = std::isxdigit(static_cast<unsigned char>(c)) ? int(std::strtol(std::string(1, c).c_str(), nullptr, 16)) : 0;
    for (int bit = 3; bit >= 0; --bit) binary += (value >> bit) & 1 ? '1' : '0';
  }
  return binary;
}

std::string BinaryToHexDigits(const std::string& binary) {
  static const char* digits = "0123456789ABCDEF";
  std::string hex;
  for (std::size_t i = 0; i < binary.size(); i += 4) {
    int value = 0;
    for (std::size_t j = i; j < i + 4; ++j) value = value * 2 + (j < binary.size() && binary[j] == '1' ? 1 : 0);
    hex += digits[value];
  }
  return hex;
}

DataeditSegmentPropertiesDialog::DataeditSegmentPropertiesDialog(SegmentProperties* record, long mode)
    : DataeditDialog("SegmentPropertiesDialog", "PButOk"), mRecord(record), mMode(mode) {
  const auto connect = [this](const char* name, int nfy, NDNfyProc proc) {
    if (NDWgt* wgt = Named(name)) wgt->SetNfyHandler(nfy, proc, this);
  };
  connect("CBoxType", NDCBox::kNfyEltSelected, [](NDRes* source, int nfy, void*) {
    PropertiesDialogOf(source, nfy)->EltSelectedCBoxType();
    return 0;
  });
  connect("CBoxSType", NDCBox::kNfyEltSelected, [](NDRes* source, int nfy, void*) {
    PropertiesDialogOf(source, nfy)->EltSelectedCBoxSType();
    return 0;
  });
  connect("CBoxBase", NDCBox::kNfyEltSelected, [](NDRes* source, int nfy, void*) {
    PropertiesDialogOf(source, nfy)->EltSelectedCBoxBase();
    return 0;
  });
  connect("STEdName", kNDSTEdNfyKey, [](NDRes* source, int nfy, void* data) {
    return PropertiesDialogOf(source, nfy)->KeyTypedSTEdName(static_cast<NDEventRec*>(data));
  });
  connect("STEdExpHeader", kNDSTEdNfyKey, [](NDRes* source, int nfy, void* data) {
    return PropertiesDialogOf(source, nfy)->KeyTypedSTEdExpHeader(static_cast<NDEventRec*>(data));
  });
  connect("PButSaveAs", NDPBut::kNfyHit, [](NDRes* source, int nfy, void*) {
    PropertiesDialogOf(source, nfy)->HitPButSaveAs();
    return 0;
  });
  connect("PButHelp", NDPBut::kNfyHit, [](NDRes* source, int nfy, void*) {
    NDHelp::HelpOnWindow(PropertiesDialogOf(source, nfy));
    return 0;
  });
}

SegmentProperties* DataeditSegmentPropertiesDialog::LoadProcess(SegmentProperties* record, long mode) {
  DataeditSegmentPropertiesDialog dialog(record, mode);
  dialog.Init();
  auto* result = static_cast<SegmentProperties*>(dialog.Process());
  dialog.Terminate();
  return result;
}

NDWgt* DataeditSegmentPropertiesDialog::Named(const char* name) const {
  NamedSearch search{name, nullptr};
  const_cast<DataeditSegmentPropertiesDialog*>(this)->Propagate(
      [](NDWgt* wgt, void* data) {
        auto* s = static_cast<NamedSearch*>(data);
        if (!s->found && std::strcmp(wgt->GetName(), s->name) == 0) s->found = wgt;
      },
      &search);
  return search.found;
}

NDCBox* DataeditSegmentPropertiesDialog::Box(const char* name) const { return dynamic_cast<NDCBox*>(Named(name)); }

long DataeditSegmentPropertiesDialog::ChosenId(const char* name) const {
  const NDCBox* box = Box(name);
  return box && box->GetCurElt() != ND_NOT_FOUND ? box->GetEltId(box->GetCurElt()) : -1;
}

void DataeditSegmentPropertiesDialog::Enable(const char* name, bool enabled) {
  NDWgt* wgt = Named(name);
  if (!wgt) return;
  if (enabled) wgt->Enable();
  else wgt->Disable();
}

void DataeditSegmentPropertiesDialog::ShowTypePanels(long type) {
  for (const char* panel : kTypePanels) ShowPropertiesWgt(Named(panel), false);
  ShowPropertiesWgt(Named("PanelMemory"), type == SEGMENT_MEM);
  const bool generated = type == SEGMENT_PRBS || type == SEGMENT_PRWS || type == SEGMENT_SFI5;
  ShowPropertiesWgt(Named("PanelPRxS"), generated);
  if (generated) FillPolynomials(type);
  ShowPropertiesWgt(Named("CBoxSType"), type == SEGMENT_PRBS || type == SEGMENT_PRWS);
  if (type == SEGMENT_SFI5) ChoosePropertyId(Box("CBoxSType"), PRXS_PURE);
  ShowPropertiesWgt(Named("PanelSFI5"), type == SEGMENT_SFI5);
}

void DataeditSegmentPropertiesDialog::ShowKindPanel(long type, long kind) {
  for (const char* panel : kKindPanels) ShowPropertiesWgt(Named(panel), false);
  if (type == SEGMENT_MEM) return;
  if (kind == PRXS_PURE && type != SEGMENT_SFI5) ShowPropertiesWgt(Named("PanelPRxSPure"), true);
  if (kind == PRXS_ERRORED) ShowPropertiesWgt(Named("PanelPRxSErrored"), true);
  if (kind == PRXS_DENSITY) ShowPropertiesWgt(Named("PanelPRxSDensity"), true);
  if (kind == PRXS_EXTENDED_ZERO || kind == PRXS_EXTENDED_ONE) ShowPropertiesWgt(Named("PanelPRxSExtended"), true);
}

void DataeditSegmentPropertiesDialog::NfyInit() {
  DataeditDialog::NfyInit();
  SegmentProperties& r = *mRecord;
  const auto fill = [this](const char* name, const auto& elements) {
    if (NDCBox* box = Box(name)) {
      box->Init();
      for (const PropertiesElement& e : elements) box->AppendElt(e.label, e.id);
    }
  };
  fill("CBoxType", kPropertiesTypes);
  fill("CBoxSType", kPropertiesKinds);
  fill("CBoxDensity", kPropertiesDensities);
  fill("CBoxBase", kPropertiesBases);
  if (NDCBox* box = Box("CBoxPool")) box->Init();
  if (NDCBox* box = Box("CBoxCoding")) box->Init();

  // 1. Pool and plain name.
  const std::string name = r.mName.c_str();
  std::string pool = "LocalSegments", plain = name;
  for (const char* prefix : kPropertiesPools)
    if (name.compare(0, std::strlen(prefix), prefix) == 0) {
      pool = prefix;
      const std::size_t slash = name.find('/');
      plain = slash == std::string::npos ? "" : name.substr(slash + 1);
      break;
    }
  ChoosePropertyLabel(Box("CBoxPool"), pool.c_str());
  if (NDSTEd* field = dynamic_cast<NDSTEd*>(Named("STEdName"))) field->SetText(plain.c_str());
  // 2. Type and its panels; 3. coding and size.
  ChoosePropertyId(Box("CBoxType"), int(r.mKind));
  ShowTypePanels(long(r.mKind));
  ChoosePropertyLabel(Box("CBoxCoding"), r.mCoding.c_str());
  if (NDSTEd* field = dynamic_cast<NDSTEd*>(Named("STEdWidth"))) field->SetText(std::to_string(r.mWidth).c_str());
  if (NDSTEd* field = dynamic_cast<NDSTEd*>(Named("STEdLength"))) field->SetText(std::to_string(r.mLength).c_str());
  // 4. A new segment takes the instrument's SFI-5 headers (the record's stay when that fails).
  if (mMode == kModeNew) {
    ConditionList dropped;
    FetchSfi5Defaults(r, dropped);
  }
  // 5. The SFI-5 headers, each field as long as its text; base and kind.
  for (const auto& [fieldName, text] : {std::make_pair("STEdFraming", &r.mSfi5Framing),
                                        std::make_pair("STEdExpHeader", &r.mSfi5ExpansionHeader)})
    if (NDSTEd* field = dynamic_cast<NDSTEd*>(Named(fieldName))) {
      field->SetMaxLength(int(text->length()));
      field->SetText(text->c_str());
    }
  ChoosePropertyId(Box("CBoxBase"), int(r.mExpansionHeaderBinary));
  ChoosePropertyId(Box("CBoxSType"), int(r.mPrxsSubType));
  // 6. The kind's panel; 7. logic and the kind's parameters.
  ShowKindPanel(long(r.mKind), long(r.mPrxsSubType));
  if (auto* normal = dynamic_cast<NDRBut*>(Named("RButNormal"))) normal->SetState(r.mLogic == PRXS_NORMAL);
  if (auto* inverted = dynamic_cast<NDRBut*>(Named("RButInverted"))) inverted->SetState(r.mLogic == PRXS_INVERTED);
  if (NDSTEd* field = dynamic_cast<NDSTEd*>(Named("STEdErrors"))) field->SetText(std::to_string(r.mErrors).c_str());
  ChoosePropertyId(Box("CBoxDensity"), int(r.mDensity));
  if (NDSTEd* field = dynamic_cast<NDSTEd*>(Named("STEdNumber")))
    field->SetText(std::to_string(r.mExtendedNumber).c_str());
  // 8. What the mode allows.
  if (mMode == kModeNew) {
    ShowPropertiesWgt(Named("PButSaveAs"), false);
    SetLabel(NDStrR::Load(kPropertiesModule, "NewSegment").c_str());
    return;
  }
  for (const char* fixed : kFixedOfExisting) Enable(fixed, false);
  const bool memory = r.mKind == SEGMENT_MEM;
  for (int type : {SEGMENT_MEM, SEGMENT_PRBS, SEGMENT_PRWS, SEGMENT_SFI5})
    if ((type == SEGMENT_MEM) != memory) NDCBoxRemove(Box("CBoxType"), nullptr, type);
  ShowPropertiesWgt(Named("PButSaveAs"), !memory);
  Enable("CBoxType", false);
}

void DataeditSegmentPropertiesDialog::EltSelectedCBoxType() {
  const long type = ChosenId("CBoxType");
  ShowTypePanels(type);
  ShowKindPanel(type, ChosenId("CBoxSType"));
}

void DataeditSegmentPropertiesDialog::EltSelectedCBoxSType() { ShowKindPanel(ChosenId("CBoxType"), ChosenId("CBoxSType")); }

// The headers switch between hexadecimal and binary digits, the fields' lengths with them.
void DataeditSegmentPropertiesDialog::EltSelectedCBoxBase() {
  auto* framing = dynamic_cast<NDSTEd*>(Named("STEdFraming"));
  auto* header = dynamic_cast<NDSTEd*>(Named("STEdExpHeader"));
  if (!framing || !header) return;
  const std::string padded = PaddedHeader(header);
  const int maximum = header->GetMaxLength();
  const bool binary = ChosenId("CBoxBase") == kBaseBinary;
  if (binary ? maximum == 32 : maximum == 8) return;
  const auto convert = binary ? HexToBinaryDigits : BinaryToHexDigits;
  const int length = binary ? maximum * 4 : maximum / 4;
  const std::string framingText = convert(framing->GetText());
  for (NDSTEd* field : {framing, header}) field->SetMaxLength(length);
  framing->SetText(framingText.c_str());
  header->SetText(convert(padded).c_str());
}

int DataeditSegmentPropertiesDialog::KeyTypedSTEdName(NDEventRec* event) {
  auto* field = dynamic_cast<NDSTEd*>(Named("STEdName"));
  if (!field || event->key != 0 || event->ch < 0x20 || event->ch >= 0x7f) return 0;
  field->Insert(std::string(1, char(event->ch)));
  const int at = field->GetInsertionPoint();
  std::string text = field->GetText();
  for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
  field->SetText(text.c_str());
  field->SetInsertionPoint(at);
  return 1;
}

int DataeditSegmentPropertiesDialog::KeyTypedSTEdExpHeader(NDEventRec* event) {
  auto* field = dynamic_cast<NDSTEd*>(Named("STEdExpHeader"));
  if (!field || event->key != 0 || event->ch < 0x20 || event->ch >= 0x7f) return 0;
  const char typed = char(std::toupper(static_cast<int>(event->ch)));
  const std::string allowed = ChosenId("CBoxBase") == kBaseBinary ? "01" : "0123456789ABCDEF";
  if (allowed.find(typed) == std::string::npos) {
    NDMsw::Beep();
    return 1;
  }
  std::string text = field->GetText();
  const int at = field->GetInsertionPoint();
  if (int(text.size()) >= field->GetMaxLength() && at < int(text.size())) text.erase(std::size_t(at), 1);
  text.insert(std::size_t(at), 1, typed);
  field->SetText(text.c_str());
  field->SetInsertionPoint(at + 1);
  return 1;
}

void DataeditSegmentPropertiesDialog::FillRecord(const Dstring& name) {
  SegmentProperties& r = *mRecord;
  const auto text = [this](const char* fieldName) -> std::string {
    const auto* field = dynamic_cast<const NDSTEd*>(Named(fieldName));
    return field ? field->GetText() : "";
  };
  const auto number = [&text](const char* fieldName) { return std::strtoul(text(fieldName).c_str(), nullptr, 10); };
  const auto label = [this](const char* boxName) -> std::string {
    const NDCBox* box = Box(boxName);
    return box && box->GetCurElt() != ND_NOT_FOUND ? box->GetEltLabel(box->GetCurElt()) : "";
  };
  r.mName = name;
  r.mKind = static_cast<unsigned long>(ChosenId("CBoxType"));
  r.mCoding = label("CBoxCoding").c_str();
  r.mWidth = number("STEdWidth");
  r.mLength = number("STEdLength");
  r.mPolynomial = label("CBoxPolynom").c_str();
  const auto* normal = dynamic_cast<const NDRBut*>(Named("RButNormal"));
  r.mLogic = normal && normal->GetState() ? PRXS_NORMAL : PRXS_INVERTED;
  r.mPrxsSubType = static_cast<unsigned long>(ChosenId("CBoxSType"));
  r.mErrors = number("STEdErrors");
  r.mDensity = static_cast<unsigned long>(ChosenId("CBoxDensity"));
  r.mExtendedNumber = number("STEdNumber");
  r.mSfi5Framing = text("STEdFraming").c_str();
  r.mSfi5ExpansionHeader = PaddedHeader(dynamic_cast<NDSTEd*>(Named("STEdExpHeader"))).c_str();
  r.mExpansionHeaderBinary = static_cast<unsigned long>(ChosenId("CBoxBase"));
}

void DataeditSegmentPropertiesDialog::HitPButOK() {
  const auto* field = dynamic_cast<const NDSTEd*>(Named("STEdName"));
  if (!field || *field->GetText() == '\0') {
    NDAlrtW::ShowInfo(NDStrR::Load(kPropertiesModule, "StrRNoSegmentName").c_str());
    return;
  }
  const NDCBox* pool = Box("CBoxPool");
  const std::string poolText = pool && pool->GetCurElt() != ND_NOT_FOUND ? pool->GetEltLabel(pool->GetCurElt()) : "";
  FillRecord((poolText + "/" + field->GetText()).c_str());
  EndModal(mRecord);
}

// A cancelled picker or question leaves the dialog open; a picker without a choice ends it with
// the record as it came; so does an instrument held by another client.
void DataeditSegmentPropertiesDialog::HitPButSaveAs() {
  ConditionList conditions;
  FWBlocker blocker("DataeditSegmentPropertiesDialog::HitPButSaveAs", conditions);
  if (int result = blocker.Block()) {
    if (result == -19) EndModal(mRecord);
    else FrontdeskInst::ShowErrorDlg(conditions, result);
    return;
  }
  const NDCBox* pool = Box("CBoxPool");
  const auto* name = dynamic_cast<const NDSTEd*>(Named("STEdName"));
  Dstring chosen;
  SaveNameChoice choice = SaveNameChoice::PickerCancelled;
  const int result = ChooseSegmentSaveName(pool && pool->GetCurElt() != ND_NOT_FOUND ? pool->GetEltLabel(pool->GetCurElt()) : "",
                                           name ? name->GetText() : "", chosen, choice, conditions);
  if (result != 0) {
    FillRecord(chosen);
    FrontdeskInst::ShowErrorDlg(conditions, result);
    return;
  }
  if (choice == SaveNameChoice::NothingChosen) EndModal(mRecord);
  if (choice != SaveNameChoice::Chosen) return;
  FillRecord(chosen);
  EndModal(mRecord);
}
