// Dialog templates: the Qt Designer files in resources/dialogs, loaded into widgets at run time.
// The root widget's property "templateId" names the template; controls carry "controlId".
#pragma once

#include <QString>
#include <QWidget>

namespace velmar::platform {

// Builds the template with that id as a child of parent (a QDialog root becomes a dialog owned
// by parent); null when there is no such template.
QWidget* CreateFromTemplate(int templateId, QWidget* parent);

// Builds the widgets of one template text; null when the text is not a usable template.
QWidget* CreateFromTemplateText(const QByteArray& text, QWidget* parent);

} // namespace velmar::platform
