// An owner-drawn control of a dialog template (class "velmar::platform::DrawArea"): its
// painting is handed to a function, the dialog handler's OnDrawItem.
#pragma once

#include <QPainter>
#include <QWidget>
#include <functional>

namespace velmar::platform {

class DrawArea : public QWidget {
    Q_OBJECT
public:
    explicit DrawArea(QWidget* parent) : QWidget(parent) {}
    void SetPainter(std::function<void(QPainter&)> paint) { paint_ = std::move(paint); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (paint_)
            paint_(painter);
    }

private:
    std::function<void(QPainter&)> paint_;
};

} // namespace velmar::platform
