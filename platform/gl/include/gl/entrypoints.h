// entrypoints.h - the one list of the GL entry points the project calls: return type, name
// without its "gl" prefix, parameters and the argument names that pass them on.
#pragma once

#include "gl/types.h"

#define VGL_ENTRY_POINTS(X)                                                                        \
  X(void, Begin, (GLenum mode), (mode))                                                            \
  X(void, End, (), ())                                                                             \
  X(void, Vertex2i, (GLint x, GLint y), (x, y))                                                    \
  X(void, Vertex2d, (GLdouble x, GLdouble y), (x, y))                                              \
  X(void, Vertex2dv, (const GLdouble* v), (v))                                                     \
  X(void, Vertex3dv, (const GLdouble* v), (v))                                                     \
  X(void, Vertex4dv, (const GLdouble* v), (v))                                                     \
  X(void, Color4dv, (const GLdouble* v), (v))                                                      \
  X(void, ClearColor, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a))                  \
  X(void, ClearDepth, (GLdouble depth), (depth))                                                   \
  X(void, Clear, (GLbitfield mask), (mask))                                                        \
  X(void, MatrixMode, (GLenum mode), (mode))                                                       \
  X(void, PushMatrix, (), ())                                                                      \
  X(void, PopMatrix, (), ())                                                                       \
  X(void, LoadIdentity, (), ())                                                                    \
  X(void, MultMatrixd, (const GLdouble* m), (m))                                                   \
  X(void, Scaled, (GLdouble x, GLdouble y, GLdouble z), (x, y, z))                                 \
  X(void, Translated, (GLdouble x, GLdouble y, GLdouble z), (x, y, z))                             \
  X(void, Rotated, (GLdouble angle, GLdouble x, GLdouble y, GLdouble z), (angle, x, y, z))         \
  X(void, Ortho, (GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f),         \
    (l, r, b, t, n, f))                                                                            \
  X(void, GetIntegerv, (GLenum name, GLint* out), (name, out))                                     \
  X(void, GetDoublev, (GLenum name, GLdouble* out), (name, out))                                   \
  X(void, PointSize, (GLfloat size), (size))                                                       \
  X(void, LineWidth, (GLfloat width), (width))                                                     \
  X(void, LineStipple, (GLint factor, GLushort pattern), (factor, pattern))                        \
  X(void, SelectBuffer, (GLsizei size, GLuint* buffer), (size, buffer))                            \
  X(GLint, RenderMode, (GLenum mode), (mode))                                                      \
  X(void, InitNames, (), ())                                                                       \
  X(void, PushName, (GLuint name), (name))                                                         \
  X(void, PopName, (), ())                                                                         \
  X(void, Viewport, (GLint x, GLint y, GLsizei w, GLsizei h), (x, y, w, h))                        \
  X(void, Scissor, (GLint x, GLint y, GLsizei w, GLsizei h), (x, y, w, h))                         \
  X(void, PushAttrib, (GLbitfield mask), (mask))                                                   \
  X(void, PopAttrib, (), ())                                                                       \
  X(void, Enable, (GLenum cap), (cap))                                                             \
  X(void, Disable, (GLenum cap), (cap))                                                            \
  X(void, Flush, (), ())                                                                           \
  X(void, Finish, (), ())                                                                          \
  X(GLenum, GetError, (), ())                                                                      \
  X(GLuint, GenLists, (GLsizei range), (range))                                                    \
  X(void, DeleteLists, (GLuint list, GLsizei range), (list, range))                                \
  X(void, NewList, (GLuint list, GLenum mode), (list, mode))                                       \
  X(void, EndList, (), ())                                                                         \
  X(void, ListBase, (GLuint base), (base))                                                         \
  X(void, CallLists, (GLsizei n, GLenum type, const void* lists), (n, type, lists))                \
  X(void, Bitmap, (GLsizei w, GLsizei h, GLfloat xorig, GLfloat yorig, GLfloat xmove,              \
                   GLfloat ymove, const GLubyte* bitmap), (w, h, xorig, yorig, xmove, ymove, bitmap)) \
  X(void, PixelStorei, (GLenum name, GLint value), (name, value))                                  \
  X(void, RasterPos4d, (GLdouble x, GLdouble y, GLdouble z, GLdouble w), (x, y, z, w))             \
  X(void, ColorMask, (GLboolean r, GLboolean g, GLboolean b, GLboolean a), (r, g, b, a))           \
  X(void, DepthMask, (GLboolean flag), (flag))                                                     \
  X(void, StencilMask, (GLuint mask), (mask))                                                                      \
  X(void, ReadPixels, (GLint x, GLint y, GLsizei w, GLsizei h, GLenum format, GLenum type,         \
                       void* pixels), (x, y, w, h, format, type, pixels))
