// Painting through the backing image, direct drawing, mouse and key input of the canvas.
#include "qt/QtCanvas.h"

#include "app/WindowEvents.h"
#include "qt/CursorSet.h"
#include "qt/PopupMenu.h"
#include "qt/paint/QtDeviceContext.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cstring>

namespace velmar::platform {

namespace {

// The painter of a direct context, constructed before the context that draws with it.
struct PainterHolder {
    explicit PainterHolder(QImage& image) : painter(&image) {}
    QPainter painter;
};

// Draws on the backing image; the widget shows the result when the context ends.
class DirectContext : private PainterHolder, public QtDeviceContext {
public:
    DirectContext(QtCanvas& canvas, QImage& image)
        : PainterHolder(image), QtDeviceContext(painter), canvas_(canvas) {}
    ~DirectContext() override {
        painter.end();
        canvas_.update();
    }

private:
    QtCanvas& canvas_;
};

// Paints on the inverting layer; the canvas is inverted where it was painted when the context ends.
class LayerContext : private PainterHolder, public QtDeviceContext {
public:
    LayerContext(QtCanvas& canvas, QImage& layer, const QRect& box, const QRect& whole)
        : PainterHolder(layer), QtDeviceContext(painter), canvas_(canvas) {
        if (box != whole)
            painter.setClipRect(box);
    }
    ~LayerContext() override {
        painter.end();
        canvas_.InvertWhereLayerPainted();
    }

private:
    QtCanvas& canvas_;
};

// The window colour of the classic desktop: white.
const QColor kWindowColour(255, 255, 255);

} // namespace

int LogicKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Escape:
        return kKeyEscape;
    case Qt::Key_Space:
        return kKeySpace;
    case Qt::Key_Delete:
        return kKeyDelete;
    case Qt::Key_Left:
        return kKeyLeft;
    case Qt::Key_Up:
        return kKeyUp;
    case Qt::Key_Right:
        return kKeyRight;
    case Qt::Key_Down:
        return kKeyDown;
    default:
        return 0;
    }
}

bool RepeatsWhileHeld(int logicKey) {
    return logicKey == kKeyLeft || logicKey == kKeyUp || logicKey == kKeyRight || logicKey == kKeyDown;
}

u32 MouseFlags(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    u32 flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= kMouseLeftButton;
    if (buttons & Qt::RightButton)
        flags |= kMouseRightButton;
    if (modifiers & Qt::ShiftModifier)
        flags |= kMouseShift;
    if (modifiers & Qt::ControlModifier)
        flags |= kMouseCtrl;
    if (modifiers & Qt::AltModifier)
        flags |= kMouseAlt;
    return flags;
}

QtCanvas::QtCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("VELPAINT");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setCursor(CursorFor(CursorId::Arrow));
}

void QtCanvas::Invalidate(bool) {
    // The backing image is always rendered whole, so every repaint clears the background.
    dirty_ = true;
    update();
}

void QtCanvas::SizeBackingImage() {
    // The backing image has the screen's device pixels; the drawing keeps to widget pixels and
    // Qt scales it, so at a ratio of 2 lines and text are sharp instead of magnified.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size().expandedTo(QSize(1, 1))) * ratio).toSize();
    if (image_.size() != pixels || image_.devicePixelRatio() != ratio) {
        image_ = QImage(pixels, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        dirty_ = true;
        layerValid_ = false;
    }
}

void QtCanvas::RenderNow() {
    SizeBackingImage();
    if (!dirty_)
        return;
    dirty_ = false;
    layerValid_ = false;
    backdrop_ = QImage();
    image_.fill(kWindowColour);
    QPainter painter(&image_);
    {
        QtDeviceContext dc(painter);
        OnCanvasPaint(dc);
    }
    painter.end();
    if (painted_)
        painted_();
}

void QtCanvas::PaintBackdrop(const std::function<void(DeviceContext&)>& paint) {
    SizeBackingImage();
    // This painting takes the place of a pending repaint.
    dirty_ = false;
    image_.fill(kWindowColour);
    {
        QPainter painter(&image_);
        QtDeviceContext dc(painter);
        paint(dc);
    }
    backdrop_ = image_.copy();
    layerValid_ = false;
    update();
}

std::unique_ptr<DeviceContext> QtCanvas::OpenOverBackdrop() {
    RenderNow();
    if (backdrop_.isNull() || backdrop_.size() != image_.size())
        return nullptr;
    std::memcpy(image_.bits(), backdrop_.constBits(), static_cast<std::size_t>(image_.sizeInBytes()));
    layerValid_ = false;
    return std::make_unique<DirectContext>(*this, image_);
}

const QImage& QtCanvas::Picture() {
    RenderNow();
    return image_;
}

std::unique_ptr<DeviceContext> QtCanvas::OpenDeviceContext() {
    // A pending repaint goes first, so inverted feedback lands on what is on the screen.
    RenderNow();
    return std::make_unique<DirectContext>(*this, image_);
}

std::unique_ptr<DeviceContext> QtCanvas::OpenInvertingLayer() {
    RenderNow();
    const QSize logical = image_.deviceIndependentSize().toSize();
    return OpenInvertingLayerIn(0, 0, logical.width() - 1, logical.height() - 1);
}

QRect QtCanvas::LayerPixels() const {
    const qreal ratio = layer_.devicePixelRatio();
    if (ratio == 1)
        return layerBox_;
    return QRectF(QPointF(layerBox_.topLeft()) * ratio, QSizeF(layerBox_.size()) * ratio)
        .toAlignedRect()
        .intersected(layer_.rect());
}

std::unique_ptr<DeviceContext> QtCanvas::OpenInvertingLayerIn(int left, int top, int right, int bottom) {
    RenderNow();
    if (layer_.size() != image_.size() || layer_.devicePixelRatio() != image_.devicePixelRatio()) {
        layer_ = QImage(image_.size(), QImage::Format_RGB32);
        layer_.setDevicePixelRatio(image_.devicePixelRatio());
    }
    const QRect logical(QPoint(0, 0), layer_.deviceIndependentSize().toSize());
    layerBox_ = QRect(QPoint(left, top), QPoint(right, bottom)).intersected(logical);
    // Every pixel painted gets an alpha byte of 0xFF, so a zeroed layer tells them apart.
    const QRect pixels = LayerPixels();
    if (pixels == layer_.rect()) {
        std::memset(layer_.bits(), 0, static_cast<std::size_t>(layer_.sizeInBytes()));
    } else {
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            std::memset(reinterpret_cast<QRgb*>(layer_.scanLine(y)) + pixels.left(), 0,
                        static_cast<std::size_t>(pixels.width()) * sizeof(QRgb));
    }
    layerValid_ = true;
    return std::make_unique<LayerContext>(*this, layer_, layerBox_, logical);
}

void QtCanvas::InvertLastLayerAgain() {
    if (layerValid_)
        InvertWhereLayerPainted();
}

void QtCanvas::InvertWhereLayerPainted() {
    if (layer_.size() != image_.size())
        return;
    const QRect pixels = LayerPixels();
    const int left = pixels.left(), right = pixels.right();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const auto* painted = reinterpret_cast<const QRgb*>(layer_.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = left; x <= right; ++x)
            if (painted[x] >> 24)
                row[x] ^= 0x00FFFFFFu;
    }
    update(layerBox_);
}

