-- wrk script: books one night per request, each in another room or on another night, so that no
-- request meets a room already taken. BENCH_TOKEN, BENCH_RATE, BENCH_ROOMS ("3,4,5"), BENCH_PRICE
-- ("45000.0") and BENCH_FIRST_DAY (days from today of the first night) come from the script.
local rooms = {}
for id in string.gmatch(os.getenv("BENCH_ROOMS") or "", "%d+") do rooms[#rooms + 1] = id end
local rate = os.getenv("BENCH_RATE")
local price = os.getenv("BENCH_PRICE")
local firstDay = tonumber(os.getenv("BENCH_FIRST_DAY") or "400")
local token = os.getenv("BENCH_TOKEN")
local threads = 0
local counter = 0

function setup(thread)
  thread:set("offset", threads * 200000)
  threads = threads + 1
end

local function escape(text)
  return (string.gsub(text, "[^%w%-%._~]", function(c) return string.format("%%%02X", string.byte(c)) end))
end

local function day(n)
  local now = os.date("*t")
  return os.date("%Y-%m-%d 00:00:00.000", os.time({year = now.year, month = now.month, day = now.day + n, hour = 12}))
end

request = function()
  local i = (offset or 0) + counter
  counter = counter + 1
  local room = rooms[(i % #rooms) + 1]
  local night = firstDay + math.floor(i / #rooms)
  local split = '{"cash":{"amount":"' .. price .. '","mode":"Full Amount","selection":true},' ..
    '"mobile":{"amount":"0","mode":"Partial Payment","selection":false},' ..
    '"card":{"amount":"0","mode":"Partial Payment","selection":false},' ..
    '"debt":{"amount":"0","mode":"Partial Payment","selection":false}}'
  local body = "phoneNumber=2557110" .. string.format("%05d", i % 100000) .. "&customerName=Bench+Guest" ..
    "&from=&to=&otherInformation=&paymentType=" .. escape(split) ..
    "&stayStartDate=" .. escape(day(night)) .. "&stayEndDate=" .. escape(day(night + 1)) ..
    "&room_id=" .. room .. "&assignment=Auto-Assigned+Room&stayDuration=1&rate_id=" .. rate ..
    "&discount=false&cost=" .. price .. "&discountPrice=" .. price .. "&originalPrice=0.0"
  return wrk.format("POST", nil, {
    ["Content-Type"] = "application/x-www-form-urlencoded",
    ["Authorization"] = "Bearer " .. token,
  }, body)
end

response = function(status, headers, body)
  if status ~= 200 and not reported then
    reported = true
    io.stderr:write("create answered " .. status .. ": " .. string.sub(body, 1, 200) .. "\n")
  end
end
