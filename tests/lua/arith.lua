-- Numbers: arithmetic, precedence, conversions, formatting, math library.
local function show(...) print(string.format(...)) end
show("%d %d %d %d", 7 + 3, 7 - 10, 6 * 7, 2 ^ 10)
show("%.6f %.6f %.3f", 7 / 2, -7 / 2, 10 % 3.5)
show("%d %d %d", 7 % 3, -7 % 3, 7 % -3)
show("%g %g %g", 1e300 * 1e10, -1e300 * 1e10, 0 / 1)
show("%.14g %.14g", math.pi, math.sqrt(2))
show("%d %d %d %d", math.floor(-3.5), math.ceil(-3.5), math.floor(3.5), math.ceil(3.5))
show("%.10f %.10f %.10f", math.sin(1), math.cos(1), math.exp(1))
show("%.10f %.10f", math.log(10), math.log10(1000))
show("%d %d", math.max(3, 9, -2, 7), math.min(3, 9, -2, 7))
show("%s %s %s", tostring(10 == 10.0), tostring(1 < 2), tostring("10" + 5))
show("%s %s", tonumber("0x1F"), tonumber("  12.5e1  "))
show("%s", tostring(tonumber("z", 36)))
local sum, prod = 0, 1
for i = 1, 100 do sum = sum + i end
for i = 1, 20 do prod = prod * i end
show("%d %.0f", sum, prod)
for i = 10, 1, -3 do io.write(i, " ") end print()
for i = 1.0, 2.0, 0.25 do io.write(i, " ") end print()
local fib = {1, 1}
for i = 3, 40 do fib[i] = fib[i - 1] + fib[i - 2] end
show("%d %d", fib[30], fib[40])
show("%5.2f|%-8s|%08.3f|%x|%X|%o|%e", 3.14159, "ab", -3.5, 255, 3054, 8, 12345.678)
show("%s %s", 2^53, 2^53 + 1)
show("%d", 123456789 * 1000 % 1000003)
