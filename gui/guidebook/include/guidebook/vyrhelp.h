// vyrhelp.h - the GUI's help: the table "ResToUrlTable38605" of module "vyrhelp" with the help
// directory as base, targets shown by a help viewer, and the about box
#pragma once
#include <memory>
#include <string>

#include "guidebook/ndurlhelp.h"

class NDWin;

// Shows one context of a help file; 0 when it cannot.
class HelpViewer {
public:
  virtual ~HelpViewer() = default;
  virtual int ShowContext(const std::string& file, unsigned long context) = 0;
};

// The help "file" is a folder of pages with a context map "context.map" (lines "number page");
// the page opens in the kit window "vyrhelp"."HelpView".
class PageHelpViewer : public HelpViewer {
public:
  ~PageHelpViewer() override;
  int ShowContext(const std::string& file, unsigned long context) override;
  NDWin* GetWindow() const { return mWin.get(); }

private:
  std::unique_ptr<NDWin> mWin;
};

class VyrHelp : public NDUrlHelp {
public:
  VyrHelp();
  ~VyrHelp() override;
  // Splits the target at its last "#" into file and context and shows it; nothing without "#".
  // The first failure switches help off for the rest of the process.
  void NfyHelpOn(const NDVStr& target) override;
  // Runs the about box and shows nothing further.
  int NfyHelpAbout(NDVStr& target) override;
  // Replaces the viewer (tests watch the calls through one of their own).
  static void SetViewer(std::unique_ptr<HelpViewer> viewer);
  static bool IsHelpOff();

protected:
  void OpenEditor() override;
};
