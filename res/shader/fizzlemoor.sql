-- The player's record. The first column of each table is its key; every write replaces the row with that key.
CREATE TABLE IF NOT EXISTS tbl_kv (key TEXT PRIMARY KEY NOT NULL, val);
CREATE TABLE IF NOT EXISTS tbl_tollgate (id INTEGER PRIMARY KEY, xx INTEGER, time INTEGER);
CREATE TABLE IF NOT EXISTS tbl_handbook (id INTEGER PRIMARY KEY, val INTEGER);
CREATE TABLE IF NOT EXISTS tbl_achieve (id INTEGER PRIMARY KEY, val INTEGER);
CREATE TABLE IF NOT EXISTS tbl_goods (id INTEGER PRIMARY KEY, num INTEGER);
CREATE TABLE IF NOT EXISTS tbl_medal (id INTEGER PRIMARY KEY, time INTEGER, aw_id INTEGER, aw_num INTEGER);

-- A new player: full vitality, hero level 1 wearing the first dress, sound on, the first level and chapter open.
INSERT OR IGNORE INTO tbl_kv (key, val) VALUES
    ('vit', 10),
    ('level', 1),
    ('dress_id', 1),
    ('music', 1),
    ('sound', 1),
    ('cur_tollgate', 1),
    ('cur_tollgate_lv', 1),
    ('is_first_run', 1),
    ('attend_first_time', 0),
    ('free_vit_time', 0);

-- The first dress is owned from the start: it is what the worn dress falls back to.
INSERT OR IGNORE INTO tbl_goods (id, num) VALUES (101, 1);
