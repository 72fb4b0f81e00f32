// wavewinmenu.cpp - the waveform window's menu items and its row height in the setting profile
#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/profiles.h"
#include "resultviews/arrangesignals.h"
#include "resultviews/waveformdisplay.h"
#include "resultwin/wavewin.h"

namespace {
constexpr int kShown = 16, kDisable = 1, kEnable = 2, kCheck = 4, kUncheck = 8;
constexpr int kHeldByOther = -19;

Dstring HeightKey(WavewinWaveWin& win) {
  Dstring signature;
  win.NfyGetWinSignature(signature);
  return signature + ".SignalHeight";
}
}  // namespace

int WavewinWaveWin::GetProps(int& restored, ConditionList& conditions) {
  restored = 0;
  if (!mDisplay) return 0;
  FWBlocker blocker("WavewinWaveWin::GetProps", conditions);
  if (int result = blocker.Block()) return result;
  const Dstring key = HeightKey(*this);
  int exists = 0;
  if (int result = VYRSettingProfile::Exists(key, exists, conditions)) return result;
  unsigned long height = 0;
  if (exists)
    if (int result = VYRSettingProfile::GetValue(key, height, conditions)) return result;
  mDisplay->set_row_height(dig_row_height(height));
  Dstring signature;
  NfyGetWinSignature(signature);
  return mDisplay->GetProps(signature.c_str(), restored, conditions);
}

int WavewinWaveWin::SetProps(ConditionList& conditions) {
  if (!mDisplay) return 0;
  FWBlocker blocker("WavewinWaveWin::SetProps", conditions);
  if (int result = blocker.Block()) return result;
  const Dstring key = HeightKey(*this);
  const unsigned long height = static_cast<unsigned long>(mDisplay->get_row_height());
  int exists = 0;
  const bool known = VYRSettingProfile::Exists(key, exists, conditions) == 0;
  unsigned long stored = 0;
  if (known && exists) {
    if (int result = VYRSettingProfile::GetValue(key, stored, conditions)) return result;
  }
  if (!(known && exists && stored == height))
    if (int result = VYRSettingProfile::SetValue(key, height, conditions)) return result;
  Dstring signature;
  NfyGetWinSignature(signature);
  return mDisplay->SetProps(signature.c_str(), conditions);
}

int WavewinWaveWin::NfyGetMenuItemState(unsigned short item) {
  if (!mDisplay) return 0;
  const bool port = mKind == Kind::Port;
  const dig_row_height height = mDisplay->get_row_height();
  switch (item) {
    case 330:
    case 333:
    case 340:
    case 344: return kShown | kEnable;
    case 331: return kShown | (mDisplay->_zoom_possible(true) ? kEnable : kDisable);
    case 332: return kShown | (mDisplay->_zoom_possible(false) ? kEnable : kDisable);
    case 341: return kShown | kEnable | (height == dig_row_small ? kCheck : kUncheck);
    case 342: return kShown | kEnable | (height == dig_row_medium ? kCheck : kUncheck);
    case 343: return kShown | kEnable | (height == dig_row_large ? kCheck : kUncheck);
    case 351: return kShown | (port ? kDisable : kEnable) | (mDisplay->is_display_type_time() ? kCheck : kUncheck);
    case 352: return kShown | (port ? kEnable : kDisable) | (mDisplay->is_display_type_time() ? kUncheck : kCheck);
    default: return 0;
  }
}

void WavewinWaveWin::ShowFailure(int result, ConditionList& conditions) {
  if (result != 0 && result != kHeldByOther) FrontdeskInst::ShowErrorDlg(conditions, result);
}

int WavewinWaveWin::NfyItemHit(unsigned short item) {
  if (!mDisplay) return 0;
  ConditionList conditions;
  FWBlocker blocker("WavewinWaveWin::NfyItemHit", conditions);
  int result = 0;
  switch (item) {
    case 331:
    case 332:
    case 333:
      if ((result = blocker.Block()) != 0) break;
      if (item == 333)
        mDisplay->show_markers();
      else
        mDisplay->_zoom(item == 331);
      break;
    case 341:
    case 342:
    case 343:
      if ((result = blocker.Block()) != 0) break;
      mDisplay->set_row_height(dig_row_height(item - 341));
      result = SetProps(conditions);
      break;
    case 344:
      if ((result = blocker.Block()) != 0) break;
      arrange_signals(mDisplay.get());
      result = SetProps(conditions);
      break;
    case 351:
    case 352:
      if ((result = blocker.Block()) != 0) break;
      mDisplay->set_display_type(item == 351 ? 1 : 0);
      break;
    default: return 0;
  }
  ShowFailure(result, conditions);
  SyncTexts();
  return 1;
}
