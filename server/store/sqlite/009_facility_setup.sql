-- Setting a facility up: a rate is taken out of service like a room (kept with its history,
-- offered for no new stay), and a room carries pictures of its own. A picture belongs to a rate
-- (rate_id set), to a room (room_id set) or, with neither, to the facility itself.
ALTER TABLE rates ADD COLUMN status TEXT NOT NULL DEFAULT 'active' CHECK (status IN ('active', 'inactive'));
ALTER TABLE pictures ADD COLUMN room_id INTEGER REFERENCES rooms(id) ON DELETE CASCADE;
CREATE INDEX pictures_room ON pictures(room_id);
CREATE INDEX pictures_facility ON pictures(facility_id);
