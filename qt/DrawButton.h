// A push button of a dialog template (class "velmar::platform::DrawButton") whose face the
// dialog handler paints over the standard button, through OnDrawItem.
#pragma once

#include <QPainter>
#include <QPushButton>
#include <functional>

namespace velmar::platform {

class DrawButton : public QPushButton {
    Q_OBJECT
public:
    explicit DrawButton(QWidget* parent) : QPushButton(parent) {}
    void SetPainter(std::function<void(QPainter&)> paint) { paint_ = std::move(paint); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        QPainter painter(this);
        if (paint_)
            paint_(painter);
    }

private:
    std::function<void(QPainter&)> paint_;
};

} // namespace velmar::platform
