// qzGLFont.cpp - building, drawing and measuring the glyph lists; placing labels
#include "qzframework/graphics/qzGLFont.h"

#include <cstring>

#include "gl/gl.h"
#include "gl/wgl.h"
#include "winlite/memdc.h"

namespace NqzTools {

using namespace gl;

CqzGLFontWrapper::~CqzGLFontWrapper() { Release(); }

bool CqzGLFontWrapper::Prepare() {
  if (wglGetCurrentDC() == dc_) return true;
  Release();
  winlite::HDC screen = winlite::GetDC(nullptr);
  dc_ = wglGetCurrentDC();
  if (pixelsPerInch_ == 0) pixelsPerInch_ = winlite::GetDeviceCaps(dc_, winlite::LOGPIXELSY);
  characterHeight_ = -winlite::MulDiv(points_, pixelsPerInch_, 72);
  winlite::HFONT font = winlite::CreateFontA(
      characterHeight_, 0, 0, 0, winlite::FW_THIN, 0, 0, 0, winlite::ANSI_CHARSET,
      winlite::OUT_OUTLINE_PRECIS, winlite::CLIP_TT_ALWAYS, winlite::PROOF_QUALITY, 0, face_);
  winlite::HGDIOBJ previous = winlite::SelectObject(screen, font);
  listBase_ = glGenLists(kEnd - kFirst);
  if (glGetError() == GL_NO_ERROR && listBase_) wglUseFontBitmapsA(screen, kFirst, kEnd - kFirst, listBase_);
  winlite::SelectObject(screen, previous);
  winlite::DeleteObject(font);
  winlite::ReleaseDC(nullptr, screen);
  return true;
}

void CqzGLFontWrapper::SetPixelsPerInch(int pixelsPerInch) {
  if (pixelsPerInch == pixelsPerInch_) return;
  pixelsPerInch_ = pixelsPerInch;
  dc_ = nullptr;
}

bool CqzGLFontWrapper::Release() {
  if (!listBase_) return true;
  glDeleteLists(listBase_, kEnd - kFirst);
  return glGetError() == GL_NO_ERROR;
}

// Characters outside 32..125 have no list: they are left out rather than called through a list
// base that could reach other lists. Without glyph lists (GL handed out no names) nothing is
// called, since lists 0..93 may belong to other code.
void CqzGLFontWrapper::CallLists(const std::string& text) {
  if (!listBase_) return;
  std::string drawable;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= kFirst && static_cast<unsigned char>(c) < kEnd) drawable += c;
  glCallLists(GLsizei(drawable.size()), GL_UNSIGNED_BYTE, drawable.data());
}

void CqzGLFontWrapper::DrawString(const std::string& text) {
  try {
    Prepare();
    glPushAttrib(GL_LIST_BIT);
    glListBase(listBase_ - kFirst);
    CallLists(text);
    glPopAttrib();
  } catch (...) {
  }
}

void CqzGLFontWrapper::DrawString(const std::string& text, double x, double y, double z) {
  try {
    Prepare();
    glPushAttrib(GL_LIST_BIT);
    glRasterPos4d(x, y, z, 1);
    glListBase(listBase_ - kFirst);
    CallLists(text);
    glPopAttrib();
  } catch (...) {
  }
}

void CqzGLFontWrapper::DrawString(const std::string& text, const CqzGLVertex4d& at) {
  DrawString(text, at.x(), at.y(), at.z());
}

CqzGLVertex4d CqzGLFontWrapper::TextExtent(const std::string& text) {
  CqzGLVertex4d result(0, 0, 0, 1);
  try {
    Prepare();
    glPushAttrib(GL_ALL_ATTRIB_GROUPS);
    glColorMask(0, 0, 0, 0);
    glDepthMask(0);
    glStencilMask(0);
    glListBase(listBase_ - kFirst);
    GLint viewport[4] = {0, 0, 0, 0};
    GLdouble model[16] = {}, projection[16] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    double s[3] = {0, 0, 0}, e[3] = {0, 0, 0};
    if (gluUnProject(viewport[0] + viewport[2] / 2.0, viewport[1] + viewport[3] / 2.0, 0, model,
                     projection, viewport, &s[0], &s[1], &s[2])) {
      glRasterPos4d(s[0], s[1], s[2], 1);
      CallLists(text);
      GLdouble raster[4] = {0, 0, 0, 0};
      glGetDoublev(GL_CURRENT_RASTER_POSITION, raster);
      raster[1] -= characterHeight_;  // one line up: the height is stored negative
      winlite::POINT origin;
      winlite::GetDCOrgEx(wglGetCurrentDC(), &origin);
      raster[0] += origin.x;
      raster[1] += origin.y;
      if (gluUnProject(raster[0], raster[1], raster[2], model, projection, viewport, &e[0], &e[1], &e[2]))
        result = CqzGLVertex4d(e[0] - s[0], e[1] - s[1], e[2] - s[2], 1);
    }
    glPopAttrib();
  } catch (...) {
  }
  return result;
}

CqzGLVertex4d CqzGLLabel::Origin(const std::string& text, CqzGLVertex4d& extent) {
  extent = font_->TextExtent(text);
  double dx = extent.x() * horizontal;
  if (characterUnits && !text.empty()) dx /= double(text.size());
  const CqzGLVertex4d& at = position.Get();
  return CqzGLVertex4d(at.x() - dx, at.y() - extent.y() * vertical, at.z() - extent.z(), at.w());
}

bool CqzGLLabel::OnDraw() {
  if (!font_) return false;
  const std::string text = GetText();
  if (horizontal != 0 || vertical != 0) {
    CqzGLVertex4d extent;
    font_->DrawString(text, Origin(text, extent));
  } else {
    font_->DrawString(text, position.Get());
  }
  return true;
}

bool CqzGLLabel::GetBox(CqzGLVertex4d& lowerLeft, CqzGLVertex4d& upperRight) {
  if (!font_) return false;
  const std::string& text = static_cast<const CqzGLLabel&>(*this).GetText();
  CqzGLVertex4d extent;
  lowerLeft = Origin(text, extent);
  upperRight = lowerLeft;
  upperRight.x() += extent.x();
  upperRight.y() += extent.y();
  upperRight.z() += extent.z();
  return true;
}

}  // namespace NqzTools
