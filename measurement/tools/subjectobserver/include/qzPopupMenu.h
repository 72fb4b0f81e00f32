// qzPopupMenu.h - context menus assembled from items that objects own as members, tracked with
// the chosen command returned, and dispatched back to the item that owns the command
#pragma once

#include <vector>

#include "winlite/menuitem.h"
#include "winlite/types.h"

namespace NqzTools {

// A menu item: its Windows record and the command handler. Every item made (of any kind) takes
// the next command id of the module, the first being 1; a copy answers to its source's id.
class IqzPopupMenuItem {
 public:
  IqzPopupMenuItem();
  IqzPopupMenuItem(const IqzPopupMenuItem&) = default;
  IqzPopupMenuItem& operator=(const IqzPopupMenuItem&) = default;
  virtual ~IqzPopupMenuItem() = default;
  virtual winlite::UINT GetId() const { return info_.wID; }
  // The record with the mask stored in it.
  virtual winlite::MENUITEMINFO* GetItemInfo(winlite::UINT mask);
  // True when the command was this item's and it handled it.
  virtual bool OnCommand(winlite::UINT id) = 0;

 protected:
  winlite::MENUITEMINFO info_;
};

// The caption and the state bits of an item. Captions of 128 bytes or more are cut to 127.
class CqzPopupMenuItemStateImpl : public IqzPopupMenuItem {
 public:
  static constexpr int kCaptionSize = 128;

  CqzPopupMenuItemStateImpl();
  CqzPopupMenuItemStateImpl(const CqzPopupMenuItemStateImpl& other);
  CqzPopupMenuItemStateImpl& operator=(const CqzPopupMenuItemStateImpl& other);
  void SetText(const char* text);
  const char* GetText() const { return caption_; }
  bool SetEnabled(bool enabled);
  bool SetChecked(bool checked);
  // A round mark in place of the tick, for one of a group of exclusive choices.
  void SetRadioCheck(bool radio);
  bool SetDefault();

 private:
  char caption_[kCaptionSize] = {};
};

// A member function without arguments bound to an object.
template <class R, class T>
class mem_fun_call_t {
 public:
  mem_fun_call_t() = default;
  mem_fun_call_t(T* object, R (T::*function)()) : object_(object), function_(function) {}
  void Bind(T* object, R (T::*function)()) {
    object_ = object;
    function_ = function;
  }
  bool IsBound() const { return object_ && function_; }
  R operator()() const { return (object_->*function_)(); }

 private:
  T* object_ = nullptr;
  R (T::*function_)() = nullptr;
};

template <class Call>
class CqzPopupMenuItem;

// An item whose command calls a bound member function; it handles its own id whatever the
// function answers. An item whose call was never bound handles nothing.
//   CqzPopupMenuItem<mem_fun_call_t<bool, Owner>> reset("Reset");
//   reset.GetCall().Bind(this, &Owner::OnReset);
// or, for an item that lives as long as its owner and is never copied, bound where it is made:
//   CqzPopupMenuItem<mem_fun_call_t<bool, Owner>> reset{"Reset", {this, &Owner::OnReset}};
template <class T>
class CqzPopupMenuItem<mem_fun_call_t<bool, T>> : public CqzPopupMenuItemStateImpl {
 public:
  explicit CqzPopupMenuItem(const char* text, mem_fun_call_t<bool, T> call = {}) : call_(call) { SetText(text); }
  mem_fun_call_t<bool, T>& GetCall() { return call_; }
  bool OnCommand(winlite::UINT id) override {
    if (id != GetId() || !call_.IsBound()) return false;
    call_();
    return true;
  }

 private:
  mem_fun_call_t<bool, T> call_;
};

class CqzPopupMenuSeparator : public IqzPopupMenuItem {
 public:
  explicit CqzPopupMenuSeparator(winlite::UINT type);
  bool OnCommand(winlite::UINT) override { return false; }
};

// A list of borrowed items (one may stand in it several times) built into a Windows popup menu
// when tracked. Owners refill it before every show: RemoveAllItems, set the items, AddItem,
// Track.
class CqzDynamicPopupMenu {
 public:
  CqzDynamicPopupMenu() = default;
  CqzDynamicPopupMenu(const CqzDynamicPopupMenu&) = delete;
  CqzDynamicPopupMenu& operator=(const CqzDynamicPopupMenu&) = delete;
  virtual ~CqzDynamicPopupMenu();

  // The point packed as in mouse messages (signed x low, y high).
  virtual bool Track(winlite::HWND hwnd, winlite::LPARAM point, bool clientCoordinates);
  // Builds, shows and dispatches the command chosen; true when an item handled it.
  virtual bool Track(winlite::HWND hwnd, const winlite::POINT& point, bool clientCoordinates);
  // Destroys the Windows menu and empties the list.
  virtual void RemoveAllItems();
  virtual void AddItem(IqzPopupMenuItem* item);
  // Removes every occurrence.
  virtual void RemoveItem(IqzPopupMenuItem* item);
  virtual void AddItems(const CqzDynamicPopupMenu& other);
  virtual bool IsEmpty() const { return items_.empty(); }
  // Inserts the listed items into the Windows menu (again when built before).
  virtual void BuildMenu();
  // Asks the items in list order; the first that handles the id ends the search.
  virtual bool OnCommand(winlite::UINT id);

  winlite::HMENU GetMenu();
  const std::vector<IqzPopupMenuItem*>& Items() const { return items_; }

 private:
  winlite::HMENU menu_ = nullptr;
  std::vector<IqzPopupMenuItem*> items_;
};

// A sub-menu: an item of its parent menu and a menu of its own items.
class CqzNestablePopupMenu : public IqzPopupMenuItem, public CqzDynamicPopupMenu {
 public:
  explicit CqzNestablePopupMenu(const char* text);
  void SetText(const char* text);
  const char* GetText() const { return caption_; }
  // Builds its own menu first and names it as the record's sub-menu.
  winlite::MENUITEMINFO* GetItemInfo(winlite::UINT mask) override;
  bool OnCommand(winlite::UINT id) override { return CqzDynamicPopupMenu::OnCommand(id); }

 private:
  char caption_[CqzPopupMenuItemStateImpl::kCaptionSize] = {};
};

}  // namespace NqzTools
