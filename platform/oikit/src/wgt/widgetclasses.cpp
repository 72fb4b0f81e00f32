// widgetclasses.cpp - registers the kit's widget classes so that resource files can name them
#include "../kitstate.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndlbox.h"
#include "oikit/ndmdi.h"
#include "oikit/ndmnubar.h"
#include "oikit/ndnbook.h"
#include "oikit/ndsarea.h"
#include "oikit/ndspanl.h"
#include "oikit/ndscroll.h"
#include "oikit/ndtbar.h"
#include "oikit/ndtview.h"
#include "oikit/ndwebw.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"

void oikit_detail::RegisterWidgetClasses() {
  NDWin::Class();
  NDTArea::Class();
  NDIArea::Class();
  NDPBut::Class();
  NDCBut::Class();
  NDRBut::Class();
  NDSTEd::Class();
  NDMLTEd::Class();
  NDCBox::Class();
  NDLBox::Class();
  NDTView::Class();
  NDNBook::Class();
  NDTBut::Class();
  NDTBarArea::Class();
  NDMnuBar::Class();
  NDMDIArea::Class();
  NDSb::Class();
  NDSlidr::Class();
  NDSArea::Class();
  NDSPanl::Class();
  NDWebW::Class();
}
