// stockcolorpage.cpp - the system's colour page: a colour property of the objects chosen by name
// and set to one of the standard colours
#include <cstdint>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "builtinclasses.h"
#include "com/bstr.h"
#include "com/dispatch.h"
#include "com/memory.h"
#include "com/object.h"
#include "com/pagewindow.h"
#include "com/unknown.h"
#include "com/propertyframe.h"
#include "com/server.h"
#include "com/variant.h"
#include "winlite/controls.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls/listbox.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace com::detail {
namespace {

// Shows a property page on which the user picks a colour property and gives it one of sixteen
// standard colours. SetObjects collects the objects and reads the properties from the first of
// them, and Activate fills the two lists from that, so the objects have to be set before the page
// is activated. A pick in a list arrives in OnCommand and changes the page's own copy of the
// value; Apply later writes the changed values to the objects. List rows and table indices are the
// same numbers throughout.
constexpr int kPageWidth = 250;
constexpr int kPageHeight = 120;
constexpr char16_t kPageTitle[] = u"Color";
// The colour properties asked of the objects, in this order.
constexpr const char16_t* kColorProperties[] = {u"BackColor", u"ForeColor"};

struct StandardColor {
  const char* name;
  std::uint32_t value;  // 0x00BBGGRR
};
// The order here is the order of the rows in the colour list, and OnColor uses the row as an index
// into this table. Red is in the low byte: Maroon, 0x000080, is half red, while Navy, 0x800000, is
// half blue.
constexpr StandardColor kStandardColors[] = {
    {"Black", 0x000000}, {"Maroon", 0x000080}, {"Green", 0x008000},   {"Olive", 0x008080},
    {"Navy", 0x800000},  {"Purple", 0x800080}, {"Teal", 0x808000},    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},   {"Lime", 0x00FF00},    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},  {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},   {"White", 0xFFFFFF},
};

HRESULT GetColor(IDispatch& object, DISPID dispid, std::uint32_t& value) {
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  VARIANT result;
  VariantInit(&result);
  const HRESULT asked = object.Invoke(dispid, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr);
  // The result is converted in place, so an object may answer with another numeric type. value is
  // written just when the conversion succeeds, while the return value tells how the Invoke went;
  // the caller therefore presets value.
  if (SUCCEEDED(asked) && VariantChangeType(&result, &result, 0, VT_I4) == S_OK)
    value = static_cast<std::uint32_t>(result.lVal);
  VariantClear(&result);
  return asked;
}

