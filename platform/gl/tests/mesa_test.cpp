// mesa_test.cpp - drawing through the off-screen renderer, also with the toolkit's GUI library
// (and with it another GL library) loaded in the process
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gl/gl.h"
#include "gl/mesa.h"

namespace {

using namespace gl;

// BGRA pixel at (x, y), y counted from the bottom row.
std::uint32_t Pixel(const std::vector<std::uint32_t>& pixels, int width, int x, int y) {
  return pixels[std::size_t(y) * width + x] & 0xFFFFFF;
}

void DrawRedQuadOnBlue() {
  glViewport(0, 0, 40, 30);
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 40, 0, 30, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const GLdouble red[4] = {1, 0, 0, 1};
  glColor4dv(red);
  glBegin(GL_QUADS);
  glVertex2i(10, 10);
  glVertex2i(20, 10);
  glVertex2i(20, 20);
  glVertex2i(10, 20);
  glEnd();
  glFinish();
}

// The 40 x 30 picture of DrawRedQuadOnBlue (empty when no context could be bound).
std::vector<std::uint32_t> Render() {
  auto context = MesaContext::Create();
  if (!context) return {};
  std::vector<std::uint32_t> pixels(40 * 30);
  if (!context->Bind(pixels.data(), 40, 30)) return {};
  DrawRedQuadOnBlue();
  context->Unbind();
  return pixels;
}

TEST(GlMesa, DrawsIntoTheCallersBgraBuffer) {
  const auto pixels = Render();
  ASSERT_FALSE(pixels.empty());
  EXPECT_EQ(Pixel(pixels, 40, 15, 15), 0xFF0000u);  // B G R A bytes: red sits in the third byte
  EXPECT_EQ(Pixel(pixels, 40, 2, 2), 0x0000FFu);
  EXPECT_EQ(Pixel(pixels, 40, 25, 25), 0x0000FFu);
}

TEST(GlMesa, DrawsWhileTheToolkitsGuiLibraryIsLoaded) {
  // The toolkit brings glvnd's GL library with the same gl* names, bound to no context.
  void* gui = dlopen("libQt6Gui.so.6", RTLD_NOW | RTLD_GLOBAL);
  ASSERT_NE(gui, nullptr) << dlerror();
  const auto pixels = Render();
  ASSERT_FALSE(pixels.empty());
  EXPECT_EQ(Pixel(pixels, 40, 15, 15), 0xFF0000u);
}

TEST(GlMesa, RefusesAnEmptyBuffer) {
  auto context = MesaContext::Create();
  ASSERT_NE(context, nullptr);
  std::uint32_t pixel = 0;
  EXPECT_FALSE(context->Bind(nullptr, 1, 1));
  EXPECT_FALSE(context->Bind(&pixel, -4, 1));
}

}  // namespace
