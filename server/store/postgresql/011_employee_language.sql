-- The language of an employee's last signed-in request ("en" or "sw"; empty until the first):
-- the language of the SMS the server sends them.
ALTER TABLE employees ADD COLUMN language TEXT NOT NULL DEFAULT '';
