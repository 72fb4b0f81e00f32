// dib.cpp - BMP images into DIB sections, bitmap records and colour tables, DIB bits drawn into
// contexts, and palettes
#include "winlite/dib.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>

#include "../core.h"

namespace winlite {

// An HPALETTE is the address of one of these, so the object must stay in place for as long as its
// handle is in use.
struct PaletteObject {
  std::vector<PALETTEENTRY> entries;
};

namespace {

// What a DIB section loaded from an image of fewer bits keeps of it: its colour table.
struct ImageDepth {
  // Stays empty for a 24-bit image, which has no table.
  std::vector<RGBQUAD> colours;
};

// Guards the maps below. It is not recursive, so code that holds it must not call a function here
// that takes it again, such as AddPalette or FromFileBytes.
std::mutex imageLock;
std::map<HGDIOBJ, ImageDepth> depths;
std::map<std::pair<HINSTANCE, int>, std::vector<BYTE>> resources;
std::map<HPALETTE, std::unique_ptr<PaletteObject>> palettes;
// A context gets an entry with its first SelectPalette; until then it counts as having the default
// palette.
std::map<HDC, HPALETTE> selectedPalettes;
// Not held in the palettes map, so the functions that take a handle test for it separately and
// DeleteObject cannot remove it.
PaletteObject defaultPalette{std::vector<PALETTEENTRY>(20)};

// Reads the lowest byte first, whatever the byte order of the machine: 0x36 0x04 gives 0x0436, or
// 1078.
std::uint32_t Little(const BYTE* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
  return value;
}

// Rows are padded to whole groups of 32 bits: 10 pixels of 24 bits are 240 bits, which take 8
// groups, or 32 bytes.
std::size_t PackedRowBytes(LONG width, WORD bits) { return ((std::size_t(width) * bits + 31) / 32) * 4; }

// 0x00RRGGBB of pixel x of a packed row.
std::uint32_t PackedPixel(const BYTE* row, int x, WORD bits, const std::vector<RGBQUAD>& colours) {
  // The bytes lie blue, green, red, so reading them lowest first already gives 0x00RRGGBB.
  if (bits == 24) return Little(row + std::size_t(x) * 3, 3);
  const std::size_t bit = std::size_t(x) * bits;
  // The leftmost pixel sits in the highest bits of its byte. With 4 bits, x = 0 shifts by 4 and
  // takes the upper half, x = 1 shifts by 0 and takes the lower half.
  const unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
  // A table may be shorter than the depth allows; an index past its end shows as black.
  if (index >= colours.size()) return 0;
  const RGBQUAD& c = colours[index];
  return std::uint32_t(c.rgbRed) << 16 | std::uint32_t(c.rgbGreen) << 8 | c.rgbBlue;
}

// PackedPixel and the table sizes rely on these depths and on uncompressed rows. A negative height
// passes, since it marks a top-down image.
bool SupportedHeader(const BITMAPINFOHEADER& h) {
  return h.biCompression == BI_RGB && h.biWidth > 0 && h.biHeight != 0 &&
         (h.biBitCount == 1 || h.biBitCount == 4 || h.biBitCount == 8 || h.biBitCount == 24);
}

// A 24-bit DIB section holding the packed rows (bottom-up when height > 0).
HBITMAP Expand(const BITMAPINFOHEADER& h, const BYTE* bits, std::size_t available, const std::vector<RGBQUAD>& colours) {
  const LONG height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  const std::size_t rowBytes = PackedRowBytes(h.biWidth, h.biBitCount);
  // The row reads below have no checks of their own; this one keeps them inside the caller's
  // buffer.
  if (available < rowBytes * std::size_t(height)) return nullptr;
  BITMAPINFO info{};
  // The height is given as positive even for a top-down source, so the section is always bottom-up
  // and the loop need only flip the source.
  info.bmiHeader = {40, h.biWidth, height, 1, 24, BI_RGB};
  void* out = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &out, nullptr, 0);
  if (!bitmap) return nullptr;
  const std::size_t outRow = PackedRowBytes(h.biWidth, 24);
  for (LONG j = 0; j < height; ++j) {
    // Row j of the section from the bottom; a top-down source keeps its first row on top.
    const BYTE* row = bits + rowBytes * std::size_t(h.biHeight < 0 ? height - 1 - j : j);
    BYTE* target = static_cast<BYTE*>(out) + outRow * std::size_t(j);
    for (LONG i = 0; i < h.biWidth; ++i) {
      const std::uint32_t rgb = PackedPixel(row, int(i), h.biBitCount, colours);
      target[i * 3] = BYTE(rgb), target[i * 3 + 1] = BYTE(rgb >> 8), target[i * 3 + 2] = BYTE(rgb >> 16);
    }
  }
  return bitmap;
}

HBITMAP FromFileBytes(const std::vector<BYTE>& file) {
  // The 14-byte file header and the 40-byte info header make 54, so the fixed positions read below
  // all exist.
  if (file.size() < 54 || file[0] != 'B' || file[1] != 'M') return nullptr;
  const std::uint32_t offset = Little(&file[10], 4), headerSize = Little(&file[14], 4);
  // With offset no larger than the file, the size left for the pixels, worked out further down,
  // cannot wrap below zero.
  if (headerSize < 40 || 14 + std::size_t(headerSize) > file.size() || offset > file.size()) return nullptr;
  BITMAPINFOHEADER h;
  h.biSize = 40;
  h.biWidth = LONG(Little(&file[18], 4));
  h.biHeight = LONG(Little(&file[22], 4));
  h.biPlanes = WORD(Little(&file[26], 2));
  h.biBitCount = WORD(Little(&file[28], 2));
  h.biCompression = Little(&file[30], 4);
  h.biClrUsed = Little(&file[46], 4);
  if (!SupportedHeader(h)) return nullptr;
  std::vector<RGBQUAD> colours;
  if (h.biBitCount <= 8) {
    // Zero colours used means a full table: 2, 16 or 256 entries for 1, 4 or 8 bits.
    const std::size_t count = h.biClrUsed ? std::min<std::size_t>(h.biClrUsed, 256) : std::size_t(1) << h.biBitCount;
    // The table follows the header at its stated size, not at a fixed 54: a header of 124 bytes
    // puts it at 138.
    const std::size_t table = 14 + std::size_t(headerSize);
    if (table + count * 4 > file.size()) return nullptr;
    colours.resize(count);
    std::memcpy(colours.data(), &file[table], count * 4);
  }
  HBITMAP bitmap = Expand(h, file.data() + offset, file.size() - offset, colours);
  if (bitmap) {
    std::lock_guard guard(imageLock);
    // The colours are moved only now, after Expand has read them. Assigning replaces whatever was
    // recorded under the same handle.
    depths[bitmap] = {std::move(colours)};
  }
  return bitmap;
}

// Returns a copy, so the caller can read the colours after the lock is released.
ImageDepth DepthOf(HGDIOBJ bitmap) {
  std::lock_guard guard(imageLock);
  const auto found = depths.find(bitmap);
  return found == depths.end() ? ImageDepth{} : found->second;
}

HPALETTE AddPalette(std::vector<PALETTEENTRY> entries) {
  auto palette = std::make_unique<PaletteObject>();
  palette->entries = std::move(entries);
  // The address is taken before the move below empties the pointer; the object itself does not
  // move.
  HPALETTE handle = palette.get();
  std::lock_guard guard(imageLock);
  palettes.emplace(handle, std::move(palette));
  return handle;
}

}  // namespace

