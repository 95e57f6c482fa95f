-- A canceled booking owes nothing: debts left "Pending" on bookings canceled before cancelling
-- ended them are canceled too (kept as records), so no list offers them and none is collected.
UPDATE payments SET status = 'Canceled', response = 'No longer owed since the booking was canceled (canceled, kept as a record).' WHERE status = 'Pending' AND booking_id IN (SELECT id FROM bookings WHERE status = 'canceled');
