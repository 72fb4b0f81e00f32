// webpage.cpp - the control's results as an HTML page: title, the graph's picture beside the
// page as a JPEG file, and the grid's table
#include <fstream>
#include <string>

#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/grid/qzGridCopy.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "qzframework/persist/qzControlPersist.h"

namespace {

// The path without its extension: the text before the last "." of the file's name.
std::string PageBaseName(const std::string& path) {
  const std::size_t name = path.find_last_of("/\\");
  const std::size_t dot = path.rfind('.');
  return dot == std::string::npos || (name != std::string::npos && dot < name) ? path : path.substr(0, dot);
}

std::string PictureFileName(const std::string& path) {
  const std::size_t name = path.find_last_of("/\\");
  return name == std::string::npos ? path : path.substr(name + 1);
}

}  // namespace

namespace NqzControlPersist {

std::string EscapeHtml(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

HRESULT SaveWebPage(IqzPersistedControl& control, const std::string& path) {
  try {
    const std::string title = control.GetPropertiesTitle() + " [" + control.GetUserTypeName() + "] ";
    std::string page = "<html>\r\n<head><title>\r\n" + EscapeHtml(title) + "\r\n</title></head>\r\n<body>\r\n";
    CqzGLDrawWindow* graph = control.GetGraphWnd();
    if (graph && control.IsGraphDrawing()) {
      const std::string picture = PageBaseName(path) + ".jpg";
      if (!graph->SaveJpeg(picture.c_str())) return E_FAIL;
      page += "<img src=\"" + EscapeHtml(PictureFileName(picture)) + "\">\r\n";
    }
    if (CqzGridWndBase* grid = control.GetGridWnd()) NqzGridCopy::AppendHtmlTable(page, grid->Output());
    page += "</body>\r\n</html>";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file || !file.write(page.data(), std::streamsize(page.size())) || !file.flush()) return E_FAIL;
    return S_OK;
  } catch (HRESULT hr) {
    return hr;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace NqzControlPersist
