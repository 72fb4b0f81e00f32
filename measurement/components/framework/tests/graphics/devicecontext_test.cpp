// devicecontext_test.cpp - frames in the off-screen context: sizes, copies to targets of any
// resolution, the bitmap and JPEG files, and the binding around a hit test
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gl/gl.h"
#include "gl/wgl.h"
#include "qzframework/graphics/qzGLDeviceContext.h"
#include "qzframework/graphics/qzGLItems.h"
#include "winlite/memdc.h"

namespace {

using namespace NqzTools;

// A target device context with a DIB section, at a resolution.
struct Target {
  // The positive height makes the DIB section bottom-up, which Bgr has to allow for when it finds
  // a row.
  Target(int w, int h, int dpi) {
    dc = winlite::CreateCompatibleDC(nullptr);
    winlite::SetDeviceResolution(dc, dpi, dpi);
    winlite::BITMAPINFO info{};
    info.bmiHeader = {40, w, h, 1, 24, winlite::BI_RGB};
    bitmap = winlite::CreateDIBSection(dc, &info, winlite::DIB_RGB_COLORS, &bits, nullptr, 0);
    old = winlite::SelectObject(dc, bitmap);
    // DIB rows are padded to a multiple of 4 bytes: a width of 101 needs 303 bytes and takes 304,
    // a width of 40 takes exactly 120.
    row = (w * 3 + 3) & ~3;
    height = h;
  }
  ~Target() {
    // The first bitmap goes back in before the deletions, because GDI does not delete a bitmap
    // that is still selected into a device context.
    winlite::SelectObject(dc, old);
    winlite::DeleteObject(bitmap);
    winlite::DeleteDC(dc);
  }
  // Blue, green, red of (x, y), y from the top.
  std::uint32_t Bgr(int x, int y) const {
    // The row for y = 0 is the last one in memory, hence height - 1 - y.
    const auto* p = static_cast<const std::uint8_t*>(bits) + (height - 1 - y) * row + x * 3;
    // Blue is stored first and ends up in the high byte, so pure red reads as 0x0000FF and pure
    // green as 0x00FF00.
    return std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
  }
  winlite::HDC dc;
  winlite::HBITMAP bitmap;
  winlite::HGDIOBJ old;
  void* bits = nullptr;
  int row, height;
};

// The edges are passed by pointer and BeginFrame may lower right and bottom, so after a frame the
// rectangle holds the size rendered, not the size asked for.
struct Rect {
  int left, top, right, bottom;
};

// Renders a red frame with a green outline in the context.
bool RenderFrame(CqzGLDIBDeviceContext& context, Target& target, Rect& r) {
  if (!context.BeginFrame(target.dc, &r.left, &r.top, &r.right, &r.bottom)) return false;
  CqzGLRenderingMode mode;
  CqzGLClearSettings clear(gl::GL_COLOR_BUFFER_BIT, CqzGLColor4d(1, 0, 0, 1), 1);
  CqzGLOutline outline(CqzGLColor4d(0, 1, 0, 1), gl::GL_LINE_LOOP, 1);
  mode.DrawAll();
  clear.DrawAll();
  // The outline has to come after the clear, which would otherwise wipe it.
  outline.DrawAll();
  // With a null target the picture goes to the device context given to BeginFrame; the tests read
  // it back from there.
  return context.EndFrame(nullptr, &r.left, &r.top, &r.right, &r.bottom);
}

std::string TempFolder() {
  // mkdtemp replaces the X characters in place, so the pattern must be a writable string. An empty
  // result reports failure.
  std::string pattern = ::testing::TempDir() + "qzglXXXXXX";
  return mkdtemp(pattern.data()) ? pattern : "";
}

// Returns what the command prints on standard output, without trailing newlines so that it
// compares directly with a literal. A pipe that can't be opened gives an empty string, and the
// exit status is dropped.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 256> buffer;
    while (fgets(buffer.data(), int(buffer.size()), pipe)) out += buffer.data();
    pclose(pipe);
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// The pixels of a binary PPM (P6) file.
std::vector<std::uint8_t> ReadPpm(const std::string& path, int& w, int& h) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> w >> h >> maxValue;
  // Exactly one whitespace byte separates the header from the pixels. Skipping more could swallow
  // pixel bytes that happen to have whitespace values, so the rest is read unformatted.
  in.get();
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(GlDeviceContext, TargetsAbove150DpiGetAReducedBitmapStretched) {
  const struct {
    int dpi, width, height;
    bool stretch;
  } cases[] = {{96, 600, 400, false}, {150, 600, 400, false}, {300, 300, 200, true}, {600, 150, 100, true}};
  for (const auto& c : cases) {
    Target target(600, 400, c.dpi);
    CqzGLDIBDeviceContext context;
    Rect r{0, 0, 600, 400};
    ASSERT_TRUE(RenderFrame(context, target, r)) << c.dpi;
    EXPECT_EQ(context.Header().biWidth, c.width) << c.dpi;
    EXPECT_EQ(context.Header().biHeight, c.height) << c.dpi;
    EXPECT_EQ(context.Stretching(), c.stretch) << c.dpi;
    EXPECT_EQ(r.right, c.width) << c.dpi;  // the size rendered
    EXPECT_TRUE(context.IsValid());
    // The copy fills the target's rendered rectangle: red inside, the outline on its edge.
    EXPECT_EQ(target.Bgr(c.width / 2, c.height / 2), 0x0000FFu) << c.dpi;
    EXPECT_EQ(target.Bgr(c.width / 2, 0), 0x00FF00u) << c.dpi;
    // Stretched onto the whole 600 x 400 target, halftone keeps the picture.
    context.CopyToTarget(nullptr, 0, 0, 600, 400);
    // This point lies outside both reduced bitmaps, so in those cases red can only get here by
    // stretching.
    EXPECT_EQ(target.Bgr(500, 350), 0x0000FFu) << c.dpi;
    // Only the green byte is tested, and only for at least half strength, since stretching may
    // blend the thin outline with the red beside it.
    EXPECT_GE(target.Bgr(300, 0) >> 8 & 0xFF, 0x80u) << c.dpi;  // the outline's top edge
  }
}

TEST(GlDeviceContext, SecondBeginFrameChangesNothingAndEndFrameNeedsAFrame) {
  Target target(40, 30, 96);
  CqzGLDIBDeviceContext context;
  int left = 0, top = 0, right = 40, bottom = 30;
  EXPECT_FALSE(context.EndFrame(nullptr, &left, &top, &right, &bottom));
  ASSERT_TRUE(context.BeginFrame(target.dc, &left, &top, &right, &bottom));
  // A different size shows that the second call is accepted but ignored: right2 is not rewritten
  // and the bitmap stays 40 wide.
  int right2 = 80, bottom2 = 90;
  EXPECT_TRUE(context.BeginFrame(target.dc, &left, &top, &right2, &bottom2));
  EXPECT_EQ(right2, 80);
  EXPECT_EQ(context.Header().biWidth, 40);
  EXPECT_TRUE(context.EndFrame(nullptr, &left, &top, &right, &bottom));
}

TEST(GlDeviceContext, AnEmptyRectangleCopiesNothing) {
  Target target(40, 30, 96);
  CqzGLDIBDeviceContext context;
  Rect r{0, 0, 40, 30};
  ASSERT_TRUE(RenderFrame(context, target, r));
  Target other(40, 30, 96);
  // Beginning a frame on the second target redirects later copies there, while the picture already
  // rendered stays in the bitmap.
  ASSERT_TRUE(context.BeginFrame(other.dc, &r.left, &r.top, &r.right, &r.bottom));
  ASSERT_TRUE(context.Release() == false);
  // The probed x = 20 lies between the swapped edges 30 and 10, so a mirrored copy would show up
  // there. The fresh DIB section is zeroed, so untouched pixels read 0.
  context.CopyToTarget(nullptr, 30, 0, 10, 30);  // right left of left
  EXPECT_EQ(other.Bgr(20, 15), 0u);
  context.CopyToTarget(nullptr, 0, 0, 40, 30);
  EXPECT_EQ(other.Bgr(20, 15), 0x0000FFu);
}

TEST(GlDeviceContext, ReleaseAfterMakeCurrentUnbinds) {
  Target target(40, 30, 96);
  CqzGLDIBDeviceContext context;
  Rect r{0, 0, 40, 30};
  EXPECT_FALSE(context.MakeCurrent());  // nothing created yet
  ASSERT_TRUE(RenderFrame(context, target, r));
  // EndFrame has already unbound the context, so the binding seen below comes from MakeCurrent
  // alone.
  EXPECT_EQ(gl::wglGetCurrentDC(), nullptr);
  EXPECT_TRUE(context.MakeCurrent());
  EXPECT_NE(gl::wglGetCurrentDC(), nullptr);
  context.Release();
  EXPECT_EQ(gl::wglGetCurrentDC(), nullptr);
}

TEST(GlDeviceContext, BitmapFileIsAWindows3BitmapWithPaddedRows) {
  const std::string folder = TempFolder();
  ASSERT_FALSE(folder.empty());
  const struct {
    int width, height;
    std::uintmax_t size;
  } cases[] = {{400, 300, 54 + 1200 * 300}, {101, 7, 54 + 304 * 7}};
  for (const auto& c : cases) {
    Target target(c.width, c.height, 96);
    CqzGLDIBDeviceContext context;
    Rect r{0, 0, c.width, c.height};
    ASSERT_TRUE(RenderFrame(context, target, r));
    const std::string path = folder + "/frame" + std::to_string(c.width) + ".bmp";
    ASSERT_TRUE(context.WriteBitmapFile(path.c_str()));
    EXPECT_EQ(std::filesystem::file_size(path), c.size);
    EXPECT_NE(Output("file -b " + path).find("PC bitmap, Windows 3.x format, " + std::to_string(c.width) +
                                         " x " + std::to_string(c.height) + " x 24"),
              std::string::npos)
        << Output("file -b " + path);
  }
  std::filesystem::remove_all(folder);
}

TEST(GlDeviceContext, JpegIsQuality100WithSubsampledChromaAndCloseToTheBitmap) {
  const std::string folder = TempFolder();
  ASSERT_FALSE(folder.empty());
  // A width of 400 gives rows without padding, 101 gives rows with one pad byte.
  for (int width : {400, 101}) {
    Target target(width, 300, 96);
    CqzGLDIBDeviceContext context;
    Rect r{0, 0, width, 300};
    ASSERT_TRUE(RenderFrame(context, target, r));
    const std::string jpeg = folder + "/frame.jpg", bmp = folder + "/frame.bmp";
    ASSERT_TRUE(context.WriteJpegFile(jpeg.c_str()));
    ASSERT_TRUE(context.WriteBitmapFile(bmp.c_str()));
    if (width == 400) {
      // The factors 2x2,1x1,1x1 mean that both chroma channels are stored at half the width and
      // half the height.
      EXPECT_EQ(Output("identify -format '%w %h %Q %[jpeg:sampling-factor]' " + jpeg), "400 300 100 2x2,1x1,1x1");
      EXPECT_NE(Output("jpeginfo -c " + jpeg).find(" OK"), std::string::npos);
    }
    // Decoded, the picture differs from the bitmap by at most 2 per channel on average (a wrong
    // row pad would shear it).
    ASSERT_EQ(std::system(("djpeg -ppm -outfile " + folder + "/j.ppm " + jpeg).c_str()), 0);
    // Both pictures are brought to PPM, which has no row padding, so equal indexes mean the same
    // pixel and channel.
    ASSERT_EQ(std::system(("convert " + bmp + " " + folder + "/b.ppm").c_str()), 0);
    int jw = 0, jh = 0, bw = 0, bh = 0;
    const auto decoded = ReadPpm(folder + "/j.ppm", jw, jh), original = ReadPpm(folder + "/b.ppm", bw, bh);
    // The sizes must agree before the loop below indexes both vectors with one counter.
    ASSERT_EQ(decoded.size(), original.size());
    ASSERT_EQ(decoded.size(), std::size_t(width) * 300 * 3);
    double difference = 0;
    for (std::size_t i = 0; i < decoded.size(); ++i) difference += std::abs(int(decoded[i]) - int(original[i]));
    EXPECT_LE(difference / double(decoded.size()), 2.0) << width;
  }
  std::filesystem::remove_all(folder);
}

TEST(GlDeviceContext, FilesThatCannotBeWrittenOrAnEmptyBitmapFail) {
  CqzGLDIBDeviceContext empty;
  EXPECT_FALSE(empty.WriteBitmapFile("/nonexistent/x.bmp"));
  const std::string folder = TempFolder();
  // The folder exists here, so the failure comes from having no bitmap and not from the path.
  EXPECT_FALSE(empty.WriteJpegFile((folder + "/x.jpg").c_str()));
  Target target(40, 30, 96);
  CqzGLDIBDeviceContext context;
  Rect r{0, 0, 40, 30};
  ASSERT_TRUE(RenderFrame(context, target, r));
  EXPECT_FALSE(context.WriteBitmapFile((folder + "/missing/x.bmp").c_str()));
  EXPECT_FALSE(context.WriteJpegFile((folder + "/missing/x.jpg").c_str()));
  Rect none{0, 0, 0, 0};
  CqzGLDIBDeviceContext zero;
  // An empty rectangle is refused at the start of the frame, which leaves nothing for the two
  // writers to save.
  EXPECT_FALSE(zero.BeginFrame(target.dc, &none.left, &none.top, &none.right, &none.bottom));
  EXPECT_FALSE(zero.WriteBitmapFile((folder + "/zero.bmp").c_str()));
  EXPECT_FALSE(zero.WriteJpegFile((folder + "/zero.jpg").c_str()));
  std::filesystem::remove_all(folder);
}

}  // namespace
