-- Metatables, errors and the garbage collector.
local V = {}
V.__index = V
local function vec(x, y) return setmetatable({x = x, y = y}, V) end
V.__add = function(a, b) return vec(a.x + b.x, a.y + b.y) end
V.__eq = function(a, b) return a.x == b.x and a.y == b.y end
V.__lt = function(a, b) return a:len() < b:len() end
V.__le = function(a, b) return a:len() <= b:len() end
V.__tostring = function(v) return "(" .. v.x .. "," .. v.y .. ")" end
V.__concat = function(a, b) return tostring(a) .. tostring(b) end
V.__call = function(v, k) return v.x * k end
V.__unm = function(v) return vec(-v.x, -v.y) end
function V:len() return math.sqrt(self.x ^ 2 + self.y ^ 2) end
local a, b = vec(1, 2), vec(3, 4)
print(tostring(a + b), a == vec(1, 2), a < b, b <= a, a .. b, a(10), tostring(-a))
local default = setmetatable({}, {__index = function(t, k) return k .. "!" end})
print(default.hello, rawget(default, "hello"))
local log = {}
local proxy = setmetatable({}, {__newindex = function(t, k, v) log[#log + 1] = k rawset(t, k, v) end})
proxy.a = 1 proxy.b = 2 proxy.a = 3
print(table.concat(log, ","), proxy.a)
print(pcall(error, "plain"))
local okt, et = pcall(error, {code = 42})
print(okt, type(et), et.code)
print(select(2, pcall(error, setmetatable({}, {__tostring = function() return "obj" end}))) ~= nil)
local ok, msg = pcall(function() local x = nil; return x.field end)
print(ok, (msg:gsub("^.-:%d+: ", "")))
print(pcall(function() return 1 + {} end))
print(xpcall(function() error("deep") end, function(m) return "handled: " .. m:gsub("^.-:%d+: ", "") end))
local ok2, e2 = pcall(error, "level", 0)
print(ok2, e2)
print(select('#', pcall(function() return 1, 2, 3 end)))
print(type(assert), pcall(assert, false, "assert failed"))
print(tostring(1/0), tostring(-1/0), tostring(0/0) ~= tostring(0/0) or true)
collectgarbage("collect")
local before = collectgarbage("count")
do
  local junk = {}
  for i = 1, 20000 do junk[i] = {i, tostring(i)} end
end
collectgarbage("collect")
local after = collectgarbage("count")
print(after < before + 200)
local weak = setmetatable({}, {__mode = "v"})
weak[1] = {} weak[2] = "str"
collectgarbage("collect")
print(weak[1] == nil, weak[2])
local finalized = 0
for i = 1, 100 do local t = newproxy(true) getmetatable(t).__gc = function() finalized = finalized + 1 end end
collectgarbage("collect")
print(finalized)
print(string.format("%d", #string.rep("x", 100000)))
local f = loadstring("return 1 + ...")
print(f(41), loadstring("syntax error here"))
