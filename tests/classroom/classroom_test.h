#pragma once

#include "mainui/tavin2_modul_ui_korvel.h"
#include "runtime/text/text_field.h"
#include "support/program_test.h"
#include "teacher/teacher_hands.h"

namespace tavin::test {

class ClassroomTest : public ProgramTest {
protected:
    void openTools(std::string_view button, const QString& view)
    {
        useSidebar(button);
        ASSERT_TRUE(waitUntil([&] { return teacher.sees(view); }));
        // The sidebar slides back for the mouse when it leaves, and on a tablet for a tap beside it.
        click(QPointF(400, 580));
        wait(1s);
    }
    void openUsers() { openTools("drucktasterBenutzerwechsel", u"benutzerverwaltung"_s); }
    void openResults() { openTools("drucktasterSchuelerauswertung", u"schuelerauswertung"_s); }

    QString nameInMenuBar() const { return find<TextField>("benutzername/tf").text(); }
    static Optionen options() { return Tavin2ModulUiKorvel::instance()->einstellungen().optionen(); }

    TeacherHands teacher{*this};
};

} // namespace tavin::test
