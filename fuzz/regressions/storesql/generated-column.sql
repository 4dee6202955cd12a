ALTER TABLE prefs ADD COLUMN slow ANY AS (length(value));
