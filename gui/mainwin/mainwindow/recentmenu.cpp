// recentmenu.cpp - the recent start-ups in the first menu, below its system configuration item,
// rebuilt each time that menu opens
#include <string>

#include "basetypes/conditionlist.h"
#include "mainwin/mainwindow.h"
#include "mainwin/settingmru.h"
#include "oikit/ndmnubar.h"
#include "oikit/ndresources.h"

namespace {

constexpr int kFirstMenu = 100;
constexpr int kSystemConfiguration = 170;

}  // namespace

void MainWinMainWindow::NfyDoMenuUpdate(NDMnu* menu) {
  auto* bar = dynamic_cast<NDMnuBar*>(GetNamedWgt("MnuBarMain"));
  if (menu == nullptr || bar == nullptr || bar->GetMenu() == nullptr) return;
  const NDMnu::Item* first = bar->GetMenu()->FindItem(kFirstMenu);
  if (first == nullptr || first->submenu != menu) return;
  for (int id = kSystemConfiguration + 1; id <= kSystemConfiguration + 4; ++id) menu->RemoveItem(id);
  ConditionList conditions;
  if (ReadSettingMRU(conditions) != 0) return;
  int index = 0;
  const auto& items = menu->Items();
  while (index < static_cast<int>(items.size()) && items[index].id != kSystemConfiguration) ++index;
  const SettingMRU* recent = GetSettingMRU();
  for (unsigned long n = 1; n <= recent->entries() && n <= SettingMRU::kMaxEntries; ++n) {
    std::string label = "&" + std::to_string(n) + ". " + recent->GetItem(n)->GetMenuLabel().c_str();
    menu->InsertItem(index + static_cast<int>(n), kSystemConfiguration + static_cast<int>(n), label.c_str());
  }
}
