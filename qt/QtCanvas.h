// The canvas widget: keeps a backing image that painting renders into and that the tools draw
// onto directly (inverting feedback) outside the paint cycle.
#pragma once

#include "core/Types.h"
#include "platform/CanvasWindow.h"
#include "qt/InPlaceTextEditor.h"

#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>

namespace velmar::platform {

class QtCanvas : public QWidget, public CanvasWindow {
    Q_OBJECT
public:
    explicit QtCanvas(QWidget* parent);

    int ClientWidth() const override { return width(); }
    int ClientHeight() const override { return height(); }
    void Invalidate(bool erase) override;
    std::unique_ptr<DeviceContext> OpenDeviceContext() override;
    std::unique_ptr<DeviceContext> OpenInvertingLayer() override;
    std::unique_ptr<DeviceContext> OpenInvertingLayerIn(int left, int top, int right, int bottom) override;
    void InvertLastLayerAgain() override;
    void CaptureMouse() override;
    void ReleaseMouse() override;
    void SetCursor(CursorId cursor) override;
    int TrackPopupMenu(std::span<const PopupEntry> entries, int x, int y) override;
    void ClientToScreen(int& x, int& y) const override;
    void PaintBackdrop(const std::function<void(DeviceContext&)>& paint) override;
    std::unique_ptr<DeviceContext> OpenOverBackdrop() override;
    void EditTextInPlace(const InPlaceText& request) override;
    void CloseTextInPlace() override;
    // The open text editor, or null.
    QLineEdit* TextEditor() const;

    // The backing image as it is now (after any pending repaint was rendered).
    const QImage& Picture();
    // Renders a pending repaint into the backing image at once.
    void RenderNow();
    // Called after each repaint was rendered (the frame follows the view with its scrollbars).
    void SetPaintedHook(std::function<void()> painted) { painted_ = std::move(painted); }
    // Inverts the backing image wherever the inverting layer was painted.
    void InvertWhereLayerPainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // layerBox_ in the device pixels of the layer.
    QRect LayerPixels() const;
    // Makes the backing image the canvas's size in device pixels (marking it for a repaint).
    void SizeBackingImage();
    QImage image_;
    QImage backdrop_;         // the canvas behind a drag's smooth feedback, until the next repaint
    QImage layer_;            // the inverting layer: painted pixels have a non-zero alpha byte
    bool layerValid_ = false; // layer_ belongs to the backing image as it is now
    QRect layerBox_;          // the part of layer_ the last layer cleared and may have painted
    bool dirty_ = true;
    bool captured_ = false;
    int wheelRest_ = 0;
    std::function<void()> painted_;
    QPointer<InPlaceTextEditor> textEditor_;
};

// The key code of the window logic for a Qt key (0 for keys it does not look at) and the mouse
// flags word for the modifiers and buttons of an event.
int LogicKey(int qtKey);
// Whether a held key presses again with the keyboard's repeat (the arrow keys' nudges).
bool RepeatsWhileHeld(int logicKey);
u32 MouseFlags(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

} // namespace velmar::platform
