// The drawing surface that Draw and Render talk to: the canvas, the printer, the metafile writer
// and a recording device for tests implement it. Coordinates are device pixels.
#pragma once

namespace velmar::platform {

class DeviceContext {
public:
    virtual ~DeviceContext() = default;
};

} // namespace velmar::platform
