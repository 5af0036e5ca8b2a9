// Dialog templates compiled from their Designer files by uic; the editor adds the icons.
#include "qt/UiTemplates.h"

#include "qt/IconSet.h"

#include <QAbstractButton>
#include <QLabel>

#include "ui_CircleDialog.h"
#include "ui_CoordinatesPage.h"
#include "ui_CylinderDialog.h"
#include "ui_FontPage.h"
#include "ui_InfoDialog.h"
#include "ui_IsoCircleDialog.h"
#include "ui_MoveDialog.h"
#include "ui_NamePage.h"
#include "ui_Palette.h"
#include "ui_PdfPageDialog.h"
#include "ui_PictureDialog.h"
#include "ui_PlaneRotationDialog.h"
#include "ui_PolygonDialog.h"
#include "ui_PrintDialog.h"
#include "ui_PropertiesPanel.h"
#include "ui_RotateDialog.h"
#include "ui_SettingsDialog.h"
#include "ui_ShearDialog.h"
#include "ui_SineDialog.h"
#include "ui_SpiralDialog.h"
#include "ui_StatusBar.h"
#include "ui_StretchDialog.h"
#include "ui_StylePage.h"
#include "ui_TextPage.h"

namespace velmar::platform {

namespace {

// Builds the root widget of the class setupUi takes and the form's controls on it.
template <class Form, class Root> QWidget* BuildRoot(void (Form::*)(Root*), QWidget* parent) {
    auto* root = new Root(parent);
    Form form;
    form.setupUi(root);
    return root;
}

template <class Form> QWidget* Build(QWidget* parent) {
    return BuildRoot(&Form::setupUi, parent);
}

struct Template {
    int id; // the templateId the file gives its root
    QWidget* (*build)(QWidget* parent);
};

constexpr Template kTemplates[] = {
    {103, Build<Ui::InfoDialog>},
    {129, Build<Ui::Palette>},
    {131, Build<Ui::StatusBar>},
    {145, Build<Ui::StylePage>},
    {146, Build<Ui::PropertiesPanel>},
    {147, Build<Ui::CoordinatesPage>},
    {148, Build<Ui::FontPage>},
    {149, Build<Ui::TextPage>},
    {150, Build<Ui::NamePage>},
    {151, Build<Ui::SettingsDialog>},
    {152, Build<Ui::PrintDialog>},
    {160, Build<Ui::RotateDialog>},
    {161, Build<Ui::StretchDialog>},
    {162, Build<Ui::ShearDialog>},
    {163, Build<Ui::PolygonDialog>},
    {164, Build<Ui::MoveDialog>},
    {165, Build<Ui::CylinderDialog>},
    {166, Build<Ui::CircleDialog>},
    {167, Build<Ui::SineDialog>},
    {168, Build<Ui::SpiralDialog>},
    {169, Build<Ui::PlaneRotationDialog>},
    {170, Build<Ui::IsoCircleDialog>},
    {190, Build<Ui::PdfPageDialog>},
    {191, Build<Ui::PictureDialog>},
};

// A control with an "iconId" shows that program icon: a label as its picture, a button beside
// its text.
void ApplyIcons(QWidget& root) {
    const auto children = root.findChildren<QWidget*>();
    for (QWidget* w : children) {
        const QVariant id = w->property("iconId");
        if (!id.isValid())
            continue;
        const QIcon icon = ProgramIcon(id.toInt());
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setPixmap(icon.pixmap(32, 32));
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setIcon(icon);
    }
}

} // namespace

QWidget* CreateFromTemplate(int templateId, QWidget* parent) {
    for (const Template& entry : kTemplates) {
        if (entry.id != templateId)
            continue;
        QWidget* root = entry.build(parent);
        ApplyIcons(*root);
        return root;
    }
    return nullptr;
}

} // namespace velmar::platform
