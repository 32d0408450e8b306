#pragma once

#include "runtime/time/timer.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace tavin {

/// One failed attempt.
struct DatenbankVariablenSaveGameresultGameexercisesAttempt {
    /// The wrong answer.
    QString resultText;
};

/// One exercise that the pupil has worked on.
struct DatenbankVariablenSaveGameresultGameexercise {
    /// The task as it was shown.
    QString exerciseText;
    QString solutionText;
    /// The kind of exercise. The database does not keep it.
    int typeNr = 0;
    /// The set, or page, that the exercise belongs to.
    int setNr = 0;
    /// The failed attempts, oldest first.
    std::vector<DatenbankVariablenSaveGameresultGameexercisesAttempt> attempts;
};

/// One run of a game. The canvas times it, fills it and hands it to the storage.
class DatenbankVariablenSaveGameresult {
public:
    explicit DatenbankVariablenSaveGameresult(int exercises = 0, int configuration = 0, int attempts = 2)
        : exerciseCount(exercises), gameconfigurationId(configuration), maxattempt(attempts)
    {
    }

    /// Takes the start time and counts the seconds from 0.
    void startTime();
    /// The part of a second before a pause is not counted.
    void pauseTime() { durationTimer_.stop(); }
    void resumeTime();
    void stopTime() { durationTimer_.stop(); }

    /// "2016-03-05 07:04:09"; the null text for an invalid date.
    static QString toSqlDate(const QDateTime& date);

    int exerciseCount;
    /// 0 if the launch named no configuration.
    int gameconfigurationId;
    int maxattempt;
    int durationSec = 0;
    /// The local start time, as toSqlDate() writes it. This is what the storage keeps.
    QString startedAt;
    QDateTime startedAt_date;
    std::vector<DatenbankVariablenSaveGameresultGameexercise> gameexercises;

private:
    Timer durationTimer_;
};

} // namespace tavin
