#pragma once

#include "audio/samples.h"

#include <filesystem>
#include <string>

namespace tavin::audio {

/// The bytes of an MP3 file. Its Info header names the encoder's delay and padding, so that the decoder
/// gives back just these samples, with no silence before or after them.
/// May be called from several threads at once. Throws std::runtime_error.
std::string encodeMp3(const Samples& samples);

/// Creates the file's folders as needed. Throws std::runtime_error.
void writeMp3(const std::filesystem::path& path, const Samples& samples);

} // namespace tavin::audio
