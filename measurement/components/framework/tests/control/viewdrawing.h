// viewdrawing.h - what the tests of a control put in place do with it: draw it through its view
// object onto a white off-screen target, save that drawing as a PNG artefact, and store the
// control into a compound file in memory and measure its control stream, list the pages it names
// and look at its grid's row shades
//   ASSERT_EQ(DrawThroughView(*object, target, 800, 600), S_OK);
//   EXPECT_TRUE(SaveDrawingAsPng(target, 800, 600, "component_control_in_place.png"));
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "atllite/oleinplace.h"
#include "com/memory.h"
#include "com/persiststorage.h"
#include "com/propertyframe.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "memorystorage.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "vyrbuildtree.h"
#include "winlite/dibtarget.h"
#include "winlite/gdi.h"

inline HRESULT DrawThroughView(IOleObject& object, winlite::DibTarget& target, int width, int height) {
  winlite::FillRect(target.Context(), {0, 0, width, height}, display::Color::Rgb(255, 255, 255));
  com::ComPtr<IViewObject> view;
  EXPECT_EQ(object.QueryInterface(IViewObject::Iid(), view.ReceiveVoid()), S_OK);
  if (!view) return E_NOINTERFACE;
  const winlite::RECT bounds{0, 0, width, height};
  return view->Draw(DVASPECT_CONTENT, nullptr, target.Context(), &bounds);
}

// Into the build tree's "gui-shots" folder.
inline bool SaveDrawingAsPng(const winlite::DibTarget& target, int width, int height, const std::string& name) {
  display::Image picture{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.argb.push_back(0xFF000000u | target.Pixel(x, y));
  const std::string directory = VyrBuildTreePath("gui-shots");
  std::filesystem::create_directories(directory);
  return display::WritePng(picture, directory + "/" + name);
}

// The object saved (its dirty flag cleared) into a new storage, committed; null on failure.
inline com::ComPtr<IStorage> SavedInStorage(IUnknown& object) {
  com::ComPtr<IStorage> root = NewMemoryStorage();
  com::ComPtr<IPersistStorage> persist;
  EXPECT_EQ(object.QueryInterface(IPersistStorage::Iid(), persist.ReceiveVoid()), S_OK);
  if (!root || !persist) return {};
  EXPECT_EQ(persist->Save(root.Get(), TRUE), S_OK);
  EXPECT_EQ(root->Commit(0), S_OK);
  return root;
}

// The length of the control stream in a storage.
inline std::uint64_t ContentsSize(IStorage& storage) {
  com::ComPtr<IStream> contents;
  EXPECT_EQ(storage.OpenStream(u"Contents", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, contents.Receive()), S_OK);
  if (!contents) return 0;
  ULARGE_INTEGER end{};
  EXPECT_EQ(contents->Seek(LARGE_INTEGER{}, STREAM_SEEK_END, &end), S_OK);
  return end.QuadPart;
}

// The pages the object names through ISpecifyPropertyPages, in its order.
inline std::vector<CLSID> NamedPages(IUnknown& object) {
  com::ComPtr<ISpecifyPropertyPages> specify;
  EXPECT_EQ(object.QueryInterface(ISpecifyPropertyPages::Iid(), specify.ReceiveVoid()), S_OK);
  CAUUID pages{};
  if (!specify || specify->GetPages(&pages) != S_OK) return {};
  const std::vector<CLSID> named(pages.pElems, pages.pElems + pages.cElems);
  CoTaskMemFree(pages.pElems);
  return named;
}

// In a drawing whose grid part begins at row top: the grid's measurement row (its first) in the
// button face colour and its port row (its second) in the port's grey, right of the row names.
inline void ExpectMeasurementAndPortShades(const winlite::DibTarget& target, CqzGridWndBase& grid, int top) {
  const winlite::RECT measurement = grid.GetRowRect(0), port = grid.GetRowRect(1);
  const int blank = grid.GetHeaderCellRect(0).right - 3;
  EXPECT_EQ(target.Pixel(blank, top + (measurement.top + measurement.bottom) / 2), 0xD4D0C8u);
  EXPECT_EQ(target.Pixel(blank, top + (port.top + port.bottom) / 2), 0xE6E6E6u);
}
