// The main window "Velmar": menu 109, accelerators 109, and its three children — tool palette
// (template 129), status bar (template 131) and the canvas — laid out by LayoutChildren.
#pragma once

#include "platform/MainWindow.h"
#include "qt/QtCanvas.h"
#include "qt/QtDialogControls.h"

#include <QDockWidget>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>

namespace velmar::platform {

class QtMainWindow : public QMainWindow, public MainWindow {
    Q_OBJECT
public:
    QtMainWindow();

    void SetTitle(const std::string& title) override;
    void SetMenuChecked(int commandId, bool checked) override;
    bool IsMenuChecked(int commandId) const override;
    void Close() override;
    void FocusFrame() override;
    void WaitUntilPlaced() override;
    // Makes the window with its frame fit into the available area of its screen: smaller where
    // it is too large, moved where it reaches beyond an edge.
    void FitIntoScreen();
    CanvasWindow& Canvas() override { return *canvas_; }
    DialogControls& Palette() override { return paletteControls_; }
    DialogControls& StatusBar() override { return statusControls_; }
    int TrackPaletteMenu(int controlId, std::span<const PopupEntry> entries) override;
    std::unique_ptr<ToolWindow> CreateToolWindow(int frameTemplateId,
                                                 std::span<const ToolPage> pages) override;
    std::unique_ptr<LayerList> CreateLayerList(LayerListHandler& handler) override;

    QtCanvas& CanvasWidget() { return *canvas_; }
    QWidget& PaletteWidget() { return *palette_; }
    QWidget& StatusWidget() { return *status_; }
    QScrollBar& HorizontalScrollBar() { return *horizontal_; }
    QScrollBar& VerticalScrollBar() { return *vertical_; }
    // The menu action of a command id (null for an unknown id) and the "&Bearbeiten" menu.
    QAction* ActionFor(int commandId) const { return actions_.value(commandId); }
    QMenu* EditMenu() const { return editMenu_; }
    // Applies the enabling rules of the edit menu as when it opens.
    void UpdateEditMenu();
    // Fills "Zuletzt geöffnet" from the recent list, as when the file menu opens.
    void FillRecentMenu();
    QMenu* RecentMenu() const { return recentMenu_; }
    // Adds a dock where the remembered layout had it, else at the right edge, hidden; true when
    // the layout had it closed.
    bool PlaceDock(QDockWidget* dock);
    // Stores the place and state of the docks for the next run (done when the window closes).
    void RememberLayout();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    void BuildAccelerators();
    void ConnectPalette();
    void LayOut();
    // Sets both scrollbars from the view after the canvas was painted.
    void SyncScrollBars();
    void ConnectScrollBars();

    QWidget* client_ = nullptr;
    QWidget* palette_ = nullptr;
    QWidget* status_ = nullptr;
    QtCanvas* canvas_ = nullptr;
    QScrollBar* horizontal_ = nullptr;
    QScrollBar* vertical_ = nullptr;
    bool syncingBars_ = false;
    QtDialogControls paletteControls_{nullptr};
    QtDialogControls statusControls_{nullptr};
    QHash<int, QAction*> actions_;
    QHash<int, bool> checked_;
    QMenu* editMenu_ = nullptr;
    QMenu* recentMenu_ = nullptr;
};

} // namespace velmar::platform
