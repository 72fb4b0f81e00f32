// mesa.h - an off-screen GL context: Mesa's software renderer drawing into a BGRA buffer of the
// caller, loaded at run time with its symbols kept local to it.
#pragma once

#include <memory>

namespace gl {

struct Table;

// A BGRA context with a 16-bit depth buffer. Bind makes it current on the calling thread over a
// buffer of width x height 4-byte pixels, bottom row first; while bound every gl call of this
// thread goes to it.
//   auto context = gl::MesaContext::Create();
//   if (context && context->Bind(pixels, 400, 300)) { glClear(...); glFinish(); context->Unbind(); }
class MesaContext {
public:
  // Null when the renderer library is missing or refuses the context.
  static std::unique_ptr<MesaContext> Create();
  ~MesaContext();
  MesaContext(const MesaContext&) = delete;
  MesaContext& operator=(const MesaContext&) = delete;

  bool Bind(void* pixels, int width, int height);
  void Unbind();
  // The renderer's entry points (null when it could not be loaded), for tables that add to them.
  static const Table* Entries();

private:
  explicit MesaContext(void* context) : context_(context) {}
  void* context_;
};

}  // namespace gl
