DROP TABLE prefs;
CREATE VIEW prefs(key, type, value) AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) SELECT 'k' || n, 1, n FROM r;