HRESULT PutColor(IDispatch& object, DISPID dispid, std::uint32_t value) {
  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_I4;
  // The cast keeps the bits, so a value with the top bit set travels as a negative LONG and
  // GetColor's cast brings it back unchanged.
  argument.lVal = static_cast<LONG>(value);
  // A property put has to name its new value DISPID_PROPERTYPUT; the Invoke of CTableTypeInfo, for
  // one, answers DISP_E_PARAMNOTFOUND without it.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{&argument, &named, 1, 1};
  return object.Invoke(dispid, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
}

class StockColorPage : public Object<IPropertyPage> {
 public:
  explicit StockColorPage(ServerModule&) {}

  HRESULT SetPageSite(IPropertyPageSite* site) override {
    // A null site leaves site_ empty, which OnColor tests before it reports a change.
    site_ = ComPtr<IPropertyPageSite>(site);
    return S_OK;
  }
  HRESULT Activate(winlite::HWND parent, const winlite::RECT* rect, BOOL) override {
    if (rect == nullptr) return E_POINTER;
    winlite::DialogTemplate page;
    // Neither list asks for sorting, since a sorted list would break the match between its rows
    // and properties_ or kStandardColors.
    page.items = {{winlite::WC_STATIC, "Property Name:", -1, 4, 4, 60, 10, 0},
                  {winlite::WC_COMBOBOX, "", kStockColorProperty, 4, 16, 100, 60, winlite::CBS_DROPDOWNLIST},
                  {winlite::WC_STATIC, "Color Palette:", -1, 112, 4, 60, 10, 0},
                  {winlite::WC_LISTBOX, "", kStockColorList, 112, 16, 80, 70, winlite::LBS_NOTIFY}};
    // The controls exist from here on; Item finds them through the window's handle.
    if (!window_.Create(page, parent, *rect)) return E_FAIL;
    const winlite::HWND names = Item(kStockColorProperty);
    for (const Property& property : properties_)
      winlite::SendMessage(names, winlite::CB_ADDSTRING, 0, reinterpret_cast<winlite::LPARAM>(property.name.c_str()));
    for (const StandardColor& color : kStandardColors)
      winlite::SendMessage(Item(kStockColorList), winlite::LB_ADDSTRING, 0, reinterpret_cast<winlite::LPARAM>(color.name));
    // Selecting a row by message sends no CBN_SELCHANGE, so the colour list is brought into line
    // by the direct call to ShowChosen. With no properties, -1 leaves nothing selected.
    winlite::SendMessage(names, winlite::CB_SETCURSEL, properties_.empty() ? -1 : 0, 0);
    ShowChosen();
    return window_.Show(winlite::SW_SHOW);
  }
  HRESULT Deactivate() override {
    window_.Destroy();
    return S_OK;
  }
  HRESULT GetPageInfo(PROPPAGEINFO* info) override {
    return FillPageInfo(info, kPageTitle, kPageWidth, kPageHeight);
  }
  // The colour properties are those the first object answers; every object is set.
  HRESULT SetObjects(ULONG count, IUnknown** objects) override {
    // Both lists are rebuilt from nothing, which also ends the life of every pointer that Chosen
    // has returned.
    objects_.clear();
    properties_.clear();
    for (ULONG i = 0; i < count; ++i) {
      ComPtr<IDispatch> object;
      if (objects && objects[i] && SUCCEEDED(objects[i]->QueryInterface(IDispatch::Iid(), object.ReceiveVoid())))
        objects_.push_back(object);
    }
    if (objects_.empty()) return S_OK;
    for (const char16_t* name : kColorProperties) {
      DISPID dispid = 0;
      LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
      std::uint32_t value = 0;
      // A property the first object does not know, or cannot read, is left out of the list. The
      // dispid is the first object's and Apply uses it for all of them, so the objects need to
      // agree on it.
      if (SUCCEEDED(objects_.front()->GetIDsOfNames(IID_NULL, names, 1, 0, &dispid)) &&
          SUCCEEDED(GetColor(*objects_.front().Get(), dispid, value)))
        properties_.push_back({Utf8FromUtf16(name), dispid, value});
    }
    return S_OK;
  }
  HRESULT Show(winlite::UINT command) override { return window_.Show(command); }
  HRESULT Move(const winlite::RECT* rect) override { return window_.Move(rect); }
  HRESULT IsPageDirty() override { return dirty_ ? S_OK : S_FALSE; }
  HRESULT Apply() override {
    for (Property& property : properties_) {
      if (!property.changed) continue;
      for (const ComPtr<IDispatch>& object : objects_) {
        // The first refusal ends Apply with changed and dirty_ still set, so the next Apply sends
        // this property again to every object, including those that had already taken it.
        const HRESULT put = PutColor(*object.Get(), property.dispid, property.value);
        if (FAILED(put)) return put;
      }
      property.changed = false;
    }
    dirty_ = false;
    return S_OK;
  }

 private:
  // One row of the property list. value is the colour shown on the page, which differs from the
  // objects' own while changed is set.
  struct Property {
    std::string name;
    DISPID dispid;
    std::uint32_t value;
    bool changed = false;
  };

 public:
  // The lists' notifications: another property chosen, a colour picked.
  void OnCommand(int id, int code) {
    if (id == kStockColorProperty && code == winlite::CBN_SELCHANGE) ShowChosen();
    if (id == kStockColorList && code == winlite::LBN_SELCHANGE) OnColor();
  }

 private:
  winlite::HWND Item(int id) const { return winlite::GetDlgItem(window_.Handle(), id); }
  Property* Chosen() {
    const auto index = winlite::SendMessage(Item(kStockColorProperty), winlite::CB_GETCURSEL, 0, 0);
    // Without a selection the index is negative and the result null. The pointer leads into
    // properties_ and must not be kept across SetObjects.
    return index >= 0 && static_cast<std::size_t>(index) < properties_.size() ? &properties_[index] : nullptr;
  }
  // The chosen property's colour selected in the list; none for a colour that is not standard.
  void ShowChosen() {
    // The value 0x000080 gives row 1, Maroon; a value outside the table leaves -1, which removes
    // the selection.
    int row = -1;
    if (const Property* property = Chosen())
      for (int i = 0; i < static_cast<int>(std::size(kStandardColors)); ++i)
        if (kStandardColors[i].value == property->value) row = i;
    winlite::SendMessage(Item(kStockColorList), winlite::LB_SETCURSEL, row, 0);
  }
  void OnColor() {
    Property* property = Chosen();
    const auto row = winlite::SendMessage(Item(kStockColorList), winlite::LB_GETCURSEL, 0, 0);
    // The test comes before the indexing because the row is negative when nothing is selected.
    if (!property || row < 0 || row >= static_cast<winlite::LRESULT>(std::size(kStandardColors))) return;
    property->value = kStandardColors[row].value;
    property->changed = true;
    dirty_ = true;
    // The site is told after dirty_ is set, so a site that asks IsPageDirty in answer gets S_OK.
    if (site_) site_->OnStatusChange(PROPPAGESTATUS_DIRTY);
  }

  ComPtr<IPropertyPageSite> site_;
  std::vector<ComPtr<IDispatch>> objects_;
  std::vector<Property> properties_;
  bool dirty_ = false;
  PageWindow<StockColorPage> window_{this};
};

}  // namespace

HRESULT GetStockColorPageClassObject(REFIID iid, void** object) {
  // The library's own class; it stays loaded, so its count is not asked.
  static ServerModule module;
  return GetClassObject<StockColorPage>(module, CLSID_StockColorPage, CLSID_StockColorPage, iid, object);
}

}  // namespace com::detail