void AddBitmapResource(HINSTANCE module, int id, std::vector<BYTE> file) {
  std::lock_guard guard(imageLock);
  resources[{module, id}] = std::move(file);
}

// Asks pixel for 0x00RRGGBB at 24 bits and for an index into colours at lower depths, with y
// counted from the top. The rows are written bottom-up.
std::vector<BYTE> BitmapFileBytes(int width, int height, WORD bits, const std::vector<RGBQUAD>& colours,
                                  const std::function<std::uint32_t(int, int)>& pixel) {
  const std::size_t rowBytes = PackedRowBytes(width, bits), table = bits <= 8 ? colours.size() * 4 : 0;
  // An 8 by 8 image of 1 bit with two colours has a table of 8 bytes, so its pixels start at 62
  // and, with 8 rows of 4 bytes, the file is 94 bytes long.
  const std::size_t offset = 54 + table, size = offset + rowBytes * std::size_t(height);
  std::vector<BYTE> file(size, 0);
  auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file[at + std::size_t(i)] = BYTE(value >> (8 * i));
  };
  file[0] = 'B', file[1] = 'M';
  put(2, std::uint32_t(size), 4);
  put(10, std::uint32_t(offset), 4);
  put(14, 40, 4);
  put(18, std::uint32_t(width), 4);
  put(22, std::uint32_t(height), 4);
  put(26, 1, 2);
  put(28, bits, 2);
  put(46, bits <= 8 ? std::uint32_t(colours.size()) : 0, 4);
  if (table) std::memcpy(&file[54], colours.data(), table);
  for (int y = 0; y < height; ++y) {
    BYTE* row = &file[offset + rowBytes * std::size_t(height - 1 - y)];
    for (int x = 0; x < width; ++x) {
      const std::uint32_t value = pixel(x, y);
      if (bits == 24) {
        row[x * 3] = BYTE(value), row[x * 3 + 1] = BYTE(value >> 8), row[x * 3 + 2] = BYTE(value >> 16);
      } else {
        const std::size_t bit = std::size_t(x) * bits;
        // Pixels that share a byte are ORed in one after another, which relies on the buffer
        // starting as zeros. The mask keeps a too large index from spilling into its neighbours.
        row[bit / 8] = BYTE(row[bit / 8] | (value & ((1u << bits) - 1)) << (8 - bits - bit % 8));
      }
    }
  }
  return file;
}

