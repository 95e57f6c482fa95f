-- As in sqlite/009_facility_setup.sql: a rate is taken out of service like a room, and a room
-- carries pictures of its own (a picture with neither rate_id nor room_id is the facility's).
ALTER TABLE rates ADD COLUMN status TEXT COLLATE "C" NOT NULL DEFAULT 'active' CHECK (status IN ('active', 'inactive'));
ALTER TABLE pictures ADD COLUMN room_id BIGINT REFERENCES rooms(id) ON DELETE CASCADE;
CREATE INDEX pictures_room ON pictures(room_id);
CREATE INDEX pictures_facility ON pictures(facility_id);
