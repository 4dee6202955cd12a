INSERT INTO prefs VALUES('TotalEarning', 1, 'lots'), ('Vehicle', 1, 99999999999), ('Tilt', 3, x'00ff'), ('Odd', 9, 1), ('Half', 2, 0.5);