void QtCanvas::CaptureMouse() {
    captured_ = true;
    if (isVisible())
        grabMouse();
}

void QtCanvas::ReleaseMouse() {
    if (captured_ && isVisible())
        releaseMouse();
    captured_ = false;
}

void QtCanvas::SetCursor(CursorId cursor) {
    setCursor(CursorFor(cursor));
}

int QtCanvas::TrackPopupMenu(std::span<const PopupEntry> entries, int x, int y) {
    return RunPopupMenu(this, entries, mapToGlobal(QPoint(x, y)));
}

void QtCanvas::ClientToScreen(int& x, int& y) const {
    const QPoint screen = mapToGlobal(QPoint(x, y));
    x = screen.x();
    y = screen.y();
}

void QtCanvas::paintEvent(QPaintEvent*) {
    RenderNow();
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void QtCanvas::resizeEvent(QResizeEvent*) {
    dirty_ = true;
    layerValid_ = false;
    image_ = QImage();
}

void QtCanvas::mousePressEvent(QMouseEvent* event) {
    // A press beside the open text editor commits it before the tools see the press.
    if (textEditor_)
        textEditor_->Commit();
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        OnCanvasMouseDown(MouseFlags(event->modifiers(), event->buttons()), p.x(), p.y());
}

void QtCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    OnCanvasMouseMove(MouseFlags(event->modifiers(), event->buttons()), p.x(), p.y());
}

void QtCanvas::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        OnCanvasMouseUp(MouseFlags(event->modifiers(), event->buttons()), p.x(), p.y());
    else if (event->button() == Qt::RightButton)
        OnCanvasRightButtonUp(p.x(), p.y());
}

void QtCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton &&
        OnCanvasDoubleClick(MouseFlags(event->modifiers(), event->buttons()), p.x(), p.y()))
        return;
    mousePressEvent(event); // otherwise the second press of a double click is a press
}

void QtCanvas::EditTextInPlace(const InPlaceText& request) {
    if (textEditor_)
        textEditor_->Dismiss();
    textEditor_ = new InPlaceTextEditor(this, request, [this](bool commit, const std::string& text) {
        // The canvas keeps the keys for the tools again.
        setFocus(Qt::OtherFocusReason);
        OnInPlaceTextDone(commit, text);
    });
}

void QtCanvas::CloseTextInPlace() {
    if (textEditor_)
        textEditor_->Dismiss();
}

QLineEdit* QtCanvas::TextEditor() const {
    return textEditor_ && textEditor_->isVisible() ? textEditor_.data() : nullptr;
}

void QtCanvas::wheelEvent(QWheelEvent* event) {
    // One notch is 120 units; touchpads send smaller pieces, which add up.
    wheelRest_ += event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    const int steps = wheelRest_ / 120;
    wheelRest_ -= steps * 120;
    const QPoint p = event->position().toPoint();
    if (steps != 0)
        OnCanvasWheel(steps, MouseFlags(event->modifiers(), event->buttons()), p.x(), p.y());
    event->accept();
}

void QtCanvas::keyPressEvent(QKeyEvent* event) {
    const int key = LogicKey(event->key());
    if (key == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat() || RepeatsWhileHeld(key))
        OnWindowKeyDown(key, MouseFlags(event->modifiers(), {}));
}

void QtCanvas::keyReleaseEvent(QKeyEvent* event) {
    const int key = LogicKey(event->key());
    if (key == 0) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        OnWindowKeyUp(key, MouseFlags(event->modifiers(), {}));
}

} // namespace velmar::platform
