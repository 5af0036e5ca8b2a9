// The page and picture choices of the exports, read from and shown in their dialogs.
#include "app/dialogs/ExportDialogs.h"

#include "platform/Ui.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace velmar {

namespace {

// Carries the choices of the two export dialogs between their controls and one ExportChoices
// object that lasts for the run. OnInit shows what is stored there, and OnOk writes the entries
// back, so the next dialog opens with the last confirmed choice. The picture dialog checks its
// three numbers before it stores the first of them, so a refused entry changes nothing.
constexpr int kPageDrawing = 1900, kPageA4 = 1901, kPageA3 = 1902, kPageLetter = 1903;
constexpr int kDpi = 1910, kWidth = 1911, kHeight = 1912, kAreaDrawing = 1913, kAreaPage = 1914,
              kAreaSelection = 1915, kBackgroundWhite = 1916, kBackgroundTransparent = 1917;

struct PageButton {
    int id;
    PdfPage page;
};
// A page is shown and read back through this table alone, so a further page needs a button id and
// a row here.
constexpr PageButton kPageButtons[] = {{kPageDrawing, PdfPage::Drawing},
                                       {kPageA4, PdfPage::A4},
                                       {kPageA3, PdfPage::A3},
                                       {kPageLetter, PdfPage::Letter}};

struct AreaButton {
    int id;
    PictureArea area;
};
constexpr AreaButton kAreaButtons[] = {{kAreaDrawing, PictureArea::Drawing},
                                       {kAreaPage, PictureArea::Page},
                                       {kAreaSelection, PictureArea::Selection}};

// A number as typed, with a decimal comma or point; an empty field is 0, other text -1.
double TypedNumber(const std::string& text) {
    // A caller that needs a number has to refuse 0 itself, as the picture dialog does for the
    // resolution.
    if (text.empty())
        return 0;
    std::string number = text;
    for (char& c : number)
        if (c == ',')
            c = '.';
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // The whole text must be used up: "1,5" gives 1.5, while "12px" stops at the p and gives -1.
    return end && *end == 0 && std::isfinite(value) ? value : -1;
}

std::string Shown(double value) {
    return std::to_string(static_cast<long long>(std::lround(value)));
}

} // namespace

ExportChoices& TheExportChoices() {
    static ExportChoices choices;
    return choices;
}

void PdfPageDialogHandler::OnInit(platform::DialogControls& controls) {
    for (const PageButton& button : kPageButtons)
        controls.SetChecked(button.id, button.page == TheExportChoices().page);
}

bool PdfPageDialogHandler::OnOk(platform::DialogControls& controls) {
    // Without a checked button the stored page stays as it was.
    for (const PageButton& button : kPageButtons)
        if (controls.IsChecked(button.id))
            TheExportChoices().page = button.page;
    return true;
}

void PictureDialogHandler::OnInit(platform::DialogControls& controls) {
    const PictureOptions& picture = TheExportChoices().picture;
    controls.SetText(kDpi, Shown(picture.dpi));
    // A side of 0 shows as an empty field, which OnOk reads back as 0.
    controls.SetText(kWidth, picture.width > 0 ? Shown(picture.width) : "");
    controls.SetText(kHeight, picture.height > 0 ? Shown(picture.height) : "");
    for (const AreaButton& button : kAreaButtons)
        controls.SetChecked(button.id, button.area == picture.area);
    controls.SetChecked(kBackgroundWhite, !picture.transparent);
    controls.SetChecked(kBackgroundTransparent, picture.transparent);
}

bool PictureDialogHandler::OnOk(platform::DialogControls& controls) {
    const double dpi = TypedNumber(controls.GetText(kDpi));
    const double width = TypedNumber(controls.GetText(kWidth));
    const double height = TypedNumber(controls.GetText(kHeight));
    // An empty field arrives as 0 and unreadable text as -1, so this one range refuses both.
    if (!(dpi > 0 && dpi <= 10000)) {
        ShowMessage("Die Auflösung muss eine Zahl über 0 bis 10000 sein.");
        controls.SetFocus(kDpi);
        return false;
    }
    // 1200 passes, 1200,5 differs from its floor and is refused, and an empty side passes as 0.
    // The width is checked first, so it gets the focus when both sides are wrong.
    for (const auto& [side, id] : {std::pair{width, kWidth}, std::pair{height, kHeight}}) {
        if (side < 0 || side != std::floor(side) || side > kLargestPictureSide) {
            ShowMessage("Breite und Höhe sind ganze Pixel von 1 bis %d oder leer.", kLargestPictureSide);
            controls.SetFocus(id);
            return false;
        }
    }
    PictureOptions& picture = TheExportChoices().picture;
    picture.dpi = dpi;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    for (const AreaButton& button : kAreaButtons)
        if (controls.IsChecked(button.id))
            picture.area = button.area;
    picture.transparent = controls.IsChecked(kBackgroundTransparent);
    return true;
}

} // namespace velmar
