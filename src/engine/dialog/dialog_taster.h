#pragma once

#include "engine/frames/dialog.h"

namespace tavin {

/// Which of a dialog's buttons show. The setters also act on a frame, at once and only on a change.
struct DialogTaster {
    bool ok = true;
    bool schliessen = true;

    void setOk(bool anzeigen, Dialog& rahmen) { setzen(ok, anzeigen, rahmen.drucktaster("Ok")); }
    void setSchliessen(bool anzeigen, Dialog& rahmen)
    {
        setzen(schliessen, anzeigen, rahmen.drucktaster("Schliessen"));
    }

private:
    static void setzen(bool& wert, bool anzeigen, const std::shared_ptr<Drucktaster>& taster)
    {
        if (std::exchange(wert, anzeigen) != anzeigen && taster)
            taster->setVisible(anzeigen);
    }
};

} // namespace tavin
