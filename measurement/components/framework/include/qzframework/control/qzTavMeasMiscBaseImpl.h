// qzTavMeasMiscBaseImpl.h - the support object of the control's members that belong to no
// measurement activity: last error, redrawing, colours, property pages and their title, silent
// mode, module handles and HTML help with the resolution of the help file
#pragma once

#include <functional>
#include <string>

#include "com/variant.h"
#include "qzframework/qzTavMeasureBase.h"
#include "qzframework/qzTavMeasurementBaseSupport.h"
#include "winlite/types.h"

class CqzMeasComponentApp;
class CqzMeasModelBase;

// The help file comes from the control's registry settings ("Help File", "Help Context"), else
// from VYRKESSBASEDIR and VYRKESSHELPDIR (built again on every help call until the container
// hands a path in), else from the path the container gives with the request.
class CqzTavMeasMiscBaseImpl : public IqzTavMeasurementBaseSupportImpl {
 public:
  CqzTavMeasMiscBaseImpl();
  ~CqzTavMeasMiscBaseImpl() override;

  // The component's model (its silent flag, colours, logger, help id) and application object;
  // neither owned. Without a model its members answer E_UNEXPECTED (help is then not traced);
  // without an application the help file comes from the caller.
  void SetMeasModel(CqzMeasModelBase* model) { measModel_ = model; }
  void SetApplication(CqzMeasComponentApp* application) { application_ = application; }
  // The control's window side shows its property pages in the rectangle.
  void SetPropertyPageShower(std::function<HRESULT(const winlite::RECT&)> show) { showPages_ = std::move(show); }
  void SetInstances(HINSTANCE module, HINSTANCE resources) {
    module_ = module;
    resources_ = resources;
  }

  virtual HRESULT GetLastMeasError(LONG* error, BSTR* description);
  virtual HRESULT get_RedrawingEnabled(VARIANT_BOOL* enabled);
  virtual HRESULT put_RedrawingEnabled(VARIANT_BOOL enabled);
  // The full user type name registered for the control's class.
  virtual HRESULT GetUserType(std::string& userType);
  virtual HRESULT ShowProperties();
  virtual HRESULT get_PropertiesTitle(BSTR* title);
  virtual HRESULT put_PropertiesTitle(BSTR title);
  virtual HRESULT get_SilentMode(VARIANT_BOOL* silent);
  virtual HRESULT put_SilentMode(VARIANT_BOOL silent);
  virtual HRESULT get_BackColor(OLE_COLOR* colour);
  virtual HRESULT put_BackColor(OLE_COLOR colour);
  virtual HRESULT get_ForeColor(OLE_COLOR* colour);
  virtual HRESULT put_ForeColor(OLE_COLOR colour);
  virtual HRESULT GetModuleInstance(HINSTANCE* instance);
  virtual HRESULT GetResourceInstance(HINSTANCE* instance);
  // The window handle is not used; E_FAIL with the model's last error when no help opens.
  virtual HRESULT MeasureWinHelp(LONG window, BSTR helpPath, LONG command, LONG data);
  virtual HRESULT get_DefaultHelpId(LONG* id);
  virtual HRESULT get_MeasHelpPath(BSTR* path);
  virtual HRESULT put_MeasHelpPath(BSTR path);

  void ResolveHelpFile();
  // The help file, ">" and the help context: what HTML help is asked for.
  std::string HtmlHelpTarget() const { return helpFile_ + ">" + helpContext_; }
  const std::string& GetPropertiesTitle() const { return title_; }

 private:
  HRESULT PutColour(DISPID dispid, OLE_COLOR colour, bool back);

  VARIANT_BOOL redrawing_ = VARIANT_TRUE;
  bool helpResolved_ = false;
  std::string title_;
  std::string helpFile_;
  std::string helpContext_;
  CqzMeasModelBase* measModel_ = nullptr;
  CqzMeasComponentApp* application_ = nullptr;
  std::function<HRESULT(const winlite::RECT&)> showPages_;
  HINSTANCE module_ = nullptr;
  HINSTANCE resources_ = nullptr;
};
