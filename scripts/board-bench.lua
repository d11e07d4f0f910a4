-- wrk script for board-bench.sh: nine board reads to one score post, over 5000 players. BOARD_MIX=reads
-- sends board reads only, and BOARD_MIX=static asks for /board.json (the same reply as a static file).
local date = os.getenv("BOARD_DATE")
local backend = os.getenv("BOARD_BACKEND") or "?"
local mix = os.getenv("BOARD_MIX") or "9:1"
local kept = os.getenv("BOARD_KEPT") or "-"
local connections = tonumber(os.getenv("BOARD_CONNECTIONS") or "0")
local threads = {}
local ids = 5000

function setup(thread)
  thread:set("id", #threads + 1)
  table.insert(threads, thread)
end

function init()
  reads, posts = 0, 0
  math.randomseed(id * 7919 + os.time())
end

function request()
  if mix == "static" then
    reads = reads + 1
    return wrk.format("GET", "/board.json")
  end
  local player = string.format("%016x", math.random(1, ids))
  if mix ~= "reads" and math.random(10) == 1 then
    posts = posts + 1
    local body = string.format(
      '{"game":"aisle-zindle-skrumble","board":"daily:%s","player":"%s","name_code":"%d-%d-%d","score":%d,"version":"0.1.0","meta":"Fresh Produce"}',
      date, player, math.random(0, 15), math.random(0, 15), math.random(1, 99), math.random(1, 60000))
    return wrk.format("POST", "/api/scores", { ["Content-Type"] = "application/json" }, body)
  end
  reads = reads + 1
  return wrk.format("GET", "/api/scores?game=aisle-zindle-skrumble&board=daily:" .. date .. "&player=" .. player .. "&limit=10")
end

function done(summary, latency, requests)
  local reads, posts = 0, 0
  for _, t in ipairs(threads) do
    reads = reads + t:get("reads")
    posts = posts + t:get("posts")
  end
  local secs = summary.duration / 1e6
  local e = summary.errors
  io.write(string.format(
    '{"event":"board-bench","backend":"%s","mix":"%s","kept":"%s","connections":%d,"seconds":%.1f,"requests":%d,"rps":%.0f,"reads_per_s":%.0f,"posts_per_s":%.0f,' ..
    '"p50_ms":%.3f,"p99_ms":%.3f,"max_ms":%.3f,"errors":%d}\n',
    backend, mix, kept, connections, secs, summary.requests, summary.requests / secs, reads / secs, posts / secs,
    latency:percentile(50) / 1000, latency:percentile(99) / 1000, latency.max / 1000,
    e.connect + e.read + e.write + e.timeout + e.status))
end
