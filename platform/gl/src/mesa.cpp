// mesa.cpp - the off-screen renderer, loaded with dlopen and boundMesa through its own lookup call
#include "gl/mesa.h"

#include <dlfcn.h>

#include "gl/gl.h"

namespace gl {

namespace {

constexpr GLenum kOsmesaBgra = 0x1;

using CreateContextExt = void* (*)(GLenum format, GLint depth, GLint stencil, GLint accum, void* share);
using DestroyContext = void (*)(void* context);
using MakeCurrent = GLboolean (*)(void* context, void* buffer, GLenum type, GLsizei w, GLsizei h);
using GetProcAddress = void* (*)(const char* name);

// The library's own calls and the GL entry points fetched through it; complete only when every
// one was found.
struct Library {
  CreateContextExt createContext = nullptr;
  DestroyContext destroyContext = nullptr;
  MakeCurrent makeCurrent = nullptr;
  Table table{};
  bool complete = false;
};

template <class F>
bool Fetch(F& target, void* address) {
  target = reinterpret_cast<F>(address);
  return address != nullptr;
}

Library Load() {
  Library library;
  void* handle = dlopen("libOSMesa.so.8", RTLD_NOW | RTLD_LOCAL);
  if (!handle) handle = dlopen("libOSMesa.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!handle) return library;
  GetProcAddress lookup = nullptr;
  bool found = Fetch(lookup, dlsym(handle, "OSMesaGetProcAddress")) &&
               Fetch(library.createContext, dlsym(handle, "OSMesaCreateContextExt")) &&
               Fetch(library.destroyContext, dlsym(handle, "OSMesaDestroyContext")) &&
               Fetch(library.makeCurrent, dlsym(handle, "OSMesaMakeCurrent"));
  if (!found) return library;
#define VGL_FETCH(ret, name, params, args) found = Fetch(library.table.name, lookup("gl" #name)) && found;
  VGL_ENTRY_POINTS(VGL_FETCH)
#undef VGL_FETCH
  library.complete = found;
  return library;
}

// The context boundMesa on this thread, if any.
thread_local const MesaContext* boundMesa = nullptr;

// Loaded once per process and kept: the contexts of every thread use it.
const Library& TheLibrary() {
  static const Library library = Load();
  return library;
}

}  // namespace

std::unique_ptr<MesaContext> MesaContext::Create() {
  const Library& library = TheLibrary();
  if (!library.complete) return nullptr;
  void* context = library.createContext(kOsmesaBgra, 16, 0, 0, nullptr);
  if (!context) return nullptr;
  return std::unique_ptr<MesaContext>(new MesaContext(context));
}

MesaContext::~MesaContext() {
  if (boundMesa == this) Unbind();
  TheLibrary().destroyContext(context_);
}

bool MesaContext::Bind(void* pixels, int width, int height) {
  const Library& library = TheLibrary();
  if (!pixels || width <= 0 || height <= 0) return false;
  if (!library.makeCurrent(context_, pixels, GL_UNSIGNED_BYTE, width, height)) return false;
  Install(&library.table);
  boundMesa = this;
  return true;
}

const Table* MesaContext::Entries() {
  return TheLibrary().complete ? &TheLibrary().table : nullptr;
}

void MesaContext::Unbind() {
  if (boundMesa != this) return;
  boundMesa = nullptr;
  Install(nullptr);
  TheLibrary().makeCurrent(nullptr, nullptr, 0, 0, 0);
}

}  // namespace gl
