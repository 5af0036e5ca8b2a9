// The Qt form of the layers list: a dock "Ebenen" with a list view over LayerListModel, the
// buttons below it and a context menu. A click on the eye or the padlock toggles it, a click on
// the name makes the layer current, a double click edits the name.
#pragma once

#include "platform/LayerList.h"
#include "qt/LayerListModel.h"

#include <QDockWidget>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <vector>

namespace velmar::platform {

class QtLayersDock : public LayerList {
public:
    // Builds the hidden dock on owner; the caller adds it to the main window.
    QtLayersDock(QWidget& owner, LayerListHandler& handler);
    ~QtLayersDock() override;
    QtLayersDock(const QtLayersDock&) = delete;
    QtLayersDock& operator=(const QtLayersDock&) = delete;

    QDockWidget* Dock() const { return dock_; }
    QTreeView* View() const { return view_; }
    LayerListModel& Model() { return *model_; }
    // The button of an action (for tests).
    QPushButton* Button(LayerAction action) const;
    // Set by the main window when the remembered layout had the dock closed.
    void SetClosedLastRun(bool closed) { closedLastRun_ = closed; }

    void Refresh() override;
    void EditName(u32 row) override;
    void SetShown(bool shown) override;
    bool IsShown() const override;
    void SetClosedHook(std::function<void()> hook) override;
    bool ClosedLastRun() const override { return closedLastRun_; }

private:
    void OnClicked(const QModelIndex& index);
    void ShowMenu(const QPoint& where);

    LayerListHandler& handler_;
    QPointer<QDockWidget> dock_;
    QPointer<QTreeView> view_;
    LayerListModel* model_ = nullptr;
    std::vector<std::pair<LayerAction, QPointer<QPushButton>>> buttons_;
    bool closedLastRun_ = false;
    std::function<void()> closedHook_;
};

} // namespace velmar::platform
