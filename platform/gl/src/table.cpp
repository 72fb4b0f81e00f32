// table.cpp - the table of entry points in force on each thread, and the one that does nothing
#include "gl/gl.h"

namespace gl {

namespace {

template <class R, class... A>
R Nothing(A...) {
  return R();
}

template <class R, class... A>
constexpr auto NothingFor(R (*)(A...)) {
  return &Nothing<R, A...>;
}

const Table kNothing = {
#define VGL_NOTHING(ret, name, params, args) NothingFor(static_cast<ret(*) params>(nullptr)),
    VGL_ENTRY_POINTS(VGL_NOTHING)
#undef VGL_NOTHING
};

// GL state is per thread, like the current context it stands for.
thread_local const Table* inForce = nullptr;

}  // namespace

const Table& Current() { return inForce ? *inForce : kNothing; }

const Table* Install(const Table* table) {
  const Table* previous = inForce;
  inForce = table;
  return previous;
}

}  // namespace gl
