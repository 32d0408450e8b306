#pragma once

#include "audio/samples.h"

namespace tavin::intro {

/// A wooden note for each syllable that lands, a bell for each word, and a chord for the last.
audio::Samples soundtrack();

} // namespace tavin::intro
