// types.h - the scalar types and the constants of the GL calls the project makes, its own
// spelling of the values every GL implementation shares.
#pragma once

using GLenum = unsigned int;
using GLbitfield = unsigned int;
using GLuint = unsigned int;
using GLint = int;
using GLsizei = int;
using GLushort = unsigned short;
using GLubyte = unsigned char;
using GLboolean = unsigned char;
using GLfloat = float;
using GLdouble = double;

namespace gl {

// GL fixes these numbers and the renderer library takes them unchanged, so a mistyped value still
// compiles and selects another primitive or state.
constexpr GLenum GL_POINTS = 0x0000;
constexpr GLenum GL_LINES = 0x0001;
constexpr GLenum GL_LINE_LOOP = 0x0002;
constexpr GLenum GL_LINE_STRIP = 0x0003;
constexpr GLenum GL_TRIANGLES = 0x0004;
constexpr GLenum GL_TRIANGLE_STRIP = 0x0005;
constexpr GLenum GL_QUADS = 0x0007;

constexpr GLenum GL_MODELVIEW = 0x1700;
constexpr GLenum GL_PROJECTION = 0x1701;
// Names for queries, not for glMatrixMode: GL_MODELVIEW selects a matrix stack, while
// GL_MODELVIEW_MATRIX asks for the top of it. A matrix query writes 16 values and GL_VIEWPORT
// writes four, so the receiving array must have room for them.
constexpr GLenum GL_MODELVIEW_MATRIX = 0x0BA6;
constexpr GLenum GL_PROJECTION_MATRIX = 0x0BA7;
constexpr GLenum GL_VIEWPORT = 0x0BA2;
constexpr GLenum GL_CURRENT_COLOR = 0x0B00;
constexpr GLenum GL_COLOR_CLEAR_VALUE = 0x0C22;
constexpr GLenum GL_CURRENT_RASTER_POSITION = 0x0B07;
constexpr GLenum GL_UNPACK_ALIGNMENT = 0x0CF5;
constexpr GLenum GL_COMPILE = 0x1300;
constexpr GLbitfield GL_LIST_BIT = 0x00020000;
// Bits 0 to 19 set, which takes in GL_LIST_BIT (bit 17) and GL_SCISSOR_BIT (bit 19).
constexpr GLbitfield GL_ALL_ATTRIB_GROUPS = 0x000FFFFF;

constexpr GLenum GL_RENDER = 0x1C00;
constexpr GLenum GL_SELECT = 0x1C02;

constexpr GLenum GL_SCISSOR_TEST = 0x0C11;
constexpr GLenum GL_LINE_STIPPLE = 0x0B24;
constexpr GLenum GL_DEPTH_TEST = 0x0B71;

constexpr GLbitfield GL_COLOR_BUFFER_BIT = 0x00004000;
constexpr GLbitfield GL_DEPTH_BUFFER_BIT = 0x00000100;
constexpr GLbitfield GL_SCISSOR_BIT = 0x00080000;

constexpr GLenum GL_NO_ERROR = 0;
constexpr GLenum GL_UNSIGNED_BYTE = 0x1401;
constexpr GLenum GL_BGRA = 0x80E1;

}  // namespace gl
