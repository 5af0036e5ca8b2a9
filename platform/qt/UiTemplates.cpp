// Dialog templates loaded with Qt UI Tools; the editor's own controls and the icon ids are the
// only things added to what the loader builds.
#include "platform/qt/UiTemplates.h"

#include "platform/qt/DrawArea.h"
#include "platform/qt/DrawButton.h"
#include "platform/qt/IconSet.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QUiLoader>
#include <QXmlStreamReader>

// The templates are compiled into the static Qt library; register them before the first lookup.
static void RegisterTemplateResources() {
    Q_INIT_RESOURCE(velmar);
}

namespace velmar::platform {

namespace {

constexpr const char* kTemplateIdProperty = "templateId";
constexpr const char* kIconIdProperty = "iconId";

class TemplateLoader : public QUiLoader {
public:
    TemplateLoader() {
        // The templates hold the German texts themselves.
        setTranslationEnabled(false);
    }

    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override {
        QWidget* w = nullptr;
        if (className == QLatin1String("DrawArea"))
            w = new DrawArea(parent);
        else if (className == QLatin1String("DrawButton"))
            w = new DrawButton(parent);
        else
            return QUiLoader::createWidget(className, parent, name);
        w->setObjectName(name);
        return w;
    }
};

// A control with an "iconId" shows that program icon: a label as its picture, a button beside
// its text.
void ApplyIcons(QWidget& root) {
    const auto children = root.findChildren<QWidget*>();
    for (QWidget* w : children) {
        const QVariant id = w->property(kIconIdProperty);
        if (!id.isValid())
            continue;
        const QIcon icon = ProgramIcon(id.toInt());
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setPixmap(icon.pixmap(32, 32));
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setIcon(icon);
    }
}

QWidget* Load(QIODevice& device, QWidget* parent) {
    TemplateLoader loader;
    QWidget* root = loader.load(&device, parent);
    if (root)
        ApplyIcons(*root);
    return root;
}

// The templateId a template file gives its root widget, or -1.
int TemplateIdOf(QIODevice& file) {
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("property") &&
            xml.attributes().value("name") == QLatin1String(kTemplateIdProperty)) {
            return xml.readNextStartElement() ? xml.readElementText().toInt() : -1;
        }
        if (xml.name() != QLatin1String("ui") && xml.name() != QLatin1String("widget"))
            xml.skipCurrentElement();
    }
    return -1;
}

// Template id → resource path, from the templateId of each file in :/dialogs.
const QHash<int, QString>& TemplatePaths() {
    static const QHash<int, QString> paths = [] {
        RegisterTemplateResources();
        QHash<int, QString> found;
        const QDir folder(":/dialogs");
        for (const QString& name : folder.entryList({"*.ui"}, QDir::Files)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            if (const int id = TemplateIdOf(file); id >= 0)
                found.insert(id, file.fileName());
        }
        return found;
    }();
    return paths;
}

} // namespace

QWidget* CreateFromTemplateText(const QByteArray& text, QWidget* parent) {
    QBuffer buffer;
    buffer.setData(text);
    if (!buffer.open(QIODevice::ReadOnly))
        return nullptr;
    return Load(buffer, parent);
}

QWidget* CreateFromTemplate(int templateId, QWidget* parent) {
    const QString path = TemplatePaths().value(templateId);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    QWidget* w = Load(file, parent);
    if (w)
        w->setProperty(kTemplateIdProperty, templateId);
    return w;
}

} // namespace velmar::platform
