// gl.h - the GL calls of the project: inline wrappers named like the GL functions, inside the
// namespace gl, that call through the table of entry points in force. No global gl* symbol is
// declared or linked, so another GL library in the process (glvnd's, pulled in by the toolkit)
// cannot capture the calls.
#pragma once

#include "gl/entrypoints.h"
#include "gl/types.h"

namespace gl {

// One function pointer per entry point.
struct Table {
#define VGL_FIELD(ret, name, params, args) ret(*name) params;
  VGL_ENTRY_POINTS(VGL_FIELD)
#undef VGL_FIELD
};

// The table calls go through: the bound off-screen context's, a test's recording table, or one
// that does nothing while neither is in force.
const Table& Current();
// Puts a table in force (null: the one that does nothing); returns the one it replaces.
const Table* Install(const Table* table);

#define VGL_WRAPPER(ret, name, params, args) \
  inline ret gl##name params { return Current().name args; }
VGL_ENTRY_POINTS(VGL_WRAPPER)
#undef VGL_WRAPPER

// The two GLU calls of the project, over the calls above (no GLU library).
void gluPickMatrix(GLdouble x, GLdouble y, GLdouble width, GLdouble height, const GLint viewport[4]);
// Window point to object coordinates; false when the combined matrix cannot be inverted.
bool gluUnProject(GLdouble winX, GLdouble winY, GLdouble winZ, const GLdouble model[16],
                  const GLdouble projection[16], const GLint viewport[4], GLdouble* objX,
                  GLdouble* objY, GLdouble* objZ);

}  // namespace gl
