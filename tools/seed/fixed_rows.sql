-- The one product.
INSERT INTO article (id) VALUES (1);
INSERT INTO charge (id, article_id) VALUES (1, 1);
INSERT INTO license (id, charge_id) VALUES (1, 1);

-- A class of 30, of whom the first is active.
WITH RECURSIVE pupil (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM pupil WHERE n < 30)
INSERT INTO user (id, username, screenname, age) SELECT n, 'Kind ' || n, 'Kind ' || n, 6 FROM pupil;
INSERT INTO userlicense (id, user_id, license_id) SELECT id, id, 1 FROM user;
INSERT INTO localsession (key, value) VALUES ('activeUserlicenseId', 1);

-- One chapter for each double page. Its id is the page's number, in every edition.
WITH RECURSIVE page (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM page WHERE n < 41)
INSERT INTO gamegroup (id, name) SELECT n, 'Doppelseite_' || n FROM page;
