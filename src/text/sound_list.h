#pragma once

#include <memory>
#include <vector>

namespace tavin {

class Sound;

/// Recordings in playing order.
using SoundList = std::vector<std::shared_ptr<Sound>>;

} // namespace tavin
