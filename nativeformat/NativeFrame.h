// Keywords and line pieces of the native format that the writer and the reader share.
#pragma once

namespace velmar::native {

constexpr char kHeader[] = "Velmar";
constexpr char kVersion[] = "Version 1.0";
constexpr char kEnd[] = "VelmarEnd";
// The option letters of a layer line: a lower-case v hides the layer on reading, a lower-case e
// locks it.
constexpr char kLayerOptions[] = "EVP";
constexpr char kHiddenLayerOptions[] = "EvP";
constexpr char kLockedLayerOptions[] = "eVP";
constexpr char kHiddenLockedLayerOptions[] = "evP";

constexpr const char* LayerOptions(bool hidden, bool locked) {
    if (locked)
        return hidden ? kHiddenLockedLayerOptions : kLockedLayerOptions;
    return hidden ? kHiddenLayerOptions : kLayerOptions;
}

} // namespace velmar::native
