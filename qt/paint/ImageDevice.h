// A device context drawing into an image in memory, for renders outside a window (benchmarks,
// picture output).
#pragma once

#include "qt/paint/QtDeviceContext.h"

#include <QImage>
#include <QPainter>
#include <memory>

namespace velmar::platform {

class ImageDevice {
public:
    ImageDevice(int width, int height);
    // Fills the image with the background and starts a new context on it.
    DeviceContext& Begin(QColor background = Qt::white);
    // Ends the context; the picture is complete.
    void End();
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtDeviceContext> context_;
};

} // namespace velmar::platform
