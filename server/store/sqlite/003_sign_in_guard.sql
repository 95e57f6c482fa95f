-- Sign-in failures are kept per phone and client address: five from one address lock that
-- address out of the phone for a while; failures from every address only slow the phone's
-- sign-in down, so a stranger cannot lock the employee out.
ALTER TABLE sign_in_failures ADD COLUMN client_address TEXT NOT NULL DEFAULT '';
CREATE INDEX sign_in_failures_pair ON sign_in_failures(phone, client_address, failed_at);

-- The password sent by a reset from the sign-in screen. It replaces the current password at its
-- first successful sign-in (the other sessions end then) and lapses unused at expires_at.
CREATE TABLE pending_passwords (
    employee_id INTEGER PRIMARY KEY REFERENCES employees(id) ON DELETE CASCADE,
    password_hash TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    expires_at INTEGER NOT NULL
);
