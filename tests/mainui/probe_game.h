#pragma once

#include "engine/canvas/leinwand.h"

namespace tavin::test {

/// A game that only remembers what it was launched with.
class ProbeGame : public Leinwand {
public:
    void init(const LaunchParameters& parameter) override
    {
        launchedWith = parameter;
        menue().drucktaster.ton.setBeimEinblendenAnzeigen(true);
        initBeendet();
    }

    LaunchParameters launchedWith;
};

} // namespace tavin::test
