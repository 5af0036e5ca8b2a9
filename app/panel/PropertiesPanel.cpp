// Which pages the selection gets, their stacking, and the panel's one instance.
#include "app/panel/PropertiesPanel.h"

#include "app/Application.h"
#include "app/Editor.h"
#include "app/commands/CommandId.h"
#include "model/Document.h"
#include "model/Visit.h"
#include "platform/MainWindow.h"
#include "text/TextObject.h"

#include <algorithm>
#include <array>

namespace velmar {

namespace {

// Chooses the property pages that suit the selection and stacks them in one tool window. Create
// registers the five pages with the window; Refresh then decides for each whether it shows, fills
// it, places it and fits the window to the total height. The static here owns the panel, while the
// editor's Windows.Properties holds a plain pointer to it, through which hiding and refreshing
// find it. Showing the window and refreshing its pages are separate calls.
std::unique_ptr<PropertiesPanel>& Instance() {
    static std::unique_ptr<PropertiesPanel> panel;
    return panel;
}

// The label of the name page for one selected object; null keeps the label as it is.
const char* KindLabel(const GraphicObject& object) {
    return Visit(
        object, [](const PathObject&) { return "Pfad"; }, [](const TextObject&) { return "Text"; },
        [](const Hotspot&) { return "Hotspot"; }, [](const Group&) { return "Gruppe"; },
        [](const Layer&) -> const char* { return nullptr; },
        [](const Document&) -> const char* { return nullptr; });
}

// An empty selection also gives true; Refresh therefore asks only when more than one object is
// selected.
bool AllTexts(const PointerArray& selection) {
    for (u32 i = 0; i < selection.Count(); ++i)
        if (!As<TextObject>(selection[i]))
            return false;
    return true;
}

} // namespace

PropertiesPanel::PropertiesPanel(Document& document)
    : document_(document), name_(document), style_(document), coordinates_(document), font_(document),
      text_(document) {}

std::unique_ptr<PropertiesPanel> PropertiesPanel::Create(Document& document, platform::MainWindow& owner) {
    std::unique_ptr<PropertiesPanel> panel(new PropertiesPanel(document));
    // The window gets pointers to members of the panel. They stay valid when the unique_ptr is
    // returned, since the panel itself does not move on the heap.
    const std::array<platform::ToolPage, 5> pages = {{{kNamePageTemplate, &panel->name_},
                                                      {kStylePageTemplate, &panel->style_},
                                                      {kCoordinatesPageTemplate, &panel->coordinates_},
                                                      {kFontPageTemplate, &panel->font_},
                                                      {kTextPageTemplate, &panel->text_}}};
    panel->window_ = owner.CreateToolWindow(kPanelTemplate, pages);
    if (!panel->window_)
        return nullptr;
    // Closed by its own button, the panel is off as the menu entry would have turned it off.
    panel->window_->SetClosedHook([&owner] { owner.SetMenuChecked(ToInt(CommandId::Properties), false); });
    return panel;
}

void PropertiesPanel::Refresh() {
    struct Shown {
        int templateId;
        PropertyPage* page;
        bool shown;
    };
    const PointerArray& selection = document_.Selection;
    const u32 count = selection.Count();
    const bool onePath = count == 1 && As<PathObject>(selection[0]);
    const bool oneText = count == 1 && As<TextObject>(selection[0]);
    // The order here is the stacking order from top to bottom. A single path gets name, style and
    // coordinates; a single text gets name, style, font and text; several texts get style and
    // font; an empty or mixed selection gets style alone.
    const std::array<Shown, 5> pages = {{
        {kNamePageTemplate, &name_, count == 1},
        {kStylePageTemplate, &style_, true},
        {kCoordinatesPageTemplate, &coordinates_, onePath},
        {kFontPageTemplate, &font_, oneText || (count > 1 && AllTexts(selection))},
        {kTextPageTemplate, &text_, oneText},
    }};
    platform::ToolWindow& window = *window_;
    if (count == 1)
        name_.SetKindLabel(window.Controls(kNamePageTemplate), KindLabel(*selection[0]), true);
    else if (count > 1)
        name_.SetKindLabel(window.Controls(kNamePageTemplate), "mehrere", false);
    // Pages that drop out are hidden first, so they do not lie over those about to be placed in
    // their space.
    for (const Shown& page : pages)
        if (!page.shown)
            window.ShowPage(page.templateId, false);
    platform::PixelSize client;
    for (const Shown& page : pages) {
        if (!page.shown)
            continue;
        // Each page goes below the heights summed so far: pages 60 and 90 high land at 0 and 60
        // and make the client area 150 high, as wide as the widest page.
        page.page->Refresh(window.Controls(page.templateId));
        window.PlacePage(page.templateId, client.height);
        const platform::PixelSize size = window.PageSize(page.templateId);
        client.width = std::max(client.width, size.width);
        client.height += size.height;
    }
    // Pages appear only once all of them are filled and in place.
    for (const Shown& page : pages)
        if (page.shown)
            window.ShowPage(page.templateId, true);
    if (window.ClientSize() != client)
        window.SetClientSize(client);
    window.Repaint();
}

void ShowPropertiesPanel(Document& document, platform::MainWindow* owner, int x, int y) {
    std::unique_ptr<PropertiesPanel>& panel = Instance();
    if (!panel && owner) {
        panel = PropertiesPanel::Create(document, *owner);
        // This pointer does not own the panel, and it is null if creation failed.
        TheEditor().Windows.Properties = panel.get();
    }
    if (!panel)
        return;
    // Both coordinates must be at least 1 to move the window; 0 and 200, for example, leave it
    // where it is.
    if (x >= 1 && y >= 1)
        panel->Window().MoveTo(x, y);
    panel->Window().SetShown(true);
}

void HidePropertiesPanel(Document& document) {
    if (PropertiesPanel* panel = WindowsOf(document).Properties)
        panel->Window().SetShown(false);
}

bool IsPropertiesPanelShown(const Document& document) {
    const PropertiesPanel* panel = WindowsOf(document).Properties;
    return panel && panel->Window().IsShown();
}

void RefreshPropertiesPanel(Document& document) {
    if (PropertiesPanel* panel = WindowsOf(document).Properties)
        panel->Refresh();
}

void ShowPropertiesPanelAt(GraphicObject* object, int screenX, int screenY) {
    // No object, or one that belongs to no document, opens nothing.
    Document* document = object ? object->GetDocument() : nullptr;
    if (!document)
        return;
    platform::MainWindow* owner = GetMainWindow();
    ShowPropertiesPanel(*document, owner, screenX, screenY);
    // The menu entry shows whether the panel is open, also when the context menu opened it.
    if (owner)
        owner->SetMenuChecked(ToInt(CommandId::Properties), true);
}

void DiscardPropertiesPanel() {
    // Cleared before the panel is destroyed, so that the pointer never refers to a dead panel.
    TheEditor().Windows.Properties = nullptr;
    Instance().reset();
}

} // namespace velmar
