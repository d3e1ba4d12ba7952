/*
 * Makes each page a child widget of the view it reads from.
 */
#include "document/page.h"

#include "document/vivadexview.h"

CPage::CPage(CVivadexView& vue) : QWidget(&vue), vue_(vue) {}
