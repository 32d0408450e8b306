#pragma once

#include "session/starter_basis.h"
#include "starter/ladebalken.h"
#include "starter/main_starter.h"

#include <optional>

namespace tavin {

class StorageConnector;

/// The product's starter. Placed on the stage, it plays the intro, checks "config.ini" and loads the
/// main UI; if one of these cannot be, it says why and offers to quit.
class Tavin2StarterKorvel : public StarterBasis {
public:
    /// Installs `storage` for the run. Without one, and with none installed, the run keeps nothing.
    explicit Tavin2StarterKorvel(std::shared_ptr<StorageConnector> storage = nullptr);

private:
    void videoStarten();
    void videoFokussieren();
    void videoBeenden();
    void konfigurationLaden();
    void uiStarten();
    void startFailed(Broken what, const QString& file) override;

    std::shared_ptr<MainStarter> starter_;
    std::optional<Ladebalken> ladebalken_;
};

} // namespace tavin
