CREATE INDEX byValue ON prefs(value);
CREATE TABLE notes(a, b);
INSERT INTO notes VALUES(1, 2);
