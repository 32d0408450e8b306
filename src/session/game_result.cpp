/*
 * Times one run of a game: the start is kept as a date and as text, and a repeating timer on the
 * shared clock counts the seconds.
 */
#include "session/game_result.h"

namespace tavin {

void DatenbankVariablenSaveGameresult::startTime()
{
    startedAt_date = theClock().dateTime();
    startedAt = toSqlDate(startedAt_date);
    resumeTime();
    durationSec = 0;
}

void DatenbankVariablenSaveGameresult::resumeTime()
{
    // Starting a running timer again would lose the part of a second already passed.
    if (!durationTimer_.isRunning())
        durationTimer_.startRepeating(1s, [this] { ++durationSec; });
}

QString DatenbankVariablenSaveGameresult::toSqlDate(const QDateTime& date)
{
    return date.isValid() ? date.toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss") : QString();
}

} // namespace tavin
