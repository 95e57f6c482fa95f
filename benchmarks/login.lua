-- wrk script: signs in, rotating over the benchmark's employees so that no phone has more than
-- a few sign-ins under way (the server allows five at a time per phone).
local counter = 0
local phones = tonumber(os.getenv("BENCH_PHONES") or "40")
request = function()
  counter = counter + 1
  local phone = string.format("2557000%05d", counter % phones)
  local body = "phoneNumber=" .. phone .. "&password=Karibu-Tesmor-2026&deviceToken=Unsupported&deviceInfo=%7B%7D"
  return wrk.format("POST", nil, {["Content-Type"] = "application/x-www-form-urlencoded"}, body)
end
