// ndresources.h - the kit's value resources: colours, pens, patterns, icons, cursors, fonts,
// resource strings, menus, key lists and tool bars
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "display/canvas.h"
#include "oikit/ndres.h"

struct NDEventRec;

namespace display {
class Font;
struct Image;
}  // namespace display

class NDColor : public NDRes {
public:
  explicit NDColor(display::Color color = {}) : mColor(color) {}
  display::Color Get() const { return mColor; }
  void Set(display::Color color) { mColor = color; }
  NDRes* Clone() const override { return new NDColor(*this); }
  // A stock colour of the kit's "Color" list ("Black", "White", "Red", ...); black when unknown.
  static display::Color Stock(const char* name);

private:
  display::Color mColor;
};

// A named list of colours ("TBut", "Panel", "LBox", "Color").
class NDColorList : public NDRes {
public:
  void Add(const std::string& name, display::Color color);
  // Null when the list has no such entry.
  NDColor* Find(const std::string& name) const;
  // The entry `name` of the kit's colour list `list` ("Color", "Panel", ...); null when the kit
  // has no such list or the list no such entry.
  static NDColor* InKit(const char* list, const char* name);
  const std::vector<std::unique_ptr<NDColor>>& Entries() const { return mEntries; }
  NDRes* Clone() const override;

private:
  std::vector<std::unique_ptr<NDColor>> mEntries;
};

class NDPen : public NDRes {
public:
  explicit NDPen(display::Pen pen = {}) : mPen(pen) {}
  const display::Pen& Get() const { return mPen; }
  NDRes* Clone() const override { return new NDPen(*this); }

private:
  display::Pen mPen;
};

class NDPatt : public NDRes {
public:
  explicit NDPatt(display::Fill fill = {}) : mFill(fill) {}
  const display::Fill& Get() const { return mFill; }
  NDRes* Clone() const override { return new NDPatt(*this); }

private:
  display::Fill mFill;
};

class NDIcon : public NDRes {
public:
  NDIcon();
  explicit NDIcon(const display::Image& image);
  NDIcon(const NDIcon& other);
  ~NDIcon() override;
  const display::Image& Image() const { return *mImage; }
  NDRes* Clone() const override { return new NDIcon(*this); }

private:
  std::unique_ptr<display::Image> mImage;
};

// Cursor shapes: 0 arrow, 1 wait, 2 cross, 3 text beam, 4 hand, 5 move, 6 forbidden and the
// size shapes 7 to 10; a backend shows the nearest shape it has.
class NDCursor : public NDRes {
public:
  explicit NDCursor(int shape = 0, NDPoint16 hot = {}) : mShape(shape), mHot(hot) {}
  int Shape() const { return mShape; }
  NDPoint16 HotSpot() const { return mHot; }
  NDRes* Clone() const override { return new NDCursor(*this); }
  // The shape number of a name ("arrow", "wait", ...), -1 when unknown.
  static int ShapeOf(const std::string& name);

private:
  int mShape;
  NDPoint16 mHot;
};

class NDFont : public NDRes {
public:
  NDFont(std::string family = "Arial", int pixelSize = 13, bool bold = false);
  const std::string& Family() const { return mFamily; }
  int PixelSize() const { return mSize; }
  bool Bold() const { return mBold; }
  // The engine's font; the engine's default when the family has no file.
  const display::Font& Face() const;
  NDRes* Clone() const override { return new NDFont(*this); }

private:
  std::string mFamily;
  int mSize;
  bool mBold;
};

// One argument of the kit's checked formatter.
struct NDFmtArg {
  enum class Type { Int, Double, Text };
  Type type;
  long i = 0;
  double d = 0;
  const char* s = nullptr;
  NDFmtArg(int v) : type(Type::Int), i(v) {}
  NDFmtArg(long v) : type(Type::Int), i(v) {}
  NDFmtArg(unsigned v) : type(Type::Int), i(long(v)) {}
  NDFmtArg(double v) : type(Type::Double), d(v) {}
  NDFmtArg(const char* v) : type(Type::Text), s(v ? v : "") {}
  NDFmtArg(const std::string& v) : type(Type::Text), s(v.c_str()) {}
};

// A resource string (names beginning StrR).
class NDStrR : public NDRes {
public:
  explicit NDStrR(std::string text = "") : mText(std::move(text)) {}
  const std::string& Text() const { return mText; }
  void SetText(const std::string& text) { mText = text; }
  NDRes* Clone() const override { return new NDStrR(*this); }
  // The text of string name of module; empty and a kit error report when it is missing.
  static std::string Load(const char* module, const char* name);
  // printf-style formatting that checks every conversion against its argument: a conversion
  // without a fitting argument, or an argument left over, gives "<?conversion?>" in the text and a
  // debug line, never undefined behaviour. Returns 0 when everything fitted.
  static int Format(std::string& out, const char* format, std::initializer_list<NDFmtArg> args);

private:
  std::string mText;
};

