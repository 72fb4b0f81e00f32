// offscreenframe.h - an off-screen GL frame for the graph benchmarks: a renderer context bound to
// its own pixels, the viewport over them and an orthographic projection of the data ranges
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gl/gl.h"
#include "gl/mesa.h"

struct OffscreenFrame {
  OffscreenFrame(int width, int height) : pixels(std::size_t(width) * std::size_t(height)) {
    context = gl::MesaContext::Create();
    if (!context || !context->Bind(pixels.data(), width, height)) {
      context.reset();
      return;
    }
    gl::glViewport(0, 0, width, height);
  }
  ~OffscreenFrame() {
    if (context) context->Unbind();
  }
  // False when no renderer could be had.
  bool Ready() const { return context != nullptr; }
  // Data from left to right and bottom to top fill the frame.
  void Project(double left, double right, double bottom, double top) {
    gl::glMatrixMode(gl::GL_PROJECTION);
    gl::glLoadIdentity();
    gl::glOrtho(left, right, bottom, top, -1, 1);
    gl::glMatrixMode(gl::GL_MODELVIEW);
  }

  std::vector<std::uint32_t> pixels;
  std::unique_ptr<gl::MesaContext> context;
};
