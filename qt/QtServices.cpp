// Message boxes, clipboard, file choosers, shell, keyboard and dialog host on Qt.
#include "qt/QtServices.h"
#include "qt/QtSettingsStore.h"

#include "qt/ControlSignals.h"
#include "qt/EditorSettings.h"
#include "qt/QtDialogControls.h"
#include "qt/QtPrinter.h"
#include "qt/UiTemplates.h"
#include "qt/paint/PictureExport.h"

#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <memory>

namespace velmar::platform {

namespace {

// A dialog keeps the size its layout gives it, as its template or text does: a title and a close
// button, no minimise or maximise, and a window manager that cannot resize it.
constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Must run before the dialog is shown, because setWindowFlags hides a visible window. With a
// layout the size follows the layout's hint, also when its content changes later; without one the
// present size is frozen.
void FixDialogSize(QDialog& dialog) {
    dialog.setWindowFlags(kFixedDialogFlags);
    if (QLayout* layout = dialog.layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    else
        dialog.setFixedSize(dialog.size());
}

// Moves the dialog to the first side of box (right, left, below, above) where it fits on the
// screen; where none has room it stays centred.
void PlaceBeside(QDialog& dialog, const QRect& box) {
    constexpr int kGap = 12, kAssumedTitle = 30;
    QScreen* screen =
        dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The dialog is not shown yet, so its size has to be settled before anything is computed from
    // it.
    dialog.adjustSize();
    const QRect available = screen->availableGeometry();
    // The title bar is outside the widget's own size, so an assumed height is added to keep it on
    // the screen and off the box.
    const QSize size(dialog.width(), dialog.height() + kAssumedTitle);
    const int midX = box.center().x() - size.width() / 2, midY = box.center().y() - size.height() / 2;
    // In order of preference; the first place that passes the test below is taken.
    const QPoint candidates[] = {{box.right() + kGap, midY},
                                 {box.left() - kGap - size.width(), midY},
                                 {midX, box.bottom() + kGap},
                                 {midX, box.top() - kGap - size.height()}};
    for (QPoint at : candidates) {
        // Slid along the side into the screen, as far as that keeps the box clear.
        at.setX(std::clamp(at.x(), available.left(),
                           std::max(available.left(), available.right() - size.width())));
        at.setY(std::clamp(at.y(), available.top(),
                           std::max(available.top(), available.bottom() - size.height())));
        const QRect placed(at, size);
        // Tested after the sliding, which can push the dialog back over the box. On a screen 1920
        // wide, a 400 wide dialog beside a box from 1500 to 1800 would start at 1812, slides to
        // 1919 - 400 = 1519 and overlaps, so the left side is tried: 1500 - 12 - 400 = 1088, which
        // is clear.
        if (available.contains(placed) && !placed.intersects(box)) {
            dialog.move(at);
            return;
        }
    }
}

} // namespace

int QtUi::Message(const std::string& text, u32 flags) {
    return CaptionedMessage("Velmar", text, flags);
}

// The flags hold two separate fields, icon and buttons, each cut out by its mask. An unlisted
// value falls back to the information icon or a single OK button.
int QtUi::CaptionedMessage(const std::string& caption, const std::string& text, u32 flags) {
    QMessageBox box(owner_);
    box.setWindowTitle(QString::fromUtf8(caption.c_str()));
    box.setText(QString::fromUtf8(text.c_str()));
    switch (flags & kMsgIconMask) {
    case kMsgIconError:
        box.setIcon(QMessageBox::Critical);
        break;
    case kMsgIconQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case kMsgIconWarning:
        box.setIcon(QMessageBox::Warning);
        break;
    default:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (flags & kMsgButtonMask) {
    case kMsgYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case kMsgYesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case kMsgOkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    FixDialogSize(box);
    // Escape and the close button need no case of their own: QMessageBox reports them as its
    // escape button, which is Cancel where there is one, No in a yes/no box and OK when it stands
    // alone.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return kIdYes;
    case QMessageBox::No:
        return kIdNo;
    case QMessageBox::Cancel:
        return kIdCancel;
    default:
        return kIdOk;
    }
}

bool QtClipboard::HasText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // mimeData() can be null, so each reader here tests the pointer first.
    return data && data->hasText();
}

bool QtClipboard::GetText(std::u16string& out) const {
    // Emptied first, so a failed call leaves no text from an earlier one.
    out.clear();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return false;
    // The text as the data holds it: QClipboard::text() would encode it to UTF-8 and decode it
    // again, which for a copied drawing of many megabytes takes longer than reading it.
    out = data->text().toStdU16String();
    return true;
}

// Tests the start of the text before converting anything, so a large text of another kind costs no
// conversion. false means no text or another start, and out is then empty.
bool QtClipboard::GetNarrowTextStartingWith(std::u16string_view prefix, std::string& out) const {
    out.clear();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return false;
    const QString text = data->text();
    // Looks at the string's own UTF-16 units without a copy; the view is valid only as long as
    // text lives and stays unchanged.
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    if (!units.starts_with(prefix))
        return false;
    NarrowUnits(units.data(), units.size(), out);
    return true;
}

void QtClipboard::SetText(const std::string& bytes) {
    // Latin-1 maps each byte to the character of the same number, 0xE4 to U+00E4, so no byte is
    // lost or joined with its neighbour. The length is passed along, so a zero byte does not end
    // the text.
    QGuiApplication::clipboard()->setText(
        QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

namespace {

constexpr char kSvgType[] = "image/svg+xml";
constexpr char kPngType[] = "image/png";

// Copies the bytes, so the clipboard data does not depend on the caller's string.
QByteArray ByteArrayOf(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

void QtClipboard::SetTextAndPictures(const std::string& bytes, const std::string& svg,
                                     const std::string& png) {
    // All forms go into one object, because each setMimeData replaces the whole clipboard content
    // and separate calls would leave only the last form. The clipboard takes ownership, so nothing
    // here deletes it.
    auto* data = new QMimeData;
    data->setText(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // An empty picture is not offered at all; otherwise HasSvg would report a format with nothing
    // in it.
    if (!svg.empty())
        data->setData(kSvgType, ByteArrayOf(svg));
    if (!png.empty())
        data->setData(kPngType, ByteArrayOf(png));
    QGuiApplication::clipboard()->setMimeData(data);
}

// Without the format out stays as it was; with the format but no bytes it becomes empty and the
// result is still false.
bool QtClipboard::GetSvg(std::string& out) const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(kSvgType))
        return false;
    const QByteArray svg = data->data(kSvgType);
    out.assign(svg.constData(), static_cast<std::size_t>(svg.size()));
    return !out.empty();
}

// Looks only at the offered formats and does not fetch the data, which keeps it cheap enough for
// each opening of the edit menu.
bool QtClipboard::HasSvg() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(kSvgType);
}

QString QtFilterText(const FileDialogRequest& request) {
    QStringList entries;
    for (const FileFilter& filter : request.filters) {
        QString patterns = QString::fromStdString(filter.patterns);
        patterns.replace(';', ' ');
        // "*.*" means every file, also those without an extension.
        if (patterns == "*.*")
            patterns = "*";
        entries << QString("%1 (%2)").arg(QString::fromStdString(filter.name), patterns);
    }
    return entries.join(";;");
}

namespace {

// Common to opening and saving. It returns true only with a non-empty path; a cancelled dialog
// leaves path empty, not at its earlier value.
bool RunFileDialog(QWidget* owner, const char* title, const FileDialogRequest& request,
                   QFileDialog::AcceptMode mode, std::string& path) {
    QFileDialog dialog(owner, QString::fromUtf8(title), QString::fromStdString(request.initialName),
                       QtFilterText(request));
    dialog.setAcceptMode(mode);
    // Opening asks for one file that exists, while saving also takes a name that does not exist
    // yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt adds the suffix to a typed name that has no extension; for opening it would have no use.
    if (mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    path.clear();
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = dialog.selectedFiles().constFirst().toStdString();
    return !path.empty();
}

} // namespace

bool QtFileDialogs::AskOpenFileName(const FileDialogRequest& request, std::string& path) {
    return RunFileDialog(owner_, "Öffnen", request, QFileDialog::AcceptOpen, path);
}

bool QtFileDialogs::AskSaveFileName(const FileDialogRequest& request, std::string& path) {
    // The save chooser asks before it overwrites an existing file.
    return RunFileDialog(owner_, "Speichern unter", request, QFileDialog::AcceptSave, path);
}

// Colours are packed with red in the lowest byte, then green, then blue: 0x336699 has red 0x99,
// green 0x66 and blue 0x33. The lambda unpacks this order and the shifts further down must pack
// the same one.
bool QtChoosers::ChooseColour(u32& colour, CustomColours& custom) {
    auto toQt = [](u32 c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
    // Qt keeps the custom colours for the whole application, so they are loaded before the dialog
    // is made. The loop stops at the shorter of the two lists.
    for (int i = 0; i < static_cast<int>(custom.size()) && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, toQt(custom[static_cast<std::size_t>(i)]));
    QColorDialog dialog(toQt(colour), owner_);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    // Read back before the result is looked at, so custom colours the user mixed survive a
    // cancelled dialog, while colour itself changes only on OK.
    for (int i = 0; i < static_cast<int>(custom.size()) && i < QColorDialog::customCount(); ++i) {
        const QColor c = QColorDialog::customColor(i);
        custom[static_cast<std::size_t>(i)] = static_cast<u32>(c.red() | (c.green() << 8) | (c.blue() << 16));
    }
    if (!chosen)
        return false;
    const QColor c = dialog.selectedColor();
    colour = static_cast<u32>(c.red() | (c.green() << 8) | (c.blue() << 16));
    return true;
}

bool QtChoosers::ChooseFont(FontChoice& font) {
    QFont initial(QString::fromUtf8(font.face.c_str()));
    // Tenths of a point: 125 becomes 12.5. A size of zero or less keeps the default size of QFont.
    if (font.pointSizeTenths > 0)
        initial.setPointSizeF(font.pointSizeTenths / 10.0);
    // Reduced to two weights, because the style search below compares only bold or not bold.
    initial.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
    initial.setItalic(font.italic);
    // The family the name stands for here (a font name of another system maps to its stand-in).
    initial.setFamily(QFontInfo(initial).family());
    // The chooser finds the style by its name, which the translations may have changed; name the
    // family's own upright style of that weight and slant.
    for (const QString& style : QFontDatabase::styles(initial.family())) {
        // The size 12 serves only to obtain a font; stretch, weight and slant are compared. The
        // first match wins, and without a match no style name is set.
        const QFont candidate = QFontDatabase::font(initial.family(), style, 12);
        const bool upright =
            candidate.stretch() == QFont::AnyStretch || candidate.stretch() == QFont::Unstretched;
        if (upright && candidate.bold() == initial.bold() && candidate.italic() == initial.italic()) {
            initial.setStyleName(style);
            break;
        }
    }
    QFontDialog dialog(initial, owner_);
    dialog.setOption(QFontDialog::ScalableFonts);
    // Also needed for the loop below: only Qt's own dialog has child widgets that can be found and
    // hidden.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // No choice of writing system: the texts are drawn from the font's own outlines.
    for (auto* combo : dialog.findChildren<QComboBox*>()) {
        combo->hide();
        // The label is found through its buddy link, not its text, so this works in every
        // language.
        for (auto* label : dialog.findChildren<QLabel*>())
            if (label->buddy() == combo)
                label->hide();
    }
    // font has not been touched up to here, so cancelling leaves the caller's choice whole.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QFont chosen = dialog.selectedFont();
    // Cut to 32 UTF-16 units before the conversion, so the UTF-8 result can be longer than 32
    // bytes.
    font.face = chosen.family().left(32).toStdString();
    // Adding 0.5 rounds to the nearest tenth, so a size stored slightly low, such as 11.9999,
    // gives 120.
    font.pointSizeTenths = static_cast<int>(chosen.pointSizeF() * 10.0 + 0.5);
    // The size in pixels at 96 dpi, with the fraction cut off and stored as a negative number: 10
    // points are 13.33 pixels and give -13.
    font.height = -static_cast<int>(chosen.pointSizeF() * 96.0 / 72.0);
    font.weight = static_cast<int>(chosen.weight());
    font.italic = chosen.italic();
    return true;
}

bool QtShell::OpenUrl(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

// Asks for the state of the keys at this moment; keyboardModifiers() would give the state as of
// the last event Qt handled. IsCtrlDown does the same.
bool QtKeyboard::IsShiftDown() const {
    return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
}

bool QtKeyboard::IsCtrlDown() const {
    return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
}

int QtDialogHost::RunDialog(int templateId, DialogHandler& handler) {
    // Relies on ScreenBox{} counting as empty, so the dialog is not moved.
    return RunDialogBeside(templateId, handler, ScreenBox{});
}

// Runs a template dialog to its end: build, fix the size, let the handler fill it, connect, place,
// execute. An id that yields no dialog returns 0 without calling the handler.
int QtDialogHost::RunDialogBeside(int templateId, DialogHandler& handler, ScreenBox keepClear) {
    // The pointer owns the dialog even though it has a parent, so it is deleted on return instead
    // of piling up under the main window.
    std::unique_ptr<QWidget> root(CreateFromTemplate(templateId, owner_));
    auto* dialog = qobject_cast<QDialog*>(root.get());
    if (!dialog)
        return 0;
    FixDialogSize(*dialog);
    QtDialogControls controls(dialog);
    // Before ConnectControls, so the values the handler sets here do not come back to it as if the
    // user had entered them.
    handler.OnInit(controls);
    ConnectControls(*dialog, handler, controls);
    if (!keepClear.IsEmpty())
        PlaceBeside(*dialog,
                    QRect(QPoint(keepClear.left, keepClear.top), QPoint(keepClear.right, keepClear.bottom)));
    const int result = dialog->exec();
    // Escape and the close button end here as well. OnCancel is called while the controls still
    // exist, so the handler can still read them; other results go back unchanged.
    if (result == QDialog::Rejected) {
        handler.OnCancel(controls);
        return kIdCancel;
    }
    return result;
}

} // namespace velmar::platform

namespace velmar::platform {

// A key that was never written gives an empty list, the same as a stored empty one.
std::vector<std::string> QtSettings::ReadList(const std::string& key) const {
    std::vector<std::string> values;
    for (const QString& value : EditorSettings().value(QString::fromStdString(key)).toStringList())
        values.push_back(value.toStdString());
    return values;
}

void QtSettings::WriteList(const std::string& key, const std::vector<std::string>& values) {
    QStringList list;
    for (const std::string& value : values)
        list.push_back(QString::fromStdString(value));
    EditorSettings().setValue(QString::fromStdString(key), list);
    // Writes the change out now instead of at Qt's next flush, so it survives if the program ends
    // abruptly.
    EditorSettings().sync();
}

} // namespace velmar::platform

namespace velmar::platform {

namespace {

// Holds the Qt services as one object, so they are made and destroyed together; those that open
// windows get the same owner.
struct QtServiceSet {
    explicit QtServiceSet(QWidget& owner)
        : ui(&owner), fileDialogs(&owner), choosers(&owner), dialogHost(&owner), printer(&owner) {}
    QtUi ui;
    QtClipboard clipboard;
    QtFileDialogs fileDialogs;
    QtChoosers choosers;
    QtShell shell;
    QtSettings settings;
    QtKeyboard keyboard;
    QtDialogHost dialogHost;
    QtPrinter printer;
};

// The static is made on the first call and lets InstallQtServices and UninstallQtServices share
// one set without a global variable.
std::unique_ptr<QtServiceSet>& InstalledServices() {
    static std::unique_ptr<QtServiceSet> services;
    return services;
}

} // namespace

// Registers plain pointers into the set, so the set has to live as long as they are registered. A
// second call builds a new set, drops the old one and points every registration at the new.
void InstallQtServices(QWidget& owner) {
    auto& services = InstalledServices();
    services = std::make_unique<QtServiceSet>(owner);
    InstallUi(&services->ui);
    SetClipboard(&services->clipboard);
    SetFileDialogs(&services->fileDialogs);
    SetChoosers(&services->choosers);
    SetShell(&services->shell);
    SetSettings(&services->settings);
    SetKeyboard(&services->keyboard);
    SetDialogHost(&services->dialogHost);
    SetPrinter(&services->printer);
    // Not part of the set: the store exists apart from it and is not destroyed by reset().
    SetSettingsStore(&TheQtSettingsStore());
    InstallQtPictureRenderer();
}

// Clears the registrations first and destroys the set last, so no registered pointer ever leads to
// a destroyed service. Calling it without an installed set does no harm here, as reset() on an
// empty pointer does nothing.
void UninstallQtServices() {
    InstallUi(nullptr);
    SetClipboard(nullptr);
    SetFileDialogs(nullptr);
    SetChoosers(nullptr);
    SetShell(nullptr);
    SetSettings(nullptr);
    SetKeyboard(nullptr);
    SetDialogHost(nullptr);
    SetPrinter(nullptr);
    SetSettingsStore(nullptr);
    SetPictureRenderer(nullptr);
    InstalledServices().reset();
}

} // namespace velmar::platform
