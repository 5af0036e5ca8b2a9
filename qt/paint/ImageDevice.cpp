// Painting into an in-memory image.
#include "qt/paint/ImageDevice.h"

namespace velmar::platform {

ImageDevice::ImageDevice(int width, int height) : image_(width, height, QImage::Format_RGB32) {}

DeviceContext& ImageDevice::Begin(QColor background) {
    End();
    image_.fill(background);
    painter_ = std::make_unique<QPainter>(&image_);
    context_ = std::make_unique<QtDeviceContext>(*painter_);
    return *context_;
}

void ImageDevice::End() {
    // The context draws through a reference to the painter, so it must go first; resetting the
    // painter then ends painting on image_. Calling this twice is harmless.
    context_.reset();
    painter_.reset();
}

} // namespace velmar::platform
