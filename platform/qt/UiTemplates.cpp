// A small reader of Qt Designer files: absolute geometry, texts, check states and the two id
// properties; enough for templates laid out like classic dialog resources.
#include "platform/qt/UiTemplates.h"

#include "platform/qt/DrawArea.h"
#include "platform/qt/DrawButton.h"
#include "platform/qt/IconSet.h"
#include "platform/qt/QtDialogControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QXmlStreamReader>

// The templates are compiled into the static Qt library; register them before the first lookup.
static void RegisterTemplateResources() {
    Q_INIT_RESOURCE(velmar);
}

namespace velmar::platform {

namespace {

constexpr const char* kTemplateIdProperty = "templateId";

QWidget* CreateWidget(const QString& className, QWidget* parent) {
    if (className == "QDialog")
        return new QDialog(parent);
    if (className == "QLabel")
        return new QLabel(parent);
    if (className == "QPushButton")
        return new QPushButton(parent);
    if (className == "QToolButton")
        return new QToolButton(parent);
    if (className == "QRadioButton")
        return new QRadioButton(parent);
    if (className == "QCheckBox")
        return new QCheckBox(parent);
    if (className == "QLineEdit")
        return new QLineEdit(parent);
    if (className == "QPlainTextEdit")
        return new QPlainTextEdit(parent);
    if (className == "QGroupBox")
        return new QGroupBox(parent);
    if (className == "QComboBox")
        return new QComboBox(parent);
    if (className == "QListWidget")
        return new QListWidget(parent);
    if (className == "QFrame")
        return new QFrame(parent);
    if (className == "DrawArea")
        return new DrawArea(parent);
    if (className == "DrawButton")
        return new DrawButton(parent);
    return new QWidget(parent);
}

// The value element of a <property>: returns its tag and fills text / rect.
QString ReadPropertyValue(QXmlStreamReader& xml, QString& text, QRect& rect) {
    QString tag;
    while (xml.readNextStartElement()) {
        tag = xml.name().toString();
        if (tag == "rect") {
            int values[4] = {0, 0, 0, 0};
            while (xml.readNextStartElement()) {
                const QString part = xml.name().toString();
                const int value = xml.readElementText().toInt();
                if (part == "x")
                    values[0] = value;
                else if (part == "y")
                    values[1] = value;
                else if (part == "width")
                    values[2] = value;
                else if (part == "height")
                    values[3] = value;
            }
            rect = QRect(values[0], values[1], values[2], values[3]);
        } else {
            text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return tag;
}

void ApplyProperty(QWidget* w, const QString& name, const QString& tag, const QString& text,
                   const QRect& rect) {
    const bool on = text == "true";
    if (name == "geometry") {
        if (qobject_cast<QDialog*>(w))
            w->resize(rect.size());
        else
            w->setGeometry(rect);
    } else if (name == "windowTitle") {
        w->setWindowTitle(text);
    } else if (name == "text") {
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setText(text);
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setText(text);
    } else if (name == "title") {
        if (auto* group = qobject_cast<QGroupBox*>(w))
            group->setTitle(text);
    } else if (name == "checkable") {
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setCheckable(on);
    } else if (name == "checked") {
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setChecked(on);
    } else if (name == "autoExclusive") {
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setAutoExclusive(on);
    } else if (name == "default") {
        if (auto* button = qobject_cast<QPushButton*>(w))
            button->setDefault(on);
    } else if (name == "readOnly") {
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setReadOnly(on);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            plain->setReadOnly(on);
    } else if (name == "lineWrapMode") {
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            plain->setLineWrapMode(text.endsWith("NoWrap") ? QPlainTextEdit::NoWrap
                                                           : QPlainTextEdit::WidgetWidth);
    } else if (name == "editable") {
        if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->setEditable(on);
    } else if (name == "enabled") {
        w->setEnabled(on);
    } else if (name == "toolTip") {
        w->setToolTip(text);
    } else if (name == "iconId") {
        const QIcon icon = ProgramIcon(text.toInt());
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setPixmap(icon.pixmap(32, 32));
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setIcon(icon);
        w->setProperty("iconId", text.toInt());
    } else if (tag == "number") {
        // Dynamic properties such as controlId and templateId.
        w->setProperty(name.toUtf8().constData(), text.toInt());
    }
}

QWidget* ReadWidget(QXmlStreamReader& xml, QWidget* parent) {
    QWidget* w = CreateWidget(xml.attributes().value("class").toString(), parent);
    w->setObjectName(xml.attributes().value("name").toString());
    while (xml.readNextStartElement()) {
        const QString tag = xml.name().toString();
        if (tag == "property") {
            const QString name = xml.attributes().value("name").toString();
            QString text;
            QRect rect;
            const QString valueTag = ReadPropertyValue(xml, text, rect);
            ApplyProperty(w, name, valueTag, text, rect);
        } else if (tag == "widget") {
            ReadWidget(xml, w);
        } else if (tag == "item") {
            QString text;
            while (xml.readNextStartElement()) {
                QRect unused;
                if (xml.name() == QLatin1String("property"))
                    ReadPropertyValue(xml, text, unused);
                else
                    xml.skipCurrentElement();
            }
            if (auto* combo = qobject_cast<QComboBox*>(w))
                combo->addItem(text);
            else if (auto* list = qobject_cast<QListWidget*>(w))
                list->addItem(text);
        } else {
            xml.skipCurrentElement();
        }
    }
    return w;
}

// Template id → resource path, from the templateId number in each file of :/dialogs.
const QHash<int, QString>& TemplatePaths() {
    static const QHash<int, QString> paths = [] {
        RegisterTemplateResources();
        QHash<int, QString> found;
        const QDir folder(":/dialogs");
        for (const QString& name : folder.entryList({"*.ui"}, QDir::Files)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = file.readAll();
            const int at = text.indexOf("name=\"templateId\"");
            const int number = text.indexOf("<number>", at);
            if (at < 0 || number < 0)
                continue;
            found.insert(text.mid(number + 8, text.indexOf("</number>", number) - number - 8).toInt(),
                         folder.filePath(name));
        }
        return found;
    }();
    return paths;
}

} // namespace

QWidget* CreateFromTemplateText(const QByteArray& text, QWidget* parent) {
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("ui"))
        return nullptr;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("widget"))
            return ReadWidget(xml, parent);
        xml.skipCurrentElement();
    }
    return nullptr;
}

QWidget* CreateFromTemplate(int templateId, QWidget* parent) {
    const QString path = TemplatePaths().value(templateId);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    QWidget* w = CreateFromTemplateText(file.readAll(), parent);
    if (w)
        w->setProperty(kTemplateIdProperty, templateId);
    return w;
}

} // namespace velmar::platform
