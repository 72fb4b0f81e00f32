// savedsignals.cpp - the waveform display's visible signals kept in the setting profile
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "panelcore/fwblocker.h"
#include "panelcore/profiles.h"
#include "parser/lisplist.h"
#include "resultviews/digdatabase.h"
#include "resultviews/waveformdisplay.h"

namespace {
Dstring Key(const char* signature) { return Dstring(signature) + ".VisibleSignals"; }

bool Text(const LispList& row, unsigned long i, const char*& text) {
  if (row.length() <= i || !row[i].isAtom() || row[i].getDI().ValueType() != DIstringT) return false;
  text = row[i].getDI().s().c_str();
  return true;
}

bool Number(const LispList& row, unsigned long i, unsigned long& value) {
  if (row.length() <= i || !row[i].isAtom()) return false;
  const DataItem& item = row[i].getDI();
  if (item.ValueType() == DIuintT) {
    value = item.u();
    return true;
  }
  if (item.ValueType() == DIintT && item.i() >= 0) {
    value = static_cast<unsigned long>(item.i());
    return true;
  }
  return false;
}
}  // namespace

int waveform_display::SetProps(const char* signature, ConditionList& conditions) {
  FWBlocker blocker("waveform_display::SetProps", conditions);
  if (int result = blocker.Block()) return result;
  LispList value;
  for (short n : mViz) {
    const dig_sig_t& sig = *mObjects[std::size_t(n - 1)]->get_sig_info();
    LispList row;
    row.append(DataItem(Dstring(sig.port_class)));
    row.append(DataItem(Dstring(sig.port_kind)));
    row.append(DataItem(static_cast<unsigned long>(sig.port_no)));
    row.append(DataItem(static_cast<unsigned long>(sig.term_no)));
    value.append(LispListElement(row));
  }
  const Dstring key = Key(signature);
  int exists = 0;
  if (VYRSettingProfile::Exists(key, exists, conditions) != 0 || !exists)
    return VYRSettingProfile::SetValue(key, value, conditions);
  LispList stored;
  if (int result = VYRSettingProfile::GetValue(key, stored, conditions)) return result;
  if (stored.asExpression(0) == value.asExpression(0)) return 0;
  return VYRSettingProfile::SetValue(key, value, conditions);
}

int waveform_display::GetProps(const char* signature, int& found, ConditionList& conditions) {
  found = 0;
  FWBlocker blocker("waveform_display::GetProps", conditions);
  if (int result = blocker.Block()) return result;
  std::vector<short> viz;
  const Dstring key = Key(signature);
  int exists = 0;
  int result = VYRSettingProfile::Exists(key, exists, conditions);
  if (result == 0 && exists) {
    LispList stored;
    result = VYRSettingProfile::GetValue(key, stored, conditions);
    // A value of another shape than a list of rows counts as not found.
    bool rows = result == 0;
    for (unsigned long i = 0; rows && i < stored.length(); ++i) rows = stored[i].isList();
    if (rows) {
      found = 1;
      for (unsigned long i = 0; i < stored.length() && short(viz.size()) < mNumSig; ++i) {
        const LispList& row = *stored[i].getList();
        const char* cls = nullptr;
        const char* kind = nullptr;
        unsigned long port = 0, term = 0;
        if (!Text(row, 0, cls) || !Text(row, 1, kind) || !Number(row, 2, port) || !Number(row, 3, term)) continue;
        for (short n = 1; n <= mNumSig; ++n) {
          const dig_sig_t& sig = *mObjects[std::size_t(n - 1)]->get_sig_info();
          if (std::strcmp(sig.port_class, cls) == 0 && std::strcmp(sig.port_kind, kind) == 0 &&
              sig.port_no == port && sig.term_no == term) {
            viz.push_back(n);
            break;
          }
        }
      }
    }
  }
  set_viz_signals(viz.data(), short(viz.size()));
  return result;
}
