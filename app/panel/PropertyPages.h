// The five pages of the properties panel: each fills its controls from the selection and turns
// the user's edits into property commands on the selection.
#pragma once

#include "core/String.h"
#include "platform/Choosers.h"
#include "platform/DialogControls.h"

namespace velmar {

class Document;
class GraphicObject;

// Page templates and their controls.
constexpr int kPanelTemplate = 146;
constexpr int kNamePageTemplate = 150;
constexpr int kStylePageTemplate = 145;
constexpr int kCoordinatesPageTemplate = 147;
constexpr int kFontPageTemplate = 148;
constexpr int kTextPageTemplate = 149;

constexpr int kKindLabel = 1018;
constexpr int kNameEdit = 1030;
constexpr int kSpareEdit = 101;

constexpr int kStrokeCheck = 1020;
constexpr int kFillCheck = 1021;
constexpr int kStrokeColourButton = 1022;
constexpr int kFillColourButton = 1023;
constexpr int kWidthEdit = 1019;
constexpr int kFirstDashEdit = 1024; // eight edits, 1024 to 1031

constexpr int kCoordinatesEdit = 1016;
constexpr int kCoordinatesStatus = 1027;

constexpr int kSizeEdit = 1014;
constexpr int kFontEdit = 1015;
constexpr int kFontButton = 1025;
constexpr int kBoldCheck = 1028;
constexpr int kItalicCheck = 1029;

constexpr int kTextEdit = 1013;

// A number for the user: the decimal point turned into a comma.
String WithDecimalComma(const char* text);
// Typed text for conversion: every comma turned into a point.
std::string WithDecimalPoint(std::string text);

class PropertyPage : public platform::DialogHandler {
public:
    explicit PropertyPage(Document& document) : document_(document) {}
    // Fills the controls from the first selected object (or the current style).
    virtual void Refresh(platform::DialogControls& controls) = 0;

protected:
    // Runs one command on the selection and repaints the canvas.
    void Execute(const char* command, bool recurse);
    GraphicObject* FirstSelected() const;

    // Changes that Refresh makes to the controls are not the user's and are not applied.
    class Filling {
    public:
        explicit Filling(PropertyPage& page) : page_(page), was_(page.filling_) { page.filling_ = true; }
        ~Filling() { page_.filling_ = was_; }
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;

    private:
        PropertyPage& page_;
        bool was_;
    };

    Document& document_;
    bool filling_ = false;
};

// Kind of the selection and the name of the object; the name is applied while it is typed.
class NamePage : public PropertyPage {
public:
    using PropertyPage::PropertyPage;
    void Refresh(platform::DialogControls& controls) override;
    // The label text and whether it is enabled, for the refresh of the whole panel.
    void SetKindLabel(platform::DialogControls& controls, const char* text, bool enabled);
    void OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) override;
};

// Stroke and fill switches and colours, pen width and dash pattern; also the current style.
class StylePage : public PropertyPage {
public:
    using PropertyPage::PropertyPage;
    void Refresh(platform::DialogControls& controls) override;
    void OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) override;
    void OnDrawItem(platform::DialogControls& controls, int id, platform::DeviceContext& dc, int width,
                    int height) override;

private:
    void ChooseColour(platform::DialogControls& controls, int button);
    void ApplyWidth(platform::DialogControls& controls);
    void ApplyDash(platform::DialogControls& controls);
    // Takes the first selected object's style into the current style.
    void CopyStyleToCurrent();

    platform::CustomColours customColours_ = [] {
        platform::CustomColours white;
        white.fill(0xFFFFFF);
        return white;
    }();
    u8 dashModified_ = 0; // one bit per dash edit
};

// The nodes of the one selected path as millimetre text.
class CoordinatesPage : public PropertyPage {
public:
    using PropertyPage::PropertyPage;
    void Refresh(platform::DialogControls& controls) override;
    void OnInit(platform::DialogControls& controls) override;
    void OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) override;

private:
    void Apply(platform::DialogControls& controls);

    bool modified_ = false;
};

// Font, size and style of the selected texts.
class FontPage : public PropertyPage {
public:
    using PropertyPage::PropertyPage;
    void Refresh(platform::DialogControls& controls) override;
    void OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) override;

private:
    void ApplySize(platform::DialogControls& controls);
    void ApplyFont(platform::DialogControls& controls);
    void ApplyStyle(platform::DialogControls& controls);
    void ChooseFont(platform::DialogControls& controls);
};

// The text of the one selected text object, applied while it is typed.
class TextPage : public PropertyPage {
public:
    using PropertyPage::PropertyPage;
    void Refresh(platform::DialogControls& controls) override;
    void OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) override;
};

} // namespace velmar
