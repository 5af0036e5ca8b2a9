// Dialog templates: the Qt Designer files in resources/dialogs, compiled into the program.
// The root widget's property "templateId" names the template; controls carry "controlId".
#pragma once

#include <QWidget>

namespace velmar::platform {

// Builds the template with that id as a child of parent (a QDialog root becomes a dialog owned
// by parent); null when there is no such template.
QWidget* CreateFromTemplate(int templateId, QWidget* parent);

} // namespace velmar::platform
