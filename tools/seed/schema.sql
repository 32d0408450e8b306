-- The pupils' database. The program creates and alters no table: all of it comes from here.

CREATE TABLE localsession (
    key   TEXT PRIMARY KEY,
    value TEXT
);

-- The product, and how a pupil reaches it: userlicense -> license -> charge -> article.

CREATE TABLE article (
    id           INTEGER PRIMARY KEY,
    bonus_factor INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE charge (
    id         INTEGER PRIMARY KEY,
    article_id INTEGER NOT NULL REFERENCES article
);

CREATE TABLE license (
    id        INTEGER PRIMARY KEY,
    charge_id INTEGER NOT NULL REFERENCES charge
);

-- The pupils. A pupil's user and userlicense rows have the same id.

CREATE TABLE user (
    id         INTEGER PRIMARY KEY,
    username   TEXT NOT NULL,
    screenname TEXT NOT NULL,
    age        INTEGER NOT NULL DEFAULT 0,
    is_active  INTEGER NOT NULL DEFAULT 1 -- offered in the user list
);

CREATE TABLE userlicense (
    id           INTEGER PRIMARY KEY,
    user_id      INTEGER NOT NULL REFERENCES user,
    license_id   INTEGER NOT NULL REFERENCES license,
    bonus_value  INTEGER NOT NULL DEFAULT 0,
    resultpoints INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE parameter (
    id             INTEGER PRIMARY KEY,
    userlicense_id INTEGER NOT NULL REFERENCES userlicense,
    name           TEXT NOT NULL,
    value          TEXT,
    UNIQUE (userlicense_id, name)
);

-- What can be played. A configuration is a game on one double page of one edition.

CREATE TABLE game (
    id   INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE
);

CREATE TABLE gameconfiguration (
    id                   INTEGER PRIMARY KEY,
    name                 TEXT NOT NULL,
    degree_of_difficulty INTEGER NOT NULL DEFAULT 0,
    flashname            TEXT NOT NULL,
    article_id           INTEGER NOT NULL REFERENCES article,
    game_id              INTEGER NOT NULL REFERENCES game
);
CREATE INDEX gameconfiguration_by_game ON gameconfiguration (game_id);

-- The chapters. A name ends in "_" and the number of the double page.
CREATE TABLE gamegroup (
    id   INTEGER PRIMARY KEY,
    name TEXT NOT NULL
);

CREATE TABLE gameconfiguration_gamegroup (
    gameconfiguration_id INTEGER NOT NULL REFERENCES gameconfiguration,
    gamegroup_id         INTEGER NOT NULL REFERENCES gamegroup,
    PRIMARY KEY (gameconfiguration_id, gamegroup_id)
) WITHOUT ROWID;

-- What was played.

CREATE TABLE gameresult (
    id                   INTEGER PRIMARY KEY,
    userlicense_id       INTEGER NOT NULL REFERENCES userlicense,
    gameconfiguration_id INTEGER NOT NULL, -- 0 if the launch key matched no configuration
    started_at           REAL,             -- the local time as a Julian day
    duration_sec         INTEGER NOT NULL,
    exercise_count       INTEGER NOT NULL,
    maxattempt           INTEGER NOT NULL
);
CREATE INDEX gameresult_by_pupil ON gameresult (userlicense_id);

CREATE TABLE gameexercise (
    id            INTEGER PRIMARY KEY,
    gameresult_id INTEGER NOT NULL REFERENCES gameresult,
    exercise_text TEXT,
    solution_text TEXT,
    set_nr        INTEGER NOT NULL,
    type_nr       INTEGER NOT NULL
);
CREATE INDEX gameexercise_by_result ON gameexercise (gameresult_id);

-- Only failed attempts are kept.
CREATE TABLE attempt (
    id              INTEGER PRIMARY KEY,
    gameexercise_id INTEGER NOT NULL REFERENCES gameexercise,
    result_text     TEXT
);
CREATE INDEX attempt_by_exercise ON attempt (gameexercise_id);
