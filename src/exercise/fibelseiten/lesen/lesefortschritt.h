#pragma once

#include <QString>

namespace tavin {

/// How far the active pupil has got with one chapter, as the teacher sees it: started, or read.
class Lesefortschritt {
public:
    Lesefortschritt(int version, bool foerder, int kapitel);

    /// Does nothing for a chapter that has been read.
    void begonnen() const;
    void gelesen() const;

private:
    void schreiben(int prozent) const;

    QString parameter_;
};

} // namespace tavin
