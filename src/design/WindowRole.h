#pragma once

#include <QAccessible>

class QWidget;

namespace pelko::design {

// A window of ours built on a plain widget (the capture window, the tray panel, the share sheet,
// a desktop widget) is announced by assistive tools as what it is, a window or a dialog named by
// its title, rather than as an anonymous piece of another window.
void announceAsWindow(QWidget *window, QAccessible::Role role = QAccessible::Dialog);

} // namespace pelko::design
