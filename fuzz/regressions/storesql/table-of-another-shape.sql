ALTER TABLE prefs RENAME TO old;
CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, value ANY, CHECK (length(value) < 3));
INSERT INTO prefs SELECT * FROM old;
DROP TABLE old;
