// Keywords and line pieces of the native format that the writer and the reader share.
#pragma once

namespace velmar::native {

constexpr char kHeader[] = "Velmar";
constexpr char kVersion[] = "Version 1.0";
constexpr char kEnd[] = "VelmarEnd";
constexpr char kLineEnd[] = "\r\n";
// Every layer is written with these options; a lower-case v in them hides a layer on reading.
constexpr char kLayerOptions[] = "EVP";
// The default extension of a drawing file.
constexpr char kExtension[] = ".velMar";

} // namespace velmar::native
