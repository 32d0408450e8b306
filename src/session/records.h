#pragma once

#include <QString>
#include <QVariant>

#include <map>
#include <vector>

namespace tavin {

/// One exercise instance: a game on one double page of one edition.
struct DatenbankKonstantenGameconfiguration {
    int gameconfigurationId = 0;
    QString name;
    int degreeOfDifficulty = 0;
    /// The key under which the main UI looks the configuration up at a launch.
    QString flashname;

    QString toString() const;
};

/// What does not change while the active pupil plays.
struct DatenbankKonstanten {
    QString screenname;
    int age = 0;
    int bonusFactor = 0;
    std::vector<DatenbankKonstantenGameconfiguration> gameconfigurations;
    /// Free for callers; no storage fills it.
    QVariant additionalData;

    /// The first configuration with exactly this key, or the empty one with id 0.
    DatenbankKonstantenGameconfiguration getGameconfigurationByFlashname(const QString& flashname) const;
    QString toString() const;
};

/// What the active pupil has earned, chosen and read so far.
struct DatenbankVariablen {
    int bonusValue = 0;
    int resultpoints = 0;
    std::map<QString, QString> paramArray;

    /// An empty value counts as missing.
    QString getParam(const QString& name, const QString& defaultVal = {}) const;
    QString toString() const;
    QString toStringParamArray() const;
};

/// One parameter of the active pupil, to be inserted or updated.
struct DatenbankVariablenSaveupdateParameter {
    QString name;
    QString value;
    /// No storage reads it.
    QString updatefunc;
};

/// What a storage has written.
struct DatenbankWriteResult {
    bool resultpoints_increase = false;
    bool bonusvalue_decrease = false;
    bool saveupdate_parameters = false;
    bool save_gameresult = false;
    /// Something that was to be written is not, and no part of it is.
    /// A storage that keeps nothing by design refuses nothing.
    bool refused = false;
};

} // namespace tavin
