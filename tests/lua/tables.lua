-- Tables: arrays, hashes, the table library, sorting, next/pairs, length.
local t = {}
for i = 1, 10 do t[i] = i * i end
print(#t, t[1], t[10], table.concat(t, ","))
table.insert(t, 1, 0)
table.insert(t, 121)
print(#t, table.remove(t), table.remove(t, 1), #t)
local words = {"pear", "apple", "fig", "banana", "cherry", "date"}
table.sort(words)
print(table.concat(words, " "))
table.sort(words, function(a, b) return #a < #b or (#a == #b and a < b) end)
print(table.concat(words, " "))
local nums = {}
for i = 1, 200 do nums[i] = (i * 7919) % 1009 end
table.sort(nums)
local ok = true
for i = 2, #nums do ok = ok and nums[i - 1] <= nums[i] end
print(ok, nums[1], nums[100], nums[200])
local h = {one = 1, two = 2, three = 3, [1.5] = "x", [true] = "t"}
local keys = {}
for k in pairs(h) do keys[#keys + 1] = tostring(k) end
table.sort(keys)
print(table.concat(keys, " "), h.two, h[1.5], h[true])
h.two = nil
local n = 0
for _ in pairs(h) do n = n + 1 end
print(n, next({}), type(next(h)))
local big = {}
for i = 1, 10000 do big["k" .. i] = i end
local s = 0
for k, v in pairs(big) do s = s + v end
print(s, big.k5000)
local nested = {a = {b = {c = {d = "deep"}}}}
print(nested.a.b.c.d, #{1, 2, nil, 4} >= 2)
print(select("#", 1, nil, 3), select(2, "a", "b", "c"))
print(unpack({1, 2, 3}))
local m = {}
for i = 1, 5 do m[i] = {} for j = 1, 5 do m[i][j] = i * j end end
print(m[3][4], m[5][5], #m, #m[1])
print(table.maxn({1, 2, [10] = 3}))
