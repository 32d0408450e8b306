/*
 * Gives the main UI tests one fixture that reaches the running UI and the stored settings through
 * static accessors, with settings read back from storage rather than from the UI object.
 */
#pragma once

#include "mainui/tavin2_modul_ui_korvel.h"
#include "session/tavin_session.h"
#include "support/program_test.h"

#include <gmock/gmock.h>

namespace tavin::test {

/// The menu comes first, and nothing is explained or played.
inline const Installation quiet{.programtype = 2};

class MainUiTest : public ProgramTest {
protected:
    static Tavin2ModulUiKorvel& ui() { return *Tavin2ModulUiKorvel::instance(); }
    static QString storedText() { return TavinSession::variablen()->getParam(u"sharedObjectSettings"_s); }
    static Einstellungen stored() { return Einstellungen::fromJson(storedText(), 41); }
    static void store(const QString& text)
    {
        TavinSession::storage()->setdynamicdataresult(
            StorageConnector::Parameters{{u"sharedObjectSettings"_s, text}});
    }

    // Whatever the name, the same probe library is installed under it, so launching that canvas
    // yields a ProbeGame.
    void installProbe(const QString& name) { installCanvas(name, modulesFolder() + u"/probe_game.so"_s); }
};

} // namespace tavin::test