// The requested width and height are ignored: the image keeps its own size.
HBITMAP LoadImage(HINSTANCE module, const char* name, UINT type, int, int, UINT flags) {
  if (type != IMAGE_BITMAP || !name) return nullptr;
  std::vector<BYTE> file;
  if (flags & LR_LOADFROMFILE) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return nullptr;
    file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else {
    std::lock_guard guard(imageLock);
    // Without LR_LOADFROMFILE the name is not text but a resource number carried in the pointer,
    // so it must not be read as a string.
    const auto found = resources.find({module, int(reinterpret_cast<std::uintptr_t>(name))});
    if (found == resources.end()) return nullptr;
    // Copied so that the lock is gone before FromFileBytes, which takes the same lock to record
    // the colours.
    file = found->second;
  }
  return FromFileBytes(file);
}

int GetObject(HGDIOBJ object, int size, void* out) {
  const BITMAPINFOHEADER* header = GetDIBHeader(object);
  if (!header || !out) return 0;
  DIBSECTION section;
  section.dsBm = {0, header->biWidth, header->biHeight, LONG(PackedRowBytes(header->biWidth, 24)), 1, 24,
                  GetDIBBits(object)};
  section.dsBmih = *header;
  // A buffer big enough for a DIBSECTION gets all of it, a smaller one just the BITMAP at its
  // front, and one too small even for that gets nothing and a result of 0.
  const int written = size >= int(sizeof(DIBSECTION)) ? int(sizeof(DIBSECTION)) : size >= int(sizeof(BITMAP)) ? int(sizeof(BITMAP)) : 0;
  std::memcpy(out, &section, std::size_t(written));
  return written;
}

// Answers from the table the image was loaded with, as the section itself is 24-bit. A bitmap
// without a recorded table gives 0.
UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* table) {
  const ImageDepth depth = DepthOf(GetSelectedBitmap(dc));
  UINT copied = 0;
  for (UINT i = start; i < depth.colours.size() && copied < count && table; ++i) table[copied++] = depth.colours[i];
  return copied;
}