// A resource string list (names beginning StrL); editable, saved with its library.
class NDStrL : public NDRes {
public:
  std::vector<std::string>& Items() { return mItems; }
  const std::vector<std::string>& Items() const { return mItems; }
  NDRes* Clone() const override { return new NDStrL(*this); }

private:
  std::vector<std::string> mItems;
};

// What a menu reports when an item is chosen (150).
struct NDMnuSelectInfo {
  int id = 0;
  void* clientData = nullptr;
};

// A menu: items with ids, labels, client data and states, separators (id 0, empty label)
// and sub-menus. Popup opens it as a window of the kit and returns the chosen item's id (0
// for none) after sending 150 with an NDMnuSelectInfo. Before it opens it sends the update
// notification 191 (handlers change the items); in position mode 4 (keyboard) it then sends
// the set-origin notification 190, whose handler places it with SetOrigin (GetExtent gives
// its size); in mode 0 it opens at the mouse.
//   menu->SetPosMode(NDMnu::kPosKeyboard);
//   const int id = menu->Popup();
class NDMnu : public NDRes {
public:
  static constexpr int kPosMouse = 0;
  static constexpr int kPosOrigin = 1;  // at the origin as set (menu bars, sub-menus)
  static constexpr int kPosKeyboard = 4;
  static constexpr int kNfyItemSelected = 150;
  static constexpr int kNfySetOrigin = 190;
  static constexpr int kNfyUpdate = 191;
  struct Item {
    int id = 0;
    std::string label;
    NDMnu* submenu = nullptr;
    bool enabled = true;
    bool checked = false;
    bool visible = true;
    void* clientData = nullptr;
  };
  std::vector<Item>& Items() { return mItems; }
  NDRes* Clone() const override { return new NDMnu(*this); }

  // Inserts an item before index (past the end: appends); its index.
  int InsertItem(int index, int id, const char* label, void* clientData = nullptr);
  // ND_NOT_FOUND when no item has the id.
  int RemoveItem(int id);
  // The item with the id, here or in a sub-menu; null when none has it.
  Item* FindItem(int id);
  int GetPosMode() const { return mPosMode; }
  void SetPosMode(int mode) { mPosMode = mode; }
  // The top-left corner on the screen where the menu opens next.
  NDPoint16 GetOrigin() const { return mOrigin; }
  void SetOrigin(NDPoint16 origin) { mOrigin = origin; }
  // The size of the menu window from its visible items.
  NDPoint16 GetExtent() const;
  int Popup();
  // The highlighted item while the menu is open (the menu cursor), ND_NOT_FOUND otherwise.
  int GetCursor() const { return mCursor; }
  void SetCursor(int index) { mCursor = index; }
  // The client data of the item the last Popup chose (in this menu or a sub-menu): items may
  // share an id, as the window list's entries do.
  void* GetChosenData() const { return mChosenData; }
  void SetChosenData(void* data) { mChosenData = data; }
  // A menu bar's title menu is left by Left and Right for the neighbouring title's: the side the
  // last Popup was left by (-1 left, 1 right), 0 when it ended otherwise.
  void SetOpenedFromBar(bool fromBar) { mFromBar = fromBar; }
  bool OpenedFromBar() const { return mFromBar; }
  int GetLeftBy() const { return mLeftBy; }
  void SetLeftBy(int side) { mLeftBy = side; }

private:
  std::vector<Item> mItems;
  int mPosMode = kPosMouse;
  NDPoint16 mOrigin;
  int mCursor = ND_NOT_FOUND;
  void* mChosenData = nullptr;
  bool mFromBar = false;
  int mLeftBy = 0;
};

// Walks the items of a menu, first to last (the kit's menu cursor).
//   for (NDMnuCursor c(menu); c.Valid(); c.Next()) c.Get().enabled = false;
class NDMnuCursor {
public:
  explicit NDMnuCursor(NDMnu* menu) : mMenu(menu) {}
  bool Valid() const { return mMenu && mIndex < mMenu->Items().size(); }
  void Next() { ++mIndex; }
  NDMnu::Item& Get() const { return mMenu->Items()[mIndex]; }

private:
  NDMnu* mMenu;
  size_t mIndex = 0;
};

// A key list: key code and modifiers to a menu item id.
class NDKyLst : public NDRes {
public:
  struct Entry {
    int key;
    int modifiers;
    int id;
  };
  std::vector<Entry>& Entries() { return mEntries; }
  // The id of the entry matching the key, 0 when none.
  int Match(int key, int modifiers) const;
  // The id of the entry matching a key event: its kit key code, or for a character key the
  // character's code, with its modifiers; 0 when none.
  int MatchEvent(const NDEventRec& event) const;
  NDRes* Clone() const override { return new NDKyLst(*this); }

private:
  std::vector<Entry> mEntries;
};

// A tool bar: items with ids, icons and help texts (an NDTBarArea shows it).
class NDTBar : public NDRes {
public:
  struct Item {
    int id;
    NDIcon* icon;
    bool enabled = true;
    std::string help;
  };
  std::vector<Item>& Items() { return mItems; }
  NDRes* Clone() const override { return new NDTBar(*this); }

private:
  std::vector<Item> mItems;
};