int StretchDIBits(HDC dc, int x, int y, int w, int h, int sx, int sy, int sw, int sh, const void* bits,
                  const BITMAPINFO* info, UINT usage, DWORD rop) {
  if (!info || !bits || usage != DIB_RGB_COLORS || !SupportedHeader(info->bmiHeader)) return 0;
  const BITMAPINFOHEADER& header = info->bmiHeader;
  std::vector<RGBQUAD> colours;
  if (header.biBitCount <= 8) {
    // The table is read straight after the header, so the caller's memory must hold as many
    // entries as the header implies.
    const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(info) + header.biSize);
    colours.assign(table, table + (header.biClrUsed ? std::min<DWORD>(header.biClrUsed, 256) : 1u << header.biBitCount));
  }
  // Needed as a positive number to turn the source rectangle over as well: with 100 rows, sy = 10
  // and sh = 20 start at row 70 from the top.
  const LONG height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  // The size passed is worked out from the header, not measured, so the caller must supply all the
  // rows the header describes.
  HBITMAP source = Expand(header, static_cast<const BYTE*>(bits), PackedRowBytes(header.biWidth, header.biBitCount) * std::size_t(height), colours);
  if (!source) return 0;
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(memory, source);
  // The source rectangle counts its rows from the bottom of the image.
  const BOOL drawn = StretchBlt(dc, x, y, w, h, memory, sx, int(height) - sy - sh, sw, sh, rop);
  // Puts the old bitmap back first, so that source is no longer selected when it is deleted.
  SelectObject(memory, previous);
  DeleteDC(memory);
  DeleteObject(source);
  // The result is the height drawn in the target, not the number of source rows.
  return drawn ? int(h) : 0;
}

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  // 0x300 is the version number a LOGPALETTE must carry.
  if (!palette || palette->palVersion != 0x300 || palette->palNumEntries == 0) return nullptr;
  return AddPalette(std::vector<PALETTEENTRY>(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries));
}

HPALETTE CreateHalftonePalette(HDC) {
  std::vector<PALETTEENTRY> entries;
  // A cube of six levels for each of red, green and blue, in steps of 51 from 0 to 255, fills 216
  // entries.
  entries.reserve(256);
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) entries.push_back({BYTE(r * 51), BYTE(g * 51), BYTE(b * 51), 0});
  while (entries.size() < 256) {
    // The remaining 40 entries are a grey ramp: entry 216 gives 0 and entry 255 gives 39 * 255 /
    // 39 = 255.
    const BYTE grey = BYTE((entries.size() - 216) * 255 / 39);
    entries.push_back({grey, grey, grey, 0});
  }
  return AddPalette(std::move(entries));
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL) {
  std::lock_guard guard(imageLock);
  if (!palette || (palette != &defaultPalette && !palettes.count(palette))) return nullptr;
  HPALETTE& selected = selectedPalettes[dc];
  // A context seen for the first time has a null entry here, so the default palette is returned;
  // the caller can pass it back later to restore the state.
  HPALETTE previous = selected ? selected : &defaultPalette;
  selected = palette;
  return previous;
}

UINT RealizePalette(HDC dc) {
  std::lock_guard guard(imageLock);
  const auto found = selectedPalettes.find(dc);
  return found == selectedPalettes.end() ? 0 : UINT(found->second->entries.size());
}

HPALETTE GetSelectedPalette(HDC dc) {
  std::lock_guard guard(imageLock);
  const auto found = selectedPalettes.find(dc);
  return found == selectedPalettes.end() ? nullptr : found->second;
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
  std::lock_guard guard(imageLock);
  if (!palette || (palette != &defaultPalette && !palettes.count(palette))) return 0;
  UINT copied = 0;
  for (UINT i = start; i < palette->entries.size() && copied < count; ++i) {
    // A null array makes this a count of the entries in the range.
    if (entries) entries[copied] = palette->entries[i];
    ++copied;
  }
  return copied;
}

BOOL DeleteObject(HPALETTE palette) {
  std::lock_guard guard(imageLock);
  // A palette still selected somewhere stays, as GDI refuses to delete it.
  for (const auto& [dc, selected] : selectedPalettes)
    if (selected == palette) return FALSE;
  // Erasing the entry also frees the object, as the map owns it. Null, the default palette and
  // unknown handles are not in the map and give FALSE.
  return palettes.erase(palette) ? TRUE : FALSE;
}

namespace core {
// Without this the table would outlive its bitmap, and a new bitmap with the same handle value
// would report the old colours.
void ForgetImageDepth(HGDIOBJ bitmap) {
  std::lock_guard guard(imageLock);
  depths.erase(bitmap);
}
}  // namespace core

}  // namespace winlite
